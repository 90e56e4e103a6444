// Four smooth samples around the pixel. With BRIGHT_PARTS, only what is brighter than the threshold is kept.
uniform sampler2D source;
uniform vec2 spread;
uniform float threshold;

in vec2 point;
out vec4 pixel;

vec3 Tap(vec2 offset) {
  vec3 color = texture(source, point + offset * spread).rgb;
#ifdef BRIGHT_PARTS
  // Strong colours glow more than white, or snow and clouds would wash everything out.
  float brightest = max(color.r, max(color.g, color.b));
  float dimmest = min(color.r, min(color.g, color.b));
  color *= smoothstep(threshold, 1.0, brightest) * (1.0 - 0.75 * dimmest);
#endif
  return color;
}

void main() {
  pixel = vec4(0.25 * (Tap(vec2(-1.0, -1.0)) + Tap(vec2(1.0, -1.0)) + Tap(vec2(-1.0, 1.0)) + Tap(vec2(1.0, 1.0))), 1.0);
}
