in vec4 base;
#ifndef PER_VERTEX
#include "light.glsl"
in vec4 albedoAndGloss;
in vec3 surfaceNormal;
in vec4 toEyeAndRim;
#endif
#ifdef TEXTURED
in vec2 texturePoint;
uniform sampler2D mainTexture;
uniform sampler2D emissionMap;
#endif

out vec4 pixel;

void main() {
  vec4 result = base;
#ifndef PER_VERTEX
  vec3 normal = normalize(surfaceNormal);
  result.rgb += albedoAndGloss.rgb * Diffuse(normal) + toEyeAndRim.w * Rim(normal, toEyeAndRim.xyz) +
                albedoAndGloss.a * Highlight(normal, toEyeAndRim.xyz);
#endif
#ifdef TEXTURED
  result *= texture(mainTexture, texturePoint);
  result.rgb += texture(emissionMap, texturePoint).rgb;
#endif
  pixel = vec4(min(result.rgb, 1.0) * result.a, result.a);
}
