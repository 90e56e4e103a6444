/*
 * Keeps named files in one folder that a single process holds at a time. Open takes the lock and
 * must come before Read and Write, which otherwise return false; the folder, its lock and the
 * unsaved bytes are shared by all calls. Write puts the bytes in a draft and renames it over the
 * file, and what fails waits in memory for the next Write. Read hands the bytes to a parser and
 * moves the file out of the way when they are damaged.
 */
#include "engine/storage/data_folder.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <map>
#include <optional>
#include <string>
#include <utility>

#include "engine/base/log.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr mode_t kFileMode = 0644;

/// An open file that closes itself.
class File {
 public:
  // Programs started from this one must not inherit the descriptor, or they would hold the
  // folder's lock after it is closed here.
  File(const fs::path& path, int flags) : descriptor(open(path.c_str(), flags | O_CLOEXEC, kFileMode)) {}
  // The source is left with -1, so its destructor does not close the descriptor and with it drop
  // the lock.
  File(File&& other) noexcept : descriptor(std::exchange(other.descriptor, -1)) {}
  File& operator=(File&&) = delete;
  ~File() {
    if (IsOpen()) close(descriptor);
  }

  bool IsOpen() const { return descriptor >= 0; }
  // Returns at once when another holds the lock, instead of waiting for it.
  bool TryLock() const { return flock(descriptor, LOCK_EX | LOCK_NB) == 0; }
  bool Flush() const { return fsync(descriptor) == 0; }

  bool ReadAll(std::string& bytes) const {
    std::array<char, 4096> chunk{};
    for (;;) {
      const ssize_t count = read(descriptor, chunk.data(), chunk.size());
      if (count == 0) return true;
      // A signal may interrupt the call before any byte has come; that is no failure and the loop
      // tries again.
      if (count < 0 && errno != EINTR) return false;
      if (count > 0) bytes.append(chunk.data(), static_cast<size_t>(count));
    }
  }

  bool WriteAll(std::string_view bytes) const {
    while (!bytes.empty()) {
      const ssize_t count = write(descriptor, bytes.data(), bytes.size());
      if (count < 0 && errno != EINTR) return false;
      // One call may take only a part of the bytes; the rest goes round again.
      if (count > 0) bytes.remove_prefix(static_cast<size_t>(count));
    }
    return true;
  }

 private:
  int descriptor;
};

fs::path folderPath;
std::optional<File> lock;
/// What could not be written yet, by file name.
std::map<std::string, std::string> unsaved;

// Never renames over an earlier damaged file that it finds: with `save.corrupt` there, `save`
// becomes `save.corrupt.2`.
void SetAside(const fs::path& file, std::string_view reason) {
  std::error_code error;
  fs::path aside = file.string() + ".corrupt";
  for (int copy = 2; fs::exists(aside, error); ++copy) aside = fmt::format("{}.corrupt.{}", file.string(), copy);
  fs::rename(file, aside, error);
  if (error) {
    Log::Error("{} cannot be read ({}), nor set aside: {}", file.string(), reason, error.message());
  } else {
    Log::Warning("{} cannot be read ({}); it was set aside as {}", file.string(), reason, aside.filename().string());
  }
}

// The draft lies in the same folder, as a rename replaces a file in one step only within a file
// system. It is flushed first, or a power cut could leave the new name on incomplete contents.
bool Replace(std::string_view name, std::string_view bytes) {
  const fs::path path = folderPath / name;
  const fs::path draft = path.string() + ".new";
  const File file(draft, O_WRONLY | O_CREAT | O_TRUNC);
  if (!file.IsOpen() || !file.WriteAll(bytes) || !file.Flush() || rename(draft.c_str(), path.c_str()) != 0) {
    Log::Error("{} could not be saved and stays as it was: {}", path.string(), std::strerror(errno));
    // Comes after the log line, as it may change errno.
    unlink(draft.c_str());
    return false;
  }
  // The rename only survives a power cut once the folder itself has been flushed.
  File(folderPath, O_RDONLY | O_DIRECTORY).Flush();
  return true;
}

}  // namespace

fs::path DataFolder::DefaultPath(std::string_view program) {
  const char* dataHome = std::getenv("XDG_DATA_HOME");
  // A relative path is ignored, as the XDG rules demand.
  if (dataHome != nullptr && fs::path(dataHome).is_absolute()) return fs::path(dataHome) / program;
  const char* home = std::getenv("HOME");
  return fs::path(home != nullptr ? home : ".") / ".local" / "share" / program;
}

void DataFolder::Open(const fs::path& folder) {
  // A second lock on the same folder would be refused even within this process, so the old one
  // goes first. If Open then throws, no folder is open.
  Close();
  const auto unwritable = [&](std::string_view why) {
    return std::runtime_error(fmt::format("The data folder {} cannot be written: {}.", folder.string(), why));
  };
  std::error_code error;
  fs::create_directories(folder, error);
  if (error) throw unwritable(error.message());
  // Creating an existing folder succeeds even when it is read-only, so the rights are asked for
  // separately.
  if (access(folder.c_str(), W_OK | X_OK) != 0) throw unwritable(std::strerror(errno));

  // The file stays behind, but the lock ends with the process, even after a crash, so finding the
  // file means nothing.
  File lockFile(folder / "lock", O_RDWR | O_CREAT);
  if (!lockFile.IsOpen()) throw unwritable(std::strerror(errno));
  if (!lockFile.TryLock()) {
    throw std::runtime_error(fmt::format("Another copy of the game is already using {}.", folder.string()));
  }
  // Comes after every check, as IsOpen goes by the lock alone.
  lock.emplace(std::move(lockFile));
  folderPath = folder;
}

// The unsaved bytes go too, or they would end up in the folder that is opened next.
void DataFolder::Close() {
  lock.reset();
  folderPath.clear();
  unsaved.clear();
}

bool DataFolder::IsOpen() { return lock.has_value(); }

const fs::path& DataFolder::Path() { return folderPath; }

bool DataFolder::Read(std::string_view name, const std::function<void(std::string_view bytes)>& parse) {
  if (!IsOpen()) return false;
  const fs::path path = folderPath / name;
  const File file(path, O_RDONLY);
  // A file that does not exist yet is no damage. Any other failure to open it is treated as such
  // below.
  if (!file.IsOpen() && errno == ENOENT) return false;
  try {
    std::string bytes;
    if (!file.IsOpen() || !file.ReadAll(bytes)) throw DamagedFile(std::strerror(errno));
    parse(bytes);
    return true;
  } catch (const DamagedFile& damage) {
    SetAside(path, damage.what());
    return false;
  }
}

bool DataFolder::Write(std::string_view name, std::string_view bytes) {
  if (!IsOpen()) return false;
  // Or a purchase made while the disk was full would be paid for once there is room again, and never saved.
  unsaved.erase(std::string(name));
  // Tries the other files in order of name; those that fail again stay for the next call.
  std::erase_if(unsaved, [](const auto& file) { return Replace(file.first, file.second); });

  if (Replace(name, bytes)) return true;
  // The old entry was erased above, so this keeps the newest bytes.
  unsaved.emplace(name, bytes);
  return false;
}

}  // namespace engine
