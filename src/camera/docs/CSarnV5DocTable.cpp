#include "camera/docs/CSarnV5Doc.h"

#include "camera/docs/SarnV5ChoiceRules.h"
#include "camera/docs/SarnV5FamilyTable.h"

// The family's table rows answer through the camera's parameters; the
// gates, texts and setters reach the camera only through this port. The
// members that read or write one parameter by a rule are rows too.

#define SARN_V5_TEXT(getter, specifier, rule, parameter, offline)                                      \
    std::string CSarnV5Doc::getter()                                                                   \
    {                                                                                                  \
        return texts_.Text(SarnV5ParamTexts::Read::rule, parameter, [] { return std::string(offline); }); \
    }
#define SARN_V5_BASE_TEXT(getter, rule, parameter)                                                     \
    std::string CSarnV5Doc::getter()                                                                   \
    {                                                                                                  \
        return texts_.Text(SarnV5ParamTexts::Read::rule, parameter,                                    \
                           [this] { return CDevCtlDoc::getter(); });                                   \
    }
#define SARN_V5_SET(setter, specifier, rule, parameter)                                                \
    int CSarnV5Doc::setter(const std::string& text)                                                    \
    {                                                                                                  \
        return texts_.Set(SarnV5ParamTexts::Write::rule, parameter, text);                             \
    }
#include "camera/docs/SarnV5ParamTexts.def"

// What the family's table rows ask of the document.
FamilyTablePort CSarnV5Doc::TablePort()
{
    FamilyTablePort port;
    port.gates.connected = [this] { return Connected(); };
    port.gates.hasParamText = [this](int32_t id) { return texts_.Has(id); };
    port.gates.recordsInColor = [this] { return !sarnv5choices::IsMonochrome(*GetRecColorType()); };
    port.text = [this](int32_t id) { return GetParamText(id); };
    port.ask = [this](int32_t id) { SendParamRaw(id, ""); };
    port.write = [this](int32_t id, const std::string& text) { return SetParamText(id, text); };
    port.writeIfChanged = [this](int32_t id, const std::string& text) { return texts_.SetIfChanged(id, text); };
    return port;
}

// The fixed choice lists, the plain and freshly asked parameter texts
// and their setters.
std::optional<int> CSarnV5Doc::TableChoices(CameraDocOp op, std::vector<std::string>& list)
{
    return AnswerChoices(SarnV5FamilyTable(), op, TablePort(), list);
}

std::optional<std::string> CSarnV5Doc::TableText(CameraDocOp op, bool refresh)
{
    return AnswerText(SarnV5FamilyTable(), op, TablePort(), refresh);
}

std::optional<int> CSarnV5Doc::TableSetText(CameraDocOp op, const std::string& text)
{
    return AnswerSetText(SarnV5FamilyTable(), op, TablePort(), text);
}
