#include "camera/docs/SarnV5FamilyTable.h"

#include "strings/StringIds.h"

namespace {

FamilyTable BuildTable()
{
    FamilyTable table;
#define VARIR_UNPAREN(...) __VA_ARGS__
#define SARN_V5_CHOICES(name, gate, param, words, strings) \
    table.choices.emplace(CameraDocOp::name,               \
                          FixedChoices{ChoiceGate::gate, param, VARIR_UNPAREN words, VARIR_UNPAREN strings});
#define SARN_V5_TEXT(name, param, read, offline) \
    table.texts.emplace(CameraDocOp::name, ParamTextRow{param, TextRead::read, offline});
#define SARN_V5_SET_TEXT(name, param, write) \
    table.setters.emplace(CameraDocOp::name, ParamSetRow{param, TextWrite::write});
#include "camera/docs/SarnV5FixedChoices.def"
#undef SARN_V5_CHOICES
#undef SARN_V5_TEXT
#undef SARN_V5_SET_TEXT
#undef VARIR_UNPAREN
    return table;
}

} // namespace

const FamilyTable& SarnV5FamilyTable()
{
    static const FamilyTable table = BuildTable();
    return table;
}
