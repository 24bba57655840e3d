/*
 * Reads whole files and replaces them atomically on POSIX systems. A replacement locks the parent
 * folder, writes and syncs a temporary file, renames it over the target and syncs the folder. A
 * failed write or rename removes the temporary file and leaves the target alone.
 */
#include "engine/storage/file.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <fstream>

namespace nivalune {
namespace {

// Closes a file descriptor at the end of its scope.
class Descriptor {
 public:
  Descriptor(const std::filesystem::path& path, int flags)
      : fd_(open(path.c_str(), flags | O_CLOEXEC, S_IRUSR | S_IWUSR)) {}
  Descriptor(const Descriptor&) = delete;
  ~Descriptor() {
    if (IsOpen()) close(fd_);
  }

  bool IsOpen() const { return fd_ >= 0; }
  int Get() const { return fd_; }

 private:
  int fd_;
};

// Must come straight after the failing call, before another one overwrites errno.
std::error_code LastError() { return {errno, std::generic_category()}; }

std::error_code WriteAndSync(const std::filesystem::path& path, std::string_view bytes) {
  const Descriptor file(path, O_WRONLY | O_CREAT | O_TRUNC);
  if (!file.IsOpen()) return LastError();
  while (!bytes.empty()) {
    const ssize_t written = write(file.Get(), bytes.data(), bytes.size());
    if (written < 0 && errno != EINTR) return LastError();
    // A write may take only part: after 4 of 10 bytes, the loop goes round for the other 6.
    if (written > 0) bytes.remove_prefix(written);
  }
  return fsync(file.Get()) == 0 ? std::error_code() : LastError();
}

}  // namespace

std::optional<std::string> ReadFile(const std::filesystem::path& path) {
  std::error_code error;
  const auto size = std::filesystem::file_size(path, error);
  if (error) return std::nullopt;
  std::string bytes(size, '\0');
  std::ifstream file(path, std::ios::binary);
  // A file that has shrunk since its size was taken comes up short here and counts as unreadable.
  if (!file.read(bytes.data(), static_cast<std::streamsize>(size))) return std::nullopt;
  return bytes;
}

std::error_code ReplaceFile(const std::filesystem::path& path, std::string_view bytes) {
  const Descriptor folder(path.has_parent_path() ? path.parent_path() : ".",
                          O_RDONLY | O_DIRECTORY);
  if (!folder.IsOpen()) return LastError();
  // Two running games must not write the one temporary file at the same time.
  flock(folder.Get(), LOCK_EX);

  // In the same folder, so that the rename stays within one file system. The lock lasts until
  // `folder` closes on return.
  std::filesystem::path temporary = path;
  temporary += ".tmp";
  std::error_code error = WriteAndSync(temporary, bytes);
  if (!error) std::filesystem::rename(temporary, path, error);
  if (error) {
    unlink(temporary.c_str());
    return error;
  }
  fsync(folder.Get());  // Makes the rename itself survive a power cut.
  return {};
}

}  // namespace nivalune
