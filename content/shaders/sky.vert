// The sky's dome, and with `backdrop` the model in front of it. Only the direction of a vertex counts. The two share
// one program, as a branch that is the same for every corner costs less than a second program holds.
#include "view.glsl"
#include "light.glsl"
#include "normal.glsl"

layout(location = 0) in vec3 position;
layout(location = 1) in vec2 normal;
layout(location = 2) in vec4 color;
layout(location = 3) in vec2 glowAndGloss;

uniform vec3 topColor;
uniform vec3 horizonColor;
uniform vec3 bottomColor;
uniform float haze;
// The slope at which the bent ground meets the sky.
uniform float horizonSlope;
uniform float radius;
uniform bool backdrop;
// The grid that the corners' positions are counted in.
uniform vec3 gridOrigin;
uniform vec3 gridStep;

out vec4 shade;

float Brightest(vec3 color) { return max(max(color.r, color.g), max(color.b, 0.001)); }

vec3 Gradient(float height) {
  if (height < 0.0) return mix(horizonColor, bottomColor, smoothstep(0.0, 0.25, -height));
  float low = 2.0 - 2.0 * smoothstep(-0.42, 0.42, height);
  vec3 color = mix(topColor, horizonColor, low);
  // Halfway between two hues lies grey, so the middle leans toward the hue of the top.
  return mix(color, topColor * Brightest(color) / Brightest(topColor), 1.3 * low * (1.0 - low));
}

void main() {
  vec3 direction = normalize(gridOrigin + position * gridStep);
  if (backdrop) {
    float mist = mix(1.0, haze, smoothstep(-0.01, 0.09, direction.y)) * (1.0 - glowAndGloss.x);
    vec3 paint = color.rgb * mix(Diffuse(Unfolded(normal)), vec3(1.0), glowAndGloss.x);
    shade = vec4(mix(min(paint, 1.0), Gradient(direction.y), mist), 1.0) * color.a;
  } else {
    shade = vec4(Gradient(direction.y), 1.0);
  }
  direction.y += horizonSlope * direction.z * direction.z;
  gl_Position = viewProjection * vec4(eye + direction * radius, 1.0);
}
