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
