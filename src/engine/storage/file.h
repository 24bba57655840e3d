#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace nivalune {

// The whole of a regular file, or nothing when it cannot be read.
std::optional<std::string> ReadFile(const std::filesystem::path& path);

// Writes a temporary file, syncs it and renames it into place, so that a crash or a full disk
// leaves either the old content or the new. Returns what went wrong, if anything.
[[nodiscard]] std::error_code ReplaceFile(const std::filesystem::path& path,
                                          std::string_view bytes);

}  // namespace nivalune
