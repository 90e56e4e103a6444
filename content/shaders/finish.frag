// Smooths edges by blurring along them. With EFFECTS it adds bloom and a vignette.
uniform sampler2D scene;
uniform vec2 pixelSize;
#ifdef EFFECTS
uniform sampler2D bloom;
uniform float bloomIntensity;
uniform vec4 vignette;
#endif

in vec2 point;
out vec4 pixel;

const float kLongestBlur = 3.0;

vec3 SceneAt(vec2 offset) { return texture(scene, point + offset * pixelSize).rgb; }

float BrightnessAt(vec2 offset) { return dot(SceneAt(offset), vec3(0.35, 0.5, 0.15)); }

void main() {
  float rising = BrightnessAt(vec2(0.5, 0.5)) - BrightnessAt(vec2(-0.5, -0.5));
  float falling = BrightnessAt(vec2(0.5, -0.5)) - BrightnessAt(vec2(-0.5, 0.5));
  vec2 edge = vec2(falling - rising, rising + falling);
  vec2 along = clamp(edge / (min(abs(edge.x), abs(edge.y)) + 0.03), -kLongestBlur, kLongestBlur) * 0.3;
  vec3 color = 0.5 * (SceneAt(along) + SceneAt(-along));

#ifdef EFFECTS
  color += (1.0 - color) * texture(bloom, point).rgb * bloomIntensity;
  vec2 fromCentre = point - 0.5;
  color = mix(color, color * vignette.rgb, vignette.a * smoothstep(0.08, 0.5, dot(fromCentre, fromCentre)));
#endif
  pixel = vec4(color, 1.0);
}
