/*
 * Finds and reads files under one root folder, which must exist when the object is made. Each call
 * asks the disk again, and a file that is not there comes back as an empty result rather than an
 * exception.
 */
#include "engine/storage/resources.h"

#include <algorithm>

#include "engine/platform/failure.h"
#include "engine/storage/file.h"

namespace nivalune {

namespace fs = std::filesystem;

Resources::Resources(fs::path root) : root_(std::move(root)) {
  std::error_code error;
  if (!fs::is_directory(root_, error)) {
    throw StartRefusal("the resource folder " + root_.string() + " is missing");
  }
}

std::optional<fs::path> Resources::Find(std::string_view folder, std::string_view name,
                                        std::string_view extension) const {
  fs::path path = root_ / folder / name;
  // Appends to the file name, where another / would open a new folder level: "menu" and ".xml"
  // give "menu.xml".
  path += extension;
  std::error_code error;
  if (!fs::is_regular_file(path, error)) return std::nullopt;
  return path;
}

std::optional<std::string> Resources::Text(std::string_view folder, std::string_view name,
                                           std::string_view extension) const {
  const auto path = Find(folder, name, extension);
  return path ? ReadFile(*path) : std::nullopt;
}

std::vector<std::string> Resources::Names(std::string_view folder,
                                          std::string_view extension) const {
  std::vector<std::string> names;
  std::error_code error;
  // With an error code, a folder that cannot be opened gives no entries instead of throwing.
  for (const auto& entry : fs::directory_iterator(root_ / folder, error)) {
    if (entry.path().extension() == extension) names.push_back(entry.path().stem().string());
  }
  // The file system promises no order of its own.
  std::ranges::sort(names);
  return names;
}

}  // namespace nivalune
