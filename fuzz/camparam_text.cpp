// Camera parameter texts come from camera replies and parameter files: read
// any bytes with every value parser, write the values back, and check that
// the texts the program writes read back to the same value.

#include "camparam/CAESettingParam.h"
#include "camparam/CChpSelParam.h"
#include "camparam/CIFSZDataManeger.h"
#include "camparam/CIFSZWParam.h"
#include "camparam/CustomImageParams.h"
#include "camparam/DispModeList.h"
#include "camparam/ImageTriggerParam.h"
#include "camparam/LutParams.h"
#include "camparam/ModeValueParams.h"
#include "camparam/NumericSettingParams.h"
#include "camparam/ParamTextHelpers.h"
#include "camparam/RecParamTexts.h"
#include "camparam/SettingWords.h"
#include "camparam/ShutterValueTable.h"
#include "camparam/StorageUnitRecords.h"
#include "camparam/ThreeWordParams.h"
#include "camparam/ValueListParams.h"
#include "foundation/StringSplit.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

void Check(bool condition)
{
    if (!condition)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // Camera replies and profile values are C strings: they end at a zero byte.
    std::string text(reinterpret_cast<const char*>(data), size);
    text.resize(text.find('\0') == std::string::npos ? text.size() : text.find('\0'));

    CLiveSettingParam live;
    live.Parse(text);
    const std::string liveText = live.ToString();
    CLiveSettingParam liveAgain(liveText);
    Check(liveAgain.ToString() == liveText);
    (void)CVideoSettingParam(text).ToString();
    (void)CDispModeParam(text).ToString();
    (void)CSegFree(text);
    (void)CSBKorCopyFrm(text);

    (void)CESTParam(text).ToString();
    (void)CTrigIFParam(text).ToString();
    (void)CDIOParam(text).ToString();
    PZImgTrgParam trigger(text);
    (void)trigger.GetLevelCode();
    (void)trigger.ToString();
    (void)ModeValueParam(text).ToString();
    (void)GSensorPrm(text).ToString();

    CIFSZWParam windows(text);
    uint32_t field = 0;
    (void)windows.GetHeight(field, 3);
    const CIFSZWParam2 windows2(text);
    const std::string windowsText = windows2.ToString();
    if (!windows2.Windows.empty())
        Check(CIFSZWParam2(windowsText).IsSame(windows2));
    (void)CCustomDresParam(text).ToString();
    (void)CItCustomParam(text).ToString();
    (void)CPhotAreaParam(text).ToString();
    std::vector<CDispModeLstParam> modes;
    ParseDispModeList(text, modes);
    (void)DispModeListText(modes);

    (void)CAESettingParam(text).ToString();
    (void)CCustomLutParam(text).ToString();
    (void)CLutDataTable(text).ToString();
    const CChpSelParam chips(text);
    if (chips.IsValid())
        Check(CChpSelParam(chips.ToString()).IsSame(chips));

    CustomValueList custom(text);
    (void)custom.ToString();
    IntTripleListParam triples(text);
    triples.Insert(1, 1, 2, 3);
    (void)triples.ToString();
    (void)IntPairListParam(text).ToString();
    SaveRangeParam range;
    if (range.Parse(text))
        Check(SaveRangeParam(range.ToString()) == range);
    (void)ThreeIntParam(text);

    (void)CSBKorInfo(text);
    (void)CSBKorComm(text);
    (void)CBlkInfo(text);

    ShutterValueTable shutters;
    shutters.Parse(text, 1000, 1000000);
    shutters.Index = 1;
    (void)shutters.GetValueText();

    // A camera's size table: comma-separated entries, filtered per mode.
    std::vector<std::string> items;
    SplitCString(text, ',', items, false);
    CIFSZDataManager4PIV piv(items.size() % 2 == 0);
    CIFSZDataManager4TrigSync trigSync;
    trigSync.SetBitDepth(static_cast<int32_t>(items.size() % 14));
    for (const std::string& item : items) {
        const CIFSZData entry(item);
        if (entry.IsParsed()) {
            piv.Add(entry, false);
            trigSync.Add(entry, true);
        }
    }
    std::vector<std::string> lists;
    piv.GetRateTexts(lists, true);
    trigSync.GetAllSizeTexts(lists);
    (void)piv.FindNearest(text, text, true);
    (void)trigSync.FindNearest("1000", "640x480", false);

    int32_t a = 0, b = 0, c = 0;
    ScanThreeInts(text, a, b, c);
    (void)RatioText(ParseRatioText(text));
    (void)FrameBytesFromSizeText(text, 12);
    (void)CompareVersionText(text, "1.08");
    (void)ParseHundredths(text);
    (void)OutputSignalCode(text);
    (void)NormalizeMultiModeText(text);
    return 0;
}
