#pragma once

// The save record as an MS-NRBF stream; docs/save-file.md has the layout.

#include <string>
#include <string_view>

#include "core/save/game_data.h"
#include "engine/storage/nrbf_format.h"

namespace nivalune {

std::string EncodeGameData(const GameData& gd);

// Takes any conforming stream of the record, and fills up arrays shorter than today's. Throws
// NrbfError for anything else.
GameData DecodeGameData(std::string_view bytes);

// Brings every value that the game uses as an index into its range.
void ClampIndices(GameData& gd);

inline constexpr std::string_view kSaveClassName = "GameData";

// The primitive that stores a field of this type, or kNone when it is stored as an object.
template <typename Field>
inline constexpr auto kPrimitiveOf = NrbfPrimitive::kNone;
template <>
inline constexpr auto kPrimitiveOf<int> = NrbfPrimitive::kInt32;
template <>
inline constexpr auto kPrimitiveOf<bool> = NrbfPrimitive::kBool;
template <>
inline constexpr auto kPrimitiveOf<char16_t> = NrbfPrimitive::kChar;
template <>
inline constexpr auto kPrimitiveOf<DateTime> = NrbfPrimitive::kDateTime;

}  // namespace nivalune
