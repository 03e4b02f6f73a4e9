#pragma once

// Code words of the recording parameters and their display texts in the
// interface language, in both directions. A ...Text converter turns a code
// word into its display text, a ...Code converter a display text back into
// its word; input outside a table comes back unchanged, except for
// PriorityText ("---") and PriorityCode (empty).

#include <cstdint>
#include <string>

std::string TimeDisplayText(const std::string& code);
std::string TimeDisplayCode(const std::string& text);
std::string DisplayRangeText(const std::string& code);
std::string DisplayRangeCode(const std::string& text);
std::string OverlayColorText(const std::string& code);
std::string OverlayColorCode(const std::string& text);
std::string DisplayTimingText(const std::string& code);
std::string DisplayTimingCode(const std::string& text);
std::string TriggerTimeText(const std::string& code);
std::string TriggerTimeCode(const std::string& text);
std::string TimeBaseText(const std::string& code);
std::string TimeBaseCode(const std::string& text);
std::string OutputSignalText(const std::string& code);
std::string OutputSignalCode(const std::string& text);
std::string SyncModeText(const std::string& code);
std::string SyncModeCode(const std::string& text);
std::string SyncSwitchText(const std::string& code);
std::string SyncSwitchCode(const std::string& text);
std::string PriorityText(const std::string& code);
std::string PriorityCode(const std::string& text);
std::string TriggerModeDisplayText(const std::string& code);
std::string TriggerModeCode(const std::string& text);
std::string EdgeText(const std::string& code);
std::string EdgeCode(const std::string& text);
std::string EdgeTextLong(const std::string& code);
std::string EdgeCodeLong(const std::string& text);
std::string CurrentEdgeText(const std::string& code);
std::string CurrentEdgeCode(const std::string& text);
std::string FollowModeText(const std::string& code);
std::string FollowModeCode(const std::string& text);

// "OFF" to "IRIG", "ON" to "EPO"; other words unchanged.
std::string OutputSignalNewCode(const std::string& code);
// "INT" to "OFF", "EST" to "ON"; other words unchanged.
std::string SyncModeToSwitch(const std::string& code);

// The text's leading number times 100, truncated ("1.5" gives 150).
int32_t ParseHundredths(const std::string& text);
// "%0.2f" of n hundredths, computed in single precision ("1.50").
std::string FormatHundredths(int32_t n);
