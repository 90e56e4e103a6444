// Any bytes are either refused as a preference file, or read as values that survive being saved and read again.

#include <cstdint>
#include <cstdlib>

#include "engine/storage/data_folder.h"
#include "engine/storage/prefs_format.h"

using namespace engine;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  PrefValues values;
  try {
    values = ParsePrefs({reinterpret_cast<const char*>(data), size});
  } catch (const DamagedFile&) {
    return 0;
  }

  const std::string saved = FormatPrefs(values);
  if (FormatPrefs(ParsePrefs(saved)) != saved) std::abort();
  for (const auto& [key, value] : values) {
    const std::vector<std::string> entries = UnpackStrings(PrefText(value));
    if (UnpackStrings(PackStrings(entries).value()) != entries) std::abort();
  }
  return 0;
}
