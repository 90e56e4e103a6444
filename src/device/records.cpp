#include "device/records.h"

#include <fmt/core.h>

#include "engine/storage/data_folder.h"

namespace device {

std::string Quoted(std::string_view text) {
  std::string quoted = "\"";
  for (const char letter : text) {
    if (letter == '"' || letter == '\\') {
      quoted += {'\\', letter};
    } else if (letter == '\n') {
      quoted += "\\n";
    } else if (static_cast<unsigned char>(letter) < ' ') {
      quoted += fmt::format("\\u{:04x}", static_cast<int>(letter));
    } else {
      quoted += letter;
    }
  }
  return quoted + '"';
}

void ReadRecord(std::string_view file, const std::function<void(const engine::Node&)>& read) {
  engine::DataFolder::Read(file, [&](std::string_view bytes) {
    try {
      read(engine::Node::Parse(std::string(bytes), std::string(file)));
    } catch (const engine::ContentError& error) {
      throw engine::DamagedFile(error.what());
    }
  });
}

}  // namespace device
