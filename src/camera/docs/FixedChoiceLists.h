#pragma once

// Choice lists that are the same words every time, offered only while a
// condition holds (the camera connected, or a parameter it answers): one
// row per list, read by one engine. The words come first, then the texts of
// the string ids, in row order.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

enum class ChoiceGate : uint8_t {
    Always,
    Connected,
    // The camera answers a text for the row's parameter.
    ParamText,
    // The same, and the camera records in colour.
    ParamTextInColor,
};

struct FixedChoices {
    ChoiceGate gate;
    int32_t param;
    std::vector<const char*> words;
    std::vector<unsigned> strings;
};

// What the gates ask of the document.
struct ChoiceGatePort {
    std::function<bool()> connected;
    std::function<bool(int32_t id)> hasParamText;
    std::function<bool()> recordsInColor;
};

// Appends the row's choices to the list and answers 1, or answers 0 and
// leaves the list alone when the row's gate is closed.
int AppendFixedChoices(const FixedChoices& row, const ChoiceGatePort& port, std::vector<std::string>& list);
