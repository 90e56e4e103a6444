/*
 * Gives each entity a slot in one table for the whole process. A slot is reused after its entity
 * dies, but with a higher generation, which tells its new user from the old one. The table has no
 * lock.
 */
#include "engine/scene/ref.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <vector>

#include "engine/base/log.h"

namespace engine {

struct Entity::SlotTable {
  /// Never destroyed: handles in static variables may be read until the very end.
  static SlotTable& Get() {
    static auto& table = *new SlotTable;
    return table;
  }

  static Slot emptySlot;
  std::vector<Slot> all{emptySlot};
  std::vector<std::uint32_t> unused;
};

constinit Entity::Slot Entity::SlotTable::emptySlot;
// Set at compile time, so that slot 0 can be read before the table exists.
constinit Entity::Slot* Entity::slots = &SlotTable::emptySlot;

Entity::Entity() {
  SlotTable& table = SlotTable::Get();
  if (table.unused.empty()) {
    // The table begins with the empty slot, so the first entity gets index 1.
    slot = static_cast<std::uint32_t>(table.all.size());
    table.all.emplace_back();
    // Growing may have moved the array.
    slots = table.all.data();
  } else {
    slot = table.unused.back();
    table.unused.pop_back();
  }
  slots[slot].entity = this;
}

Entity::~Entity() {
  slots[slot] = {nullptr, slots[slot].generation + 1};
  SlotTable::Get().unused.push_back(slot);
}

void AnyRef::ThrowEmpty(const std::type_info& expected) {
  throw std::logic_error(fmt::format("used an empty reference to a {}", ClassName(expected)));
}

std::string ClassName(const std::type_info& type) {
  const std::unique_ptr<char, void (*)(void*)> full(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                    std::free);
  const std::string_view name = full.get();
  // "engine::Camera" gives "Camera". Without a colon, rfind returns npos, and npos + 1 wraps to 0,
  // which keeps the whole name.
  return std::string(name.substr(name.rfind(':') + 1));
}

void ReportFailure(const Entity& entity, const std::exception& error) {
  Log::Error("{}: {}", entity.LogName(), error.what());
}

}  // namespace engine
