#pragma once

#include <functional>
#include <string_view>

#include "engine/storage/nrbf.h"
#include "engine/storage/prefs.h"

namespace dravik {

constexpr std::string_view kSaveModule = "Dravik";

/// One of the save files in the data folder, which holds one `Root` record.
template <typename Root>
class SaveFile {
 public:
  constexpr explicit SaveFile(std::string_view name) : name(name) {}

  /// The saved record. When there is none, or it is damaged or does not fit the content (the file is then set aside),
  /// `fresh` is saved and returned.
  Root ReadOrCreate(Root fresh, const std::function<bool(const Root&)>& fitsContent) const {
    Root saved;
    const bool found = engine::DataFolder::Read(name, [&](std::string_view bytes) {
      saved = engine::nrbf::Read<Root>(bytes, kSaveModule);
      if (!fitsContent(saved)) throw engine::DamagedFile("it holds something that this game does not have");
    });
    if (found) return saved;
    Write(fresh);
    return fresh;
  }

  /// The preferences follow in the same frame, so that a purchase and its price stay together.
  bool Write(const Root& root) const {
    engine::Prefs::SaveAtEndOfFrame();
    return engine::DataFolder::Write(name, engine::nrbf::Write(root, kSaveModule));
  }

 private:
  std::string_view name;
};

}  // namespace dravik
