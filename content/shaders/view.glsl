// The camera, the bend of the world and the fog.
uniform mat4 viewProjection;
uniform vec3 eye;
// Sideways and upward shift for each square unit of distance along the road, and the distance that stays straight.
uniform vec3 bend;
uniform vec3 fogColor;
// Where the fog starts, where things start to dissolve into the sky, and where they are gone.
uniform vec3 fogRange;

vec3 Bent(vec3 world) {
  float along = max(abs(world.z - eye.z) - bend.z, 0.0);
  return world + vec3(bend.xy * along * along, 0.0);
}

float FogAt(float range) {
  return clamp((range - fogRange.x) / (fogRange.z - fogRange.x), 0.0, 1.0);
}

float PresenceAt(float range) {
  return 1.0 - smoothstep(fogRange.y, fogRange.z, range);
}
