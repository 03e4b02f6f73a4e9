#include "camera/docs/CBZ5Doc.h"

#include "camera/docs/CameraDocClasses.h"
#include "camera/docs/CameraDocHost.h"
#include "camera/docs/CameraDocSource.h"
#include "platform/win/Format.h"

namespace {

const bool registered = RegisterCameraDocClass(CBZ5Doc::kClassName, [] { return std::make_shared<CBZ5Doc>(); });

// Head kinds of the camera-table entry.
constexpr int32_t kHeadN1W1 = 2;
constexpr int32_t kHeadN2W2 = 3;
constexpr int32_t kHeadG1R4 = 4;
constexpr const char* kHalfModeRate = "1000";
constexpr const char* kHalfSize = "640x416";
constexpr const char* kOriginalSize = "640x210";

} // namespace

bool CBZ5Doc::IsModeN1W1() const { return TableEntry().IsBz5() && TableEntry().Kind == kHeadN1W1; }
bool CBZ5Doc::IsModeN2W2() const { return TableEntry().IsBz5() && TableEntry().Kind == kHeadN2W2; }
bool CBZ5Doc::IsModeG1R4() const { return TableEntry().IsBz5() && TableEntry().Kind == kHeadG1R4; }

bool CBZ5Doc::HasHalfModeSetting()
{
    if (!IsModeN1W1() || win::ParseLeadingInt(TableEntry().HeadId) <= 9999)
        return false;
    const std::string readout = GetRecHalfModeText();
    return !readout.empty() && readout != "---";
}

bool CBZ5Doc::IsHalfModeRate(const std::string& rate)
{
    return rate == kHalfModeRate && HasHalfModeSetting();
}

std::string CBZ5Doc::HalfModeSize(const std::string& readout) const
{
    return readout == "HALF" ? kHalfSize : kOriginalSize;
}

std::string CBZ5Doc::GetRecFrameSizeStr()
{
    if (IsHalfModeRate(GetRecFrameRateStr()))
        return HalfModeSize(GetRecHalfModeText());
    return CSarnV5Doc::GetRecFrameSizeStr();
}

std::string CBZ5Doc::GetPlayFrameSizeStr()
{
    if (IsHalfModeRate(GetPlayFrameRateStr()))
        return HalfModeSize(GetPlayHalfModeText());
    return CSarnV5Doc::GetPlayFrameSizeStr();
}

int CBZ5Doc::SetRecFrameSizeStr(const std::string& text)
{
    if (!Host().IsNameUsedByOtherCamera(*this, GetCameraHead()))
        return CSarnV5Doc::SetRecFrameSizeStr(text);
    if (IsHalfModeRate(GetRecFrameRateStr()))
        return SetRecHalfMode(text == kHalfSize ? "HALF" : "ORIGINAL");
    return 1;
}

void CBZ5Doc::GetFrameSizeUnits(int32_t& width, int32_t& height) const
{
    if (IsModeG1R4()) {
        width = 64;
        height = 32;
    } else if (IsModeN1W1()) {
        width = 32;
        height = 16;
    }
}

int32_t CBZ5Doc::GetZoomFactor() const
{
    if (!IsModeN1W1() || TableEntry().HeadId.empty())
        return 1;
    const long long number = win::ParseLeadingInt(TableEntry().HeadId);
    return number >= 10000 ? 56 : number > 5999 ? 14 : 1;
}

void CBZ5Doc::SetEstMode(const std::string& text)
{
    if (!GetRememberedEstMode().empty() && (text == "OFF" || text == "---"))
        return;
    const std::string mode = text == "EST1" || text == "EST2" ? text : "EST1";
    RememberEstMode(mode);
    const std::string type = GetDevType();
    const std::string head = GetCameraHead();
    for (const std::shared_ptr<CDevCtlDoc>& doc : CameraDocs().DocsOfKind(GetDocType())) {
        if (doc.get() == this || doc->GetDevType() != type || doc->GetCameraHead() != head)
            continue;
        doc->RememberEstMode(mode);
        Host().NotifyParamChanged(*doc);
    }
}
