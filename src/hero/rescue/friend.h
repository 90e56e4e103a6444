#pragma once

#include "core/prelude.h"

namespace dravik {

/// One of the friends who wait in turn to be rescued.
struct Friend {
  static void Describe(Type<Friend>& type);

  std::string name;
  Asset<Picture> sprite;
};

}  // namespace dravik
