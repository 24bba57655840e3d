#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace nivalune {

// The game's baked, read-only files, by folder and name. Extensions include their dot.
class Resources {
 public:
  // Throws FatalError when there is no such folder.
  explicit Resources(std::filesystem::path root);

  std::optional<std::filesystem::path> Find(std::string_view folder, std::string_view name,
                                            std::string_view extension) const;
  std::optional<std::string> Text(std::string_view folder, std::string_view name,
                                  std::string_view extension) const;
  // Sorted, without the extension.
  std::vector<std::string> Names(std::string_view folder, std::string_view extension) const;

  const std::filesystem::path& Root() const { return root_; }

 private:
  std::filesystem::path root_;
};

}  // namespace nivalune
