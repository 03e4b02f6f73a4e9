#pragma once

// A family's answers that are the same rule every time, kept as table rows
// read by one engine instead of one member each: choice lists that are the
// same words every time, offered only while a condition holds (the camera
// connected, or a parameter it answers), texts of one camera parameter and
// their setters. The choice words come first, then the texts of the string
// ids, in row order.

#include "camera/docs/CameraDocTableOps.h"

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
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

// How a text row reads its parameter while the camera is connected: as the
// camera holds it, asked afresh first every time, or asked afresh when the
// caller asks for a refresh.
enum class TextRead : uint8_t { Plain, Fresh, FreshOnRequest };

struct ParamTextRow {
    int32_t param;
    TextRead read;
    // The answer while the camera is not connected.
    const char* offline;
};

// How a setter row writes: only a text that differs from the camera's, or
// every time. Offline nothing is written (0).
enum class TextWrite : uint8_t { IfChanged, Always };

struct ParamSetRow {
    int32_t param;
    TextWrite write;
};

// What the gates ask of the document.
struct ChoiceGatePort {
    std::function<bool()> connected;
    std::function<bool(int32_t id)> hasParamText;
    std::function<bool()> recordsInColor;
};

// What the text and setter rows ask of the document besides the gates'.
struct FamilyTablePort {
    ChoiceGatePort gates;
    std::function<std::string(int32_t id)> text;
    // The camera reports the parameter afresh.
    std::function<void(int32_t id)> ask;
    std::function<int(int32_t id, const std::string& text)> write;
    std::function<int(int32_t id, const std::string& text)> writeIfChanged;
};

// Appends the row's choices to the list and answers 1, or answers 0 and
// leaves the list alone when the row's gate is closed.
int AppendFixedChoices(const FixedChoices& row, const ChoiceGatePort& port, std::vector<std::string>& list);

// A family's rows, by the operation they answer.
struct FamilyTable {
    std::map<CameraDocOp, FixedChoices> choices;
    std::map<CameraDocOp, ParamTextRow> texts;
    std::map<CameraDocOp, ParamSetRow> setters;
};

// The row's answer to the operation; none when the table has no row for it.
std::optional<int> AnswerChoices(const FamilyTable& table, CameraDocOp op, const FamilyTablePort& port,
                                 std::vector<std::string>& list);
std::optional<std::string> AnswerText(const FamilyTable& table, CameraDocOp op, const FamilyTablePort& port,
                                      bool refresh);
std::optional<int> AnswerSetText(const FamilyTable& table, CameraDocOp op, const FamilyTablePort& port,
                                 const std::string& text);
