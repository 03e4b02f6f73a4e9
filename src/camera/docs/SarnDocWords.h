#pragma once

// The words the third-generation camera document shows for camera codes,
// shared by its recording-side and playback-side texts.

#include <cstdint>
#include <initializer_list>
#include <string>
#include <utility>

namespace sarnwords {

// The word listed for the code; empty for a code the list does not have.
std::string CodeWord(int32_t code, std::initializer_list<std::pair<int32_t, const char*>> words);
std::string KneeWord(int32_t code);
std::string GammaWord(int32_t code);
std::string EnhanceWord(int32_t code);
std::string WhiteBalanceWord(int32_t code);
// "%3ld%%": three characters before the percent sign.
std::string ChromaText(int32_t percent);
// "EST Sync" for "ON", "Internal Sync" for "OFF", else "---".
std::string EstSyncText(const std::string& est);
// The "ktk4" and "ktk5" models, whose "LEGACY" is the older mode.
bool IsKGroup(const std::string& devType);
// The camera's mode text trimmed and in capitals; an empty one is the
// model's default.
std::string CompatValueOrDefault(const std::string& camera, const std::string& devType);
// An image-intensifier gate time: "CUSTOM" for -1, else in ms, us or ns.
std::string GateTimeText(int32_t ns);
// "CUSTOM" for -1, else the number.
std::string CustomOrNumber(int32_t value);
// "BURST", "EVENT" or "NORMAL" for one block, else the multi-block method.
std::string RecModeWord(bool burst, int32_t blocks, bool eventFrames, bool continuous);

} // namespace sarnwords
