#include "camera/docs/SarnDocFamilyTable.h"

#include "strings/StringIds.h"

namespace {

FamilyTable BuildTable()
{
    FamilyTable table;
#define VARIR_UNPAREN(...) __VA_ARGS__
#define SARN_DOC_CHOICES(name, gate, param, words, strings) \
    table.choices.emplace(CameraDocOp::name,                \
                          FixedChoices{ChoiceGate::gate, param, VARIR_UNPAREN words, VARIR_UNPAREN strings});
#include "camera/docs/SarnDocFixedChoices.def"
#undef SARN_DOC_CHOICES
#undef VARIR_UNPAREN
    return table;
}

} // namespace

const FamilyTable& SarnDocFamilyTable()
{
    static const FamilyTable table = BuildTable();
    return table;
}
