// Camera information texts come from the camera: any bytes must parse into
// item lists without a crash, the lists and lookups must stay within the
// items, and built texts must read back.

#include "camparam/CamInfoSet.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

void Exercise(const CBaseInfoParam& part)
{
    CBZ5CamParamList duplicates;
    (void)part.GetDuplicateHeadList(duplicates);
    const CBZ5CamParamList list = part.GetParamList();
    for (const CBZ5CamParam& entry : list) {
        (void)part.GetHeadIdByPort(entry.PortNo);
        (void)part.GetPortByHeadId(entry.HeadId, entry.TypeName);
    }
    (void)part.CountHeadIds();
    (void)part.CountNonNone();
    (void)part.CoversItems(list);
    if (part.GetCount() > 0)
        (void)part.GetItem(part.GetCount() - 1);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // Three texts separated by NUL bytes: PO, camera and N-CAM information.
    std::vector<std::string> texts(3);
    size_t which = 0;
    for (size_t i = 0; i < size; ++i) {
        if (data[i] == 0 && which < 2)
            ++which;
        else if (data[i] != 0)
            texts[which] += static_cast<char>(data[i]);
    }

    CamInfoSet set;
    set.PoInfo = CPoInfoParam(texts[0]);
    set.CamInfo = CCamInfoParam(texts[1]);
    set.NCamInfo = CNCamInfoParam(texts[2]);
    const std::string camcfg = BuildCamcfgExText(texts[1], texts[0]);
    set.CamcfgEx = CCamcfgExParam(camcfg);
    if (set.PoInfo.GetCount() > 8 || set.CamInfo.GetCount() > 8 || set.CamcfgEx.GetCount() > 8)
        std::abort();

    Exercise(set.PoInfo);
    Exercise(set.CamInfo);
    Exercise(set.CamcfgEx);
    Exercise(set.NCamInfo);
    for (int32_t part = 0; part < 5; ++part)
        (void)set.GetHeadIdText(1, part);

    const std::vector<std::string> values(set.CamInfo.GetParamList().size(), "1");
    const std::string ncam = BuildNCamInfoText(texts[1], values, values, {texts[2]});
    const CNCamInfoParam built(ncam);
    Exercise(built);

    std::vector<CamInfoSet> found;
    (void)FindSetsByCamHead({set}, 1, "N1W1", found);
    (void)FindSetsByNCamHead({set}, 1, "G1R4", found);
    return 0;
}
