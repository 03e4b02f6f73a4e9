#pragma once

// What a list control tells its parent window. Each notice carries the
// message number the parent switches on, so a handler reads like the private
// message it stands for. "Sent" notices are answered before the list goes on
// (the parent may fill `entries`, change `text` or set `result`); "posted"
// ones arrive after the event that caused them has been handled.

#include <cstdint>
#include <string>
#include <vector>

namespace controls {

// Combo list (sent unless noted).
inline constexpr uint32_t kComboNotifyDblClk = 33787; // posted: row, column
inline constexpr uint32_t kComboFillEntries = 33788;  // column; fill `entries`
inline constexpr uint32_t kComboEditEnded = 33789;    // row, column, text; `result` is the handler's

// Cell-control list: the value of cell (row, column) changed; its text holds the new value.
inline constexpr uint32_t kCellValueChanged = 9025;

// Scene list.
inline constexpr uint32_t kSceneSaveRangeDblClk = 33025;  // posted: row, column
inline constexpr uint32_t kSceneSaveTypeDblClk = 33026;   // posted: row, column
inline constexpr uint32_t kSceneSaveFolderDblClk = 33027; // posted: row, column
inline constexpr uint32_t kSceneCheckClicked = 33028;     // row, value = the new check state
inline constexpr uint32_t kSceneTipText = 33040;          // row, column; the parent writes `text`

// List-view label-edit notifications (narrow forms), sent with the list's id.
inline constexpr uint32_t kBeginLabelEdit = static_cast<uint32_t>(-105);
inline constexpr uint32_t kEndLabelEdit = static_cast<uint32_t>(-106);

struct ListNotice {
    uint32_t message = 0;
    int controlId = 0; // the list's own id, for the label-edit notifications
    int row = -1;
    int column = -1;
    int value = 0;
    std::string text;
    std::vector<std::string> entries;
    intptr_t result = 0;
};

} // namespace controls
