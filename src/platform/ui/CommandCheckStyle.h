#pragma once

// The property of a command's action that marks a check or radio item of the
// command table: its box shows also while the item is unticked.

namespace ui {

inline constexpr const char* kCheckStyleProperty = "varirCheckStyle";

} // namespace ui
