#include "view.glsl"

layout(location = 0) in vec3 position;
layout(location = 1) in vec2 uv;
// Multiplied by alpha; light that is added has no alpha.
layout(location = 2) in vec4 color;

out vec2 texturePoint;
out vec4 shade;

void main() {
  float range = distance(eye, position);
  float fog = FogAt(range);
  shade = vec4(mix(color.rgb, fogColor * color.a, fog), color.a) * PresenceAt(range);
  texturePoint = uv;
  gl_Position = viewProjection * vec4(Bent(position), 1.0);
}
