#include "camera/docs/SarnV3FcParams.h"

#include <array>

namespace {

using C = camsdk::CSarnAx3;
using R = camsdk::SarnRecordSettings;

// In the control's order: the five values of the output, the image format,
// the text overlay, the display processing with its twelve switches, then
// the sizes and the colour.
const std::array kRows = std::to_array<SarnV3FcRow>({
    {193, [](C& c, const R& r) { c.PutPropBool193((r.p38to42[0] != 0) ? win::TRUE : win::FALSE); }},
    {194, [](C& c, const R& r) { c.PutPropLong194(r.p38to42[1]); }},
    {195, [](C& c, const R& r) { c.PutPropLong195(r.p38to42[2]); }},
    {196, [](C& c, const R& r) { c.PutPropLong196(r.p38to42[3]); }},
    {197, [](C& c, const R& r) { c.PutPropLong197(r.p38to42[4]); }},
    {183, [](C& c, const R& r) { c.PutPropULong183(static_cast<uint32_t>(r.p28to35[0])); }},
    {184, [](C& c, const R& r) { c.PutPropLong184(r.p28to35[1]); }},
    {185, [](C& c, const R& r) { c.PutPropLong185(r.p28to35[2]); }},
    {186, [](C& c, const R& r) { c.PutPropLong186(r.p28to35[3]); }},
    {187, [](C& c, const R& r) { c.PutPropLong187(r.p28to35[4]); }},
    {188, [](C& c, const R& r) { c.PutPropBool188((r.p28to35[5] != 0) ? win::TRUE : win::FALSE); }},
    {189, [](C& c, const R& r) { c.PutPropLong189(r.p28to35[6]); }},
    {190, [](C& c, const R& r) { c.PutPropLong190(r.p28to35[7]); }},
    {191, [](C& c, const R& r) { c.PutPropByte191(r.p36); }},
    {224, [](C& c, const R& r) { c.PutPropString224(r.p70); }},
    {203, [](C& c, const R& r) { c.PutPropBool203((r.p48) ? win::TRUE : win::FALSE); }},
    {221, [](C& c, const R& r) { c.PutPropString221(r.p68); }},
    {204, [](C& c, const R& r) { c.PutPropByte204(r.p49); }},
    {205, [](C& c, const R& r) { c.PutPropLong205(r.p50); }},
    {206, [](C& c, const R& r) { c.PutPropLong206(r.p51); }},
    {222, [](C& c, const R& r) { c.PutPropLong222(r.p69); }},
    {207, [](C& c, const R& r) { c.PutPropLong207(r.p52); }},
    {208, [](C& c, const R& r) { c.PutPropLong208(r.p53); }},
    {198, [](C& c, const R& r) { c.PutPropByte198(r.p43to45[0]); }},
    {199, [](C& c, const R& r) { c.PutPropByte199(r.p43to45[1]); }},
    {200, [](C& c, const R& r) { c.PutPropByte200(r.p43to45[2]); }},
    {201, [](C& c, const R& r) { c.PutPropBool201((r.p46 != 0) ? win::TRUE : win::FALSE); }},
    {202, [](C& c, const R& r) { c.PutPropLong202(r.p47); }},
    {209, [](C& c, const R& r) { c.PutPropBool209((r.p54to65[0]) ? win::TRUE : win::FALSE); }},
    {210, [](C& c, const R& r) { c.PutPropBool210((r.p54to65[1]) ? win::TRUE : win::FALSE); }},
    {211, [](C& c, const R& r) { c.PutPropBool211((r.p54to65[2]) ? win::TRUE : win::FALSE); }},
    {212, [](C& c, const R& r) { c.PutPropBool212((r.p54to65[3]) ? win::TRUE : win::FALSE); }},
    {213, [](C& c, const R& r) { c.PutPropBool213((r.p54to65[4]) ? win::TRUE : win::FALSE); }},
    {214, [](C& c, const R& r) { c.PutPropBool214((r.p54to65[5]) ? win::TRUE : win::FALSE); }},
    {215, [](C& c, const R& r) { c.PutPropBool215((r.p54to65[6]) ? win::TRUE : win::FALSE); }},
    {216, [](C& c, const R& r) { c.PutPropBool216((r.p54to65[7]) ? win::TRUE : win::FALSE); }},
    {217, [](C& c, const R& r) { c.PutPropBool217((r.p54to65[8]) ? win::TRUE : win::FALSE); }},
    {218, [](C& c, const R& r) { c.PutPropBool218((r.p54to65[9]) ? win::TRUE : win::FALSE); }},
    {219, [](C& c, const R& r) { c.PutPropBool219((r.p54to65[10]) ? win::TRUE : win::FALSE); }},
    {220, [](C& c, const R& r) { c.PutPropBool220((r.p54to65[11]) ? win::TRUE : win::FALSE); }},
    {223, [](C& c, const R& r) { c.PutPropByte223(static_cast<uint8_t>(r.p66 ? 1 : 0)); }},
    {181, [](C& c, const R& r) { c.PutPropShort181(r.p26); }},
    {182, [](C& c, const R& r) { c.PutPropShort182(r.p27); }},
    {192, [](C& c, const R& r) { c.PutPropByte192(r.p37); }},
    {180, [](C& c, const R& r) { c.PutPropULong180(r.p25); }},
    {225, [](C& c, const R& r) { c.PutPropULong225(r.p71); }},
    {226, [](C& c, const R& r) { c.PutPropBool226((r.p72) ? win::TRUE : win::FALSE); }},
});

} // namespace

std::span<const SarnV3FcRow> SarnV3FcRows()
{
    return kRows;
}

int ApplyFcParams(camsdk::CSarnAx3& control, int16_t node, const camsdk::SarnRecordSettings& record, bool rgbMatrix)
{
    // Property 10 selects the node the values are for.
    control.PutPropShort10(node);
    for (const SarnV3FcRow& row : kRows)
        row.put(control, record);
    control.PutPropBool227(rgbMatrix ? win::TRUE : win::FALSE);
    return 1;
}
