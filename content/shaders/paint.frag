// Colours are multiplied by their alpha throughout.
in vec2 place;
in vec4 color;
flat in vec4 outlineColor;
flat in vec4 shape;
flat in vec4 finish;

uniform sampler2D image;

out vec4 result;

// Pixels from the edge of the rounded box, negative inside.
float BoxDistance(vec2 point) {
  vec2 beyond = abs(point) - shape.xy + shape.z;
  return length(max(beyond, 0.0)) + min(max(beyond.x, beyond.y), 0.0) - shape.z;
}

float Inside(float edge) { return clamp(0.5 - edge, 0.0, 1.0); }

vec4 Box() {
  float outline = shape.w, lip = finish.x, shine = finish.y, drop = finish.z;
  float edge = BoxDistance(place);
  float faceEdge = max(edge, BoxDistance(place - vec2(0.0, lip))) + outline;

  // The highlight covers the upper half of the face, a little way in from its edge.
  float highlight = Inside(faceEdge + outline * 0.75) * Inside(lip * 0.5 - place.y) * (0.55 + 0.45 * place.y / shape.y);
  vec3 face = mix(color.rgb, vec3(color.a), highlight * shine);
  vec3 side = color.rgb * (0.5 + 0.28 * color.rgb);
  vec4 fill = vec4(mix(side, face, Inside(faceEdge - step(lip, 0.0))), color.a);
  vec4 body = mix(fill, outlineColor, (1.0 - Inside(edge + outline)) * min(outline * 4.0, 1.0));

  float shadow = clamp(0.5 - BoxDistance(place + vec2(0.0, drop)) / max(drop * 0.6, 1.0), 0.0, 1.0) * finish.w;
  return mix(vec4(0.04, 0.04, 0.16, 1.0) * shadow, body, Inside(edge));
}

void main() {
#if defined(PLAIN)
  result = color;
#elif defined(BOX)
  result = Box();
#elif defined(PICTURE)
  vec4 texel = texture(image, place);
  result = vec4(texel.rgb * shape.w + dot(texel.rgb, shape.xyz), texel.a) * color;
#else
  // The rim shows only where the ink does not, whatever their opacity.
  float distance = texture(image, place).r;
  float ink = clamp(distance * shape.x + shape.y, 0.0, 1.0);
  float rim = clamp(distance * shape.z + shape.w, 0.0, 1.0);
  result = color * ink + outlineColor * rim * (1.0 - ink);
#endif
}
