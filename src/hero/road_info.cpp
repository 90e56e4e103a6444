/*
 * Registers the two edge markers and the default offsets that Left and Right use when a marker is
 * missing.
 */
#include "hero/road_info.h"

#include "engine/scene/type.h"

namespace dravik {

void RoadInfo::Describe(Type<RoadInfo>& type) {
  type.Field("roadLeftPoint", &RoadInfo::roadLeftPoint)
      .Field("roadRightPoint", &RoadInfo::roadRightPoint)
      .Field("defaultLeftOffsetX", &RoadInfo::defaultLeftOffsetX)
      .Field("defaultRightOffsetX", &RoadInfo::defaultRightOffsetX);
}

}  // namespace dravik
