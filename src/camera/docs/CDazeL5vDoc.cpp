#include "camera/docs/CDazeModels.h"

#include "app/VersionGates.h"
#include "camera/docs/CameraDocHost.h"
#include "camera/docs/CameraDocSource.h"
#include "platform/win/Format.h"

// The L5v's readout at 1000 fps: on a head that another document of the
// camera also uses (N1W1 heads numbered above 9999), the size is not set
// but chosen by the readout, "HALF" giving 640x416 and "ORIGINAL" 640x210.

namespace {

constexpr int32_t kRecHalfParam = 2121;
constexpr int32_t kPlayHalfParam = 3121;
constexpr const char* kHalfModeRate = "1000";
constexpr const char* kHalfSize = "640x416";
constexpr const char* kOriginalSize = "640x210";
constexpr const char* kSplitDisplayVersion = "1.0.10.26";

const char* SizeOfReadout(const std::string& readout) { return readout == "HALF" ? kHalfSize : kOriginalSize; }
const char* ReadoutOfSize(const std::string& size) { return size == kHalfSize ? "HALF" : "ORIGINAL"; }

} // namespace

std::string CL5vCamDoc::GetRecHalfModeText() { return FamilyText(kRecHalfParam, "---"); }
std::string CL5vCamDoc::GetPlayHalfModeText() { return FamilyText(kPlayHalfParam, "---"); }
int CL5vCamDoc::SetRecHalfMode(const std::string& readout) { return FamilySetIfChanged(kRecHalfParam, readout); }

bool CL5vCamDoc::IsFastModeActive()
{
    if (!IsModelClass18())
        return false;
    const std::string readout = GetRecHalfModeText();
    return !readout.empty() && readout != "---";
}

bool CL5vCamDoc::SharesHead() { return Host().IsNameUsedByOtherCamera(*this, GetCameraHead()); }

std::string CL5vCamDoc::GetRecFrameSizeStr()
{
    if (IsFastModeActive() && GetRecFrameRateStr() == kHalfModeRate)
        return SizeOfReadout(GetRecHalfModeText());
    return CLCamModelDoc::GetRecFrameSizeStr();
}

std::string CL5vCamDoc::GetPlayFrameSizeStr()
{
    if (IsFastModeActive() && GetPlayFrameRateStr() == kHalfModeRate)
        return SizeOfReadout(GetPlayHalfModeText());
    return CLCamModelDoc::GetPlayFrameSizeStr();
}

int CL5vCamDoc::SetRecFrameSizeStr(const std::string& size)
{
    if (!SharesHead())
        return CLCamModelDoc::SetRecFrameSizeStr(size);
    if (IsFastModeActive() && GetRecFrameRateStr() == kHalfModeRate)
        return SetRecHalfMode(ReadoutOfSize(size));
    return 1;
}

int CL5vCamDoc::SetRecRateAndSizePair(const std::string& rate, const std::string& size)
{
    const int result = CLCamModelDoc::SetRecRateAndSizePair(rate, size);
    if (IsFastModeActive() && rate == kHalfModeRate)
        return SetRecHalfMode(ReadoutOfSize(size));
    return result;
}

bool CL5vCamDoc::GetFrameSizeList(int kind, std::vector<std::string>& list, int32_t rate, const std::string& size,
                                  bool flag)
{
    if (kind != 1 || !SharesHead())
        return CLCamModelDoc::GetFrameSizeList(kind, list, rate, size, flag);
    if (IsFastModeActive() && rate == 1000) {
        list.push_back(kOriginalSize);
        list.push_back(kHalfSize);
    } else if (IsActive() != 0) {
        list.push_back(size);
    }
    return true;
}

int CL5vCamDoc::GetBitDepthList(std::vector<std::string>& list)
{
    if (!IsConnected())
        return 0;
    list.push_back("8bit");
    list.push_back("10bit");
    return 1;
}

void CL5vCamDoc::OnConnectedHook()
{
    if (IsConnected() && IsVersionAtLeast(GetSdkVersionText(), kSplitDisplayVersion))
        splitDisplay_ = true;
}

void CL5vCamDoc::RememberEstMode(const std::string& text)
{
    const std::string mode = text == "EST2" ? std::string("EST1") : text;
    if (!GetRememberedEstMode().empty() && (mode == "OFF" || mode == "---"))
        return;
    KeepEstMode(mode);
    const std::string type = GetDevType();
    const std::string head = GetCameraHead();
    for (const int32_t kind : {15, 16, 17}) {
        for (const std::shared_ptr<CDevCtlDoc>& doc : CameraDocs().DocsOfKind(kind)) {
            auto* daze = dynamic_cast<CLCamBaseDoc*>(doc.get());
            if (daze == nullptr || daze == this || daze->GetDevType() != type || daze->GetCameraHead() != head)
                continue;
            daze->KeepEstMode(mode);
            Host().NotifyParamChanged(*daze);
        }
    }
}

void CL5vCamDoc::WritePortNumber()
{
    // An empty text or one that is not a number reads as 0.
    SetCamParam1805(std::to_string(win::ParseLeadingInt(TableEntry().PortText)));
}

int CL5vCamDoc::SaveStart()
{
    WritePortNumber();
    return CLCamModelDoc::SaveStart();
}

int CL5vCamDoc::FCSaveStart()
{
    WritePortNumber();
    return CLCamModelDoc::FCSaveStart();
}
