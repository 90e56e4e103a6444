// Models. With PER_VERTEX all the light is worked out here, which leaves next to nothing to do for each pixel.
#include "view.glsl"
#include "light.glsl"
#include "normal.glsl"

layout(location = 0) in vec3 position;
layout(location = 1) in vec2 normal;
layout(location = 2) in vec4 color;
layout(location = 3) in vec2 glowAndGloss;
layout(location = 4) in vec2 uv;
layout(location = 5) in vec4 placeX;
layout(location = 6) in vec4 placeY;
layout(location = 7) in vec4 placeZ;
layout(location = 8) in vec4 tint;

// The grid that the corners' positions are counted in.
uniform vec3 gridOrigin;
uniform vec3 gridStep;
uniform float time;
uniform float glow;
uniform float sway;
// Height, radians for each unit of length, and how much lighter the crests are.
uniform vec3 waves;
uniform vec4 blurColor;
uniform vec2 blurRange;
// How much darker things are where they meet the ground.
uniform float groundShade;

// What the pixel shows whatever the light, and how much of it there is.
out vec4 base;
#ifndef PER_VERTEX
out vec4 albedoAndGloss;
out vec3 surfaceNormal;
out vec4 toEyeAndRim;
#endif
#ifdef TEXTURED
out vec2 texturePoint;
#endif

void main() {
  vec3 point = gridOrigin + position * gridStep;
  vec4 local = vec4(point, 1.0);
  vec3 world = vec3(dot(placeX, local), dot(placeY, local), dot(placeZ, local));
  mat3 turn = transpose(mat3(placeX.xyz, placeY.xyz, placeZ.xyz));
  vec3 scalesSquared = vec3(dot(turn[0], turn[0]), dot(turn[1], turn[1]), dot(turn[2], turn[2]));
  vec3 facing = normalize(turn * (Unfolded(normal) / (scalesSquared + 1e-12)));
  vec4 paint = color * tint;

  // The same for every corner of a draw, so these cost next to nothing where they are off, and a program of their own
  // for each would hold a megabyte.
  if (sway != 0.0) {
    float lean = max(point.y, 0.0);
    world.x += sway * lean * sin(time * 1.6 + point.z * 0.7 + point.x * 0.9);
  }
  if (waves.x != 0.0 || waves.z != 0.0) {
    vec2 phase = point.xz * waves.y;
    float crest = sin(phase.x * 0.8 + phase.y + time * 1.4) * 0.6 +
                  sin(phase.x * 1.7 - phase.y * 2.0 + time * 2.1) * 0.4;
    world.y += crest * waves.x;
    paint.rgb += crest * waves.z;
  }

  vec3 toEye = eye - world;
  float range = length(toEye);
  toEye /= range;
  gl_Position = viewProjection * vec4(Bent(world), 1.0);

  paint.rgb = mix(paint.rgb, blurColor.rgb, blurColor.a * smoothstep(blurRange.x, blurRange.y, range));
  float shine = min(glowAndGloss.x + glow, 1.0);
  float fog = FogAt(range) * (1.0 - 0.5 * shine);
  float lit = (1.0 - fog) * (1.0 - shine);
  float low = (1.0 - smoothstep(0.0, 0.22, world.y)) * (1.0 - max(facing.y, 0.0));
  vec3 albedo = paint.rgb * lit * (1.0 - groundShade * low);
  base = vec4(mix(paint.rgb * shine, fogColor, fog), paint.a * PresenceAt(range));

#ifdef PER_VERTEX
  base.rgb += albedo * Diffuse(facing) + lit * (0.35 * Rim(facing, toEye) + glowAndGloss.y * Highlight(facing, toEye));
#else
  albedoAndGloss = vec4(albedo, glowAndGloss.y * lit);
  surfaceNormal = facing;
  toEyeAndRim = vec4(toEye, lit);
#endif
#ifdef TEXTURED
  texturePoint = vec2(uv.x, 1.0 - uv.y);
#endif
}
