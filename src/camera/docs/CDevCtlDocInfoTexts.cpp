#include "camera/docs/CDevCtlDoc.h"

#include "camera/docs/CameraWordHelpers.h"
#include "camparam/ImageTriggerParam.h"
#include "camparam/VeltranoKtTbl.h"
#include "foundation/CameraModelNames.h"
#include "foundation/StringSplit.h"
#include "platform/win/Format.h"
#include "platform/win/StringTable.h"
#include "strings/StringIds.h"

#include <algorithm>
#include <cstdio>

// Names, table keys, orientation and image-size texts of the camera, its
// play speeds, partition and factor choices, the one-shot record and the
// image trigger as the base answers them.

namespace {

std::string LoadedText(uint32_t id)
{
    std::string text;
    win::LoadStringText(id, text);
    return text;
}

// "%dx%d" with both sides at least 1, else 640x480.
void ParseSize(const std::string& text, int32_t& width, int32_t& height)
{
    int w = 0;
    int h = 0;
    if (std::sscanf(text.c_str(), "%dx%d", &w, &h) != 2 || w < 1 || h < 1) {
        w = 640;
        h = 480;
    }
    width = w;
    height = h;
}

constexpr const char* kPlayRates =
    "-1920/1,-960/1,-480/1,-240/1,-120/1,-60/1,-30/1,-15/1,-15/2,-15/4,-15/8,-1/1,"
    "1/1,15/8,15/4,15/2,15/1,30/1,60/1,120/1,240/1,480/1,960/1,1920/1";

} // namespace

std::string CDevCtlDoc::GetNicknameNumberText()
{
    const std::string head = GetHeadNumberText();
    if (head.empty() || head == "---")
        return GetNickname();
    return GetNickname() + "-" + head;
}

std::string CDevCtlDoc::GetModelNameText()
{
    return GetCidText() + "," + GetHeadNumberText();
}

std::string CDevCtlDoc::GetTableEntryText()
{
    return KindToModeText(tableEntry_.Kind);
}

std::string CDevCtlDoc::GetRotationTextV3()
{
    if (!IsConnected())
        return "---";
    return win::FormatString("%d%s", static_cast<int>(displayRotation_), LoadedText(IDS_DEGREE_SUFFIX).c_str());
}

std::string CDevCtlDoc::GetOrientationText()
{
    if (!IsConnected())
        return "---";
    if (flipTopBottom && flipLeftRight)
        return LoadedText(IDS_ORIENTATION_ALL);
    if (flipTopBottom)
        return LoadedText(IDS_ORIENTATION_TOP_BOTTOM);
    if (flipLeftRight)
        return LoadedText(IDS_ORIENTATION_LEFT_RIGHT);
    return LoadedText(IDS_ORIENTATION_NONE);
}

int CDevCtlDoc::SetOrientationByName(const std::string& text)
{
    if (!IsConnected())
        return 0;
    const struct {
        uint32_t id;
        int topBottom;
        int leftRight;
    } names[] = {{IDS_ORIENTATION_NONE, 0, 0},
                 {IDS_ORIENTATION_ALL, 1, 1},
                 {IDS_ORIENTATION_TOP_BOTTOM, 1, 0},
                 {IDS_ORIENTATION_LEFT_RIGHT, 0, 1}};
    for (const auto& name : names) {
        if (text == LoadedText(name.id)) {
            SetFlipTopBottom(name.topBottom);
            SetFlipLeftRight(name.leftRight);
            break;
        }
    }
    return 1;
}

void CDevCtlDoc::GetRecImageSize(int flag, int32_t& width, int32_t& height)
{
    const std::string first = flag == 0 && !IsPlayDataUnavailable() ? GetPlayFrameSizeStr() : GetRecFrameSizeStr();
    ParseSize(first, width, height);
    int32_t thirdWidth = 0;
    int32_t thirdHeight = 0;
    ParseSize(GetRecFrameSizeStr3(), thirdWidth, thirdHeight);
    if (IsTableModelOver9999())
        height = std::min(height, thirdHeight);
    const int32_t angle = GetRotationAngle();
    if (angle == 90 || angle == 270)
        std::swap(width, height);
}

int CDevCtlDoc::GetPlayRateList(std::vector<std::string>& list)
{
    SplitCString(kPlayRates, ',', list, false);
    return 1;
}

void CDevCtlDoc::ApplyPlaySpeedIndex()
{
    playRate_.speedIndex = playRate_.pendingSpeedIndex;
    SetCameraPlayRateText(win::FormatString("%d", static_cast<int>(playRate_.speedIndex)));
}

bool CDevCtlDoc::IsImageTriggerOn()
{
    const ImageTriggerParam setting(GetImageTriggerText());
    return !setting.Level.empty() && setting.Switch != "OFF";
}

void CDevCtlDoc::TurnImageTriggerOff()
{
    if (!IsImageTriggerOn())
        return;
    ImageTriggerParam setting(GetImageTriggerText());
    setting.Switch = "OFF";
    SetImageTrigger(setting.ToString());
}

void CDevCtlDoc::SetCompositeFile(const std::string& text)
{
    tableEntry_.ImagePath = text;
}

std::string CDevCtlDoc::GetCaptionText()
{
    return GetTitle() + GetCameraDisplayName();
}

std::string CDevCtlDoc::GetModelDisplayName()
{
    std::string name;
    GetCameraModelDisplayName(GetDevType(), name);
    return name;
}

std::string CDevCtlDoc::GetCameraModelText()
{
    std::string name = GetModelDisplayName();
    if (GetRecParam2057() != 0)
        name += "(I.I.)";
    return name;
}

std::string CDevCtlDoc::GetTableKeyText()
{
    const std::string type = TrimText(GetDevType());
    const std::string cid = TrimText(GetCameraHead());
    CVeltranoKtTbl table;
    const std::string path = host_->CameraTablePath();
    if (!path.empty() && table.Load(path)) {
        for (const CVeltranoKttblParam& entry : table) {
            if (TrimText(entry.DevType) == type && TrimText(entry.Cid) == cid)
                return entry.Nickname;
        }
    }
    return GetDevTypeCopy() + ZeroPadded4(cid);
}

int32_t CDevCtlDoc::FindFactorIndex(int32_t factor)
{
    std::vector<std::string> factors;
    if (!GetFactorList(factors))
        return -1;
    const std::string wanted = win::FormatString("x%d", static_cast<int>(factor));
    const auto it = std::find(factors.begin(), factors.end(), wanted);
    return it == factors.end() ? -1 : static_cast<int32_t>(it - factors.begin());
}

std::string CDevCtlDoc::GetPartitionChoiceText(int32_t count)
{
    std::vector<std::string> partitions;
    if (!GetKind30List(partitions))
        return {};
    if (GetCamParam1137().IsCustom())
        return "CUSTOM";
    for (const std::string& entry : partitions) {
        const int32_t segments = PartitionSegmentCount(entry);
        if (segments > 0 && segments == count)
            return entry;
    }
    return {};
}

int CDevCtlDoc::FillOneShotParam()
{
    if (!IsConnected())
        return 0;
    oneShot_.CameraName = GetCameraDisplayName();
    oneShot_.ParamText = GetParam1083Text();
    oneShot_.RecModeText = GetRecMethod();
    oneShot_.FurtherText = GetRecBlockCount();
    oneShot_.TriggerText = GetRecTrigger();
    oneShot_.Number = GetRecTriggerFrame();
    return oneShot_.Number;
}

void CDevCtlDoc::GetDAzeValueA(std::vector<int32_t>& list)
{
    list.clear();
    if (!IsConnected() || host_->IsSegmentLocked()) {
        list = {0, 1};
        return;
    }
    if (GetSegmentCount() <= 1 || !IsReadyIdle())
        list.push_back(0);
    if (IsWait() || GetCapabilityFlag() == 0)
        list.push_back(1);
}
