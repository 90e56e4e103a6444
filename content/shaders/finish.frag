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

vec3 SceneAt(vec2 offset) { return texture(scene, point + offset * pixelSize).rgb; }

// Pixels are shaded in squares of four. Each looks at its outer corner, and together they see how the edge runs.
vec2 Edge() {
  vec2 side = fract(gl_FragCoord.xy * 0.5) - 0.5;
  vec2 outward = side * vec2(dFdx(side.x), dFdy(side.y)) * 4.0;
  float brightness = dot(SceneAt(outward), vec3(0.35, 0.5, 0.15));
  return vec2(-dFdy(brightness), dFdx(brightness));
}

void main() {
  vec2 edge = Edge();
  vec2 along = edge / (0.01 + max(abs(edge.x), abs(edge.y)) * 0.8 + min(abs(edge.x), abs(edge.y)) * 1.6);
  along += 0.22 * vec2(along.y, -along.x);
  vec3 color = 0.5 * (SceneAt(along) + SceneAt(-along));

#ifdef EFFECTS
  color += (1.0 - color) * texture(bloom, point).rgb * bloomIntensity;
  vec2 fromCentre = point - 0.5;
  color = mix(color, color * vignette.rgb, vignette.a * smoothstep(0.08, 0.5, dot(fromCentre, fromCentre)));
#endif
  pixel = vec4(color, 1.0);
}
