#pragma once

#include <filesystem>
#include <string>

namespace nivalune {

// Creates the private data folder where needed and returns it. Throws FatalError.
std::filesystem::path OpenDataFolder(const std::filesystem::path& folder);

// 32 random hexadecimal digits, made once per data folder. They say nothing about the hardware.
std::string LoadDeviceId(const std::filesystem::path& dataFolder);

}  // namespace nivalune
