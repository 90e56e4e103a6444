uniform sampler2D sprites;

in vec2 texturePoint;
in vec4 shade;
out vec4 pixel;

void main() { pixel = texture(sprites, texturePoint) * shade; }
