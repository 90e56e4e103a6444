// One key light in soft bands, a fill from the sky and the ground, a rim and a highlight.
uniform vec3 keyDirection;
uniform vec3 keyColor;
uniform vec3 fillColor;
uniform vec3 bounceColor;
uniform vec3 rimColor;

vec3 Diffuse(vec3 normal) {
  float facing = dot(normal, keyDirection);
  float bands = 0.62 * smoothstep(-0.02, 0.14, facing) + 0.38 * smoothstep(0.42, 0.62, facing);
  return mix(bounceColor, fillColor, normal.y * 0.5 + 0.5) + keyColor * bands;
}

// Level ground is always seen edge-on, and gets no rim.
vec3 Rim(vec3 normal, vec3 toEye) {
  float edge = smoothstep(0.55, 0.85, 1.0 - dot(normal, toEye));
  return rimColor * edge * (1.0 - smoothstep(0.85, 1.0, normal.y)) * (0.6 + 0.4 * normal.y);
}

float Highlight(vec3 normal, vec3 toEye) {
  return 0.6 * smoothstep(0.955, 0.985, dot(normal, normalize(keyDirection + toEye)));
}
