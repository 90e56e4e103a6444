// Any bytes are either refused as a save file, or read as a record that survives being saved and read again.

#include <cstdint>
#include <cstdlib>

#include "meta/saves/save_file.h"
#include "meta/saves/save_records.h"

using namespace dravik;

namespace {

template <class Root>
void ReadAs(std::string_view bytes) {
  Root root;
  try {
    root = nrbf::Read<Root>(bytes, kSaveModule);
  } catch (const DamagedFile&) {
    return;
  }

  const std::string saved = nrbf::Write(root, kSaveModule);
  if (nrbf::Write(nrbf::Read<Root>(saved, kSaveModule), kSaveModule) != saved) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  ReadAs<SHPLevel>(bytes);
  ReadAs<SArmorLevel>(bytes);
  ReadAs<PlayerWeapons>(bytes);
  ReadAs<SerializedMissions>(bytes);
  ReadAs<SerializedActiveMission>(bytes);
  return 0;
}
