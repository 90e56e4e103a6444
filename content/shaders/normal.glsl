// A model's normal comes in two numbers: its x and y over the sum of its parts' sizes, with the corners of that square
// folded in over its edges where z is below 0.
vec3 Unfolded(vec2 folded) {
  vec3 direction = vec3(folded, 1.0 - abs(folded.x) - abs(folded.y));
  float below = max(-direction.z, 0.0);
  direction.xy += vec2(folded.x < 0.0 ? below : -below, folded.y < 0.0 ? below : -below);
  return normalize(direction);
}
