#pragma once

#include <filesystem>
#include <string>

namespace nivalune {

// Creates the private data folder where needed and returns it: `chosen`, or the user's default
// when that is empty. Throws std::runtime_error when it cannot be made.
std::filesystem::path OpenDataFolder(const std::filesystem::path& chosen);

// 32 random hexadecimal digits, made once per data folder. They say nothing about the hardware.
std::string LoadDeviceId(const std::filesystem::path& dataFolder);

}  // namespace nivalune
