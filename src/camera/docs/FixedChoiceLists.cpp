#include "camera/docs/FixedChoiceLists.h"

#include "platform/win/StringTable.h"

namespace {

bool GateOpen(const FixedChoices& row, const ChoiceGatePort& port)
{
    switch (row.gate) {
    case ChoiceGate::Always: return true;
    case ChoiceGate::Connected: return port.connected();
    case ChoiceGate::ParamText: return port.hasParamText(row.param);
    case ChoiceGate::ParamTextInColor: return port.hasParamText(row.param) && port.recordsInColor();
    }
    return false;
}

} // namespace

int AppendFixedChoices(const FixedChoices& row, const ChoiceGatePort& port, std::vector<std::string>& list)
{
    if (!GateOpen(row, port))
        return 0;
    list.insert(list.end(), row.words.begin(), row.words.end());
    for (const unsigned id : row.strings)
        list.push_back(win::LoadStringText(id));
    return 1;
}

std::optional<int> AnswerChoices(const FamilyTable& table, CameraDocOp op, const FamilyTablePort& port,
                                 std::vector<std::string>& list)
{
    const auto row = table.choices.find(op);
    if (row == table.choices.end())
        return std::nullopt;
    return AppendFixedChoices(row->second, port.gates, list);
}

std::optional<std::string> AnswerText(const FamilyTable& table, CameraDocOp op, const FamilyTablePort& port,
                                      bool refresh)
{
    const auto found = table.texts.find(op);
    if (found == table.texts.end())
        return std::nullopt;
    const ParamTextRow& row = found->second;
    if (!port.gates.connected())
        return std::string(row.offline);
    // A failed request leaves the last value to read.
    if (row.read == TextRead::Fresh || (row.read == TextRead::FreshOnRequest && refresh))
        port.ask(row.param);
    return port.text(row.param);
}

std::optional<int> AnswerSetText(const FamilyTable& table, CameraDocOp op, const FamilyTablePort& port,
                                 const std::string& text)
{
    const auto found = table.setters.find(op);
    if (found == table.setters.end())
        return std::nullopt;
    const ParamSetRow& row = found->second;
    if (!port.gates.connected())
        return 0;
    return row.write == TextWrite::IfChanged ? port.writeIfChanged(row.param, text) : port.write(row.param, text);
}
