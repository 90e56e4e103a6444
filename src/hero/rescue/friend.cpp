/*
 * Registers a friend's name and picture as fields of the type.
 */
#include "hero/rescue/friend.h"

#include "engine/render/picture.h"
#include "engine/scene/type.h"

namespace dravik {

void Friend::Describe(Type<Friend>& type) { type.Field("name", &Friend::name).Field("sprite", &Friend::sprite); }

}  // namespace dravik
