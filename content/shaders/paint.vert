// The flat things that the painter draws. One of PLAIN, BOX, PICTURE and GLYPH is defined.
layout(location = 0) in vec2 inPosition;
layout(location = 1) in vec2 inPlace;
layout(location = 2) in vec4 inColor;
layout(location = 3) in vec4 inOutlineColor;
layout(location = 4) in vec4 inShape;
layout(location = 5) in vec4 inFinish;

uniform vec2 screenSize;

out vec2 place;
out vec4 color;
flat out vec4 outlineColor;
flat out vec4 shape;
flat out vec4 finish;

void main() {
  gl_Position = vec4(inPosition / screenSize * 2.0 - 1.0, 0.0, 1.0);
  place = inPlace;
  color = vec4(inColor.rgb * inColor.a, inColor.a);
  outlineColor = vec4(inOutlineColor.rgb * inOutlineColor.a, inOutlineColor.a);
  shape = inShape;
  finish = inFinish;
}
