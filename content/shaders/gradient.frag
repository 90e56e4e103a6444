// The least that a frame can cost: the yardstick for drawing times.
in vec2 point;
out vec4 pixel;

void main() { pixel = vec4(mix(vec3(1.0, 0.8, 0.6), vec3(0.2, 0.7, 0.8), point.y), 1.0); }
