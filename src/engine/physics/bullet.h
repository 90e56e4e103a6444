#pragma once

// When optimising, GCC warns about Bullet's box shape, whose planes are in fact all set.
#pragma GCC diagnostic push
#ifndef __clang__
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#endif
#include <btBulletDynamicsCommon.h>
#pragma GCC diagnostic pop
