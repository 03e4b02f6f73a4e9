#include "camera/docs/CDevCtlDoc.h"

#include "platform/win/Format.h"

#include <sstream>
#include <utility>

// The option lists by setting kind, and the image orientation: the camera's
// live (2072) and play (3072) orientation texts, the root document's flips
// and rotation, and the display rotation.

namespace {

constexpr int32_t kLiveOrientationParam = 2072;
constexpr int32_t kPlayOrientationParam = 3072;

using ListOperation = int (CDevCtlDoc::*)(std::vector<std::string>&);

struct KindList {
    int32_t kind;
    ListOperation list;
};

// Kinds 7, 13, 16, 23, 26 to 28, 33 and 37 have no list.
constexpr KindList kKindLists[] = {
    {2, &CDevCtlDoc::GetRecFrameRateList},            {3, &CDevCtlDoc::GetKind3List},
    {4, &CDevCtlDoc::GetRecFrameSizeList},            {5, &CDevCtlDoc::GetKind5List},
    {6, &CDevCtlDoc::GetShutterList},                 {8, &CDevCtlDoc::GetWhiteBalanceList},
    {9, &CDevCtlDoc::GetKneeList},                    {18, &CDevCtlDoc::GetKneeList},
    {10, &CDevCtlDoc::GetGainList},                   {19, &CDevCtlDoc::GetGainList},
    {11, &CDevCtlDoc::GetGammaList},                  {20, &CDevCtlDoc::GetGammaList},
    {12, &CDevCtlDoc::GetPlayChromaList},             {21, &CDevCtlDoc::GetPlayChromaList},
    {14, &CDevCtlDoc::GetEnhanceList},                {22, &CDevCtlDoc::GetEnhanceList},
    {15, &CDevCtlDoc::GetTriggerList},                {17, &CDevCtlDoc::GetPlayWhiteBalanceList},
    {24, &CDevCtlDoc::GetLowLightList},               {25, &CDevCtlDoc::GetKind25List},
    {29, &CDevCtlDoc::GetKind29List},                 {159, &CDevCtlDoc::GetKind29List},
    {30, &CDevCtlDoc::GetKind30List},                 {31, &CDevCtlDoc::GetKind31List},
    {32, &CDevCtlDoc::GetNumberList},                 {34, &CDevCtlDoc::GetKind34List},
    {35, &CDevCtlDoc::AddSyncMenuItems},              {36, &CDevCtlDoc::AddSyncMenuItems},
    {86, &CDevCtlDoc::AddSyncMenuItems},              {38, &CDevCtlDoc::GetKind38List},
    {39, &CDevCtlDoc::GetKind39List},                 {40, &CDevCtlDoc::GetKind40List},
    {41, &CDevCtlDoc::GetKind41List},                 {42, &CDevCtlDoc::GetKind42List},
    {56, &CDevCtlDoc::GetKind56List},                 {57, &CDevCtlDoc::GetKind57List},
    {59, &CDevCtlDoc::GetKind59List},                 {60, &CDevCtlDoc::GetKind59List},
    {61, &CDevCtlDoc::GetKind61List},                 {62, &CDevCtlDoc::GetKind61List},
    {63, &CDevCtlDoc::GetAeModeList},                 {65, &CDevCtlDoc::GetAeAreaList},
    {71, &CDevCtlDoc::GetKind71List},                 {74, &CDevCtlDoc::GetKind74List},
    {75, &CDevCtlDoc::GetKind75List},                 {76, &CDevCtlDoc::GetKind76List},
    {77, &CDevCtlDoc::GetKind77List},                 {78, &CDevCtlDoc::GetKind77List},
    {79, &CDevCtlDoc::GetKind79List},                 {80, &CDevCtlDoc::GetKind80List},
    {81, &CDevCtlDoc::GetKind81List},                 {82, &CDevCtlDoc::GetKind82List},
    {83, &CDevCtlDoc::GetKind83List},                 {84, &CDevCtlDoc::GetKind84List},
    {85, &CDevCtlDoc::GetKind84List},                 {88, &CDevCtlDoc::GetTimeSourceChoices},
    {89, &CDevCtlDoc::GetKind89List},                 {99, &CDevCtlDoc::GetKind99List},
    {104, &CDevCtlDoc::GetKind104List},               {106, &CDevCtlDoc::GetKind106List},
    {107, &CDevCtlDoc::GetKind107List},               {108, &CDevCtlDoc::GetKind108List},
    {109, &CDevCtlDoc::GetKind109List},               {112, &CDevCtlDoc::GetKind112List},
    {119, &CDevCtlDoc::GetKind119List},               {121, &CDevCtlDoc::GetKind121List},
    {123, &CDevCtlDoc::GetKind123List},               {124, &CDevCtlDoc::GetKind124List},
    {128, &CDevCtlDoc::GetKind128List},               {129, &CDevCtlDoc::GetKind129List},
    {130, &CDevCtlDoc::CheckRememberedImageTrigger},  {132, &CDevCtlDoc::GetKind132List},
    {134, &CDevCtlDoc::GetKind134List},               {136, &CDevCtlDoc::GetKind136List},
    {137, &CDevCtlDoc::GetKind136List},               {140, &CDevCtlDoc::GetRotationOptions},
    {146, &CDevCtlDoc::GetKind146List},               {149, &CDevCtlDoc::GetKind149List},
    {150, &CDevCtlDoc::GetKind150List},               {151, &CDevCtlDoc::GetKind151List},
    {152, &CDevCtlDoc::GetKind152List},               {158, &CDevCtlDoc::GetKind152List},
    {154, &CDevCtlDoc::GetKind154List},               {160, &CDevCtlDoc::GetKind160List},
    {164, &CDevCtlDoc::GetKind164List},
};

// A quarter turn reads the other way round when the image is mirrored once.
int32_t MirroredRotation(int32_t rotation, bool flipTopBottom, bool flipLeftRight)
{
    if (flipTopBottom != flipLeftRight) {
        if (rotation == 90)
            return 270;
        if (rotation == 270)
            return 90;
    }
    return rotation;
}

} // namespace

int CDevCtlDoc::GetOptionList(int32_t kind, std::vector<std::string>& list)
{
    for (const KindList& entry : kKindLists) {
        if (entry.kind != kind)
            continue;
        const int result = (this->*entry.list)(list);
        return kind <= 30 ? 1 : result;
    }
    return 0;
}

int CDevCtlDoc::GetOptionListIfKind30(int32_t kind, std::vector<std::string>& list)
{
    if (kind != 30)
        return 0;
    GetFactorList(list);
    return 1;
}

int32_t CDevCtlDoc::GetRotationAngle()
{
    return IsConnected() ? displayRotation_ : 0;
}

int CDevCtlDoc::SetRotationAngle(int32_t degrees)
{
    if (!IsConnected() || degrees == displayRotation_)
        return 0;
    displayRotation_ = static_cast<int16_t>(degrees);
    Views().UpdateAllViews();
    return 1;
}

int CDevCtlDoc::SetRotationAngleText(const std::string& text)
{
    return SetRotationAngle(static_cast<int16_t>(win::ParseLeadingInt(text)));
}

std::string CDevCtlDoc::FormatOrientationText(int32_t rotation, bool flipTopBottom, bool flipLeftRight)
{
    const char* flips = flipTopBottom && flipLeftRight ? "B" : flipTopBottom ? "V" : flipLeftRight ? "H" : "N";
    return win::FormatString("%d %s", static_cast<int>(rotation), flips);
}

bool CDevCtlDoc::ParseOrientationText(const std::string& text, int32_t& rotation, bool& flipTopBottom,
                                      bool& flipLeftRight)
{
    rotation = 0;
    flipTopBottom = false;
    flipLeftRight = false;
    std::istringstream pieces(text);
    std::string angle;
    std::string flips;
    if (!(pieces >> angle >> flips))
        return false;
    rotation = static_cast<int32_t>(win::ParseLeadingInt(angle));
    flipTopBottom = flips == "B" || flips == "V";
    flipLeftRight = flips == "B" || flips == "H";
    return true;
}

std::string CDevCtlDoc::GetLiveOrientationText()
{
    return IsConnected() ? GetParamText(kLiveOrientationParam) : std::string();
}

std::string CDevCtlDoc::GetPlayOrientationText()
{
    return IsConnected() ? GetParamText(kPlayOrientationParam) : std::string();
}

bool CDevCtlDoc::GetLiveOrientation(int32_t& rotation, bool& flipTopBottom, bool& flipLeftRight)
{
    return ParseOrientationText(GetLiveOrientationText(), rotation, flipTopBottom, flipLeftRight);
}

bool CDevCtlDoc::GetPlayOrientation(int32_t& rotation, bool& flipTopBottom, bool& flipLeftRight)
{
    return ParseOrientationText(GetPlayOrientationText(), rotation, flipTopBottom, flipLeftRight);
}

int CDevCtlDoc::SetLiveOrientationText(const std::string& text)
{
    if (!IsConnected())
        return 0;
    const std::string current = GetLiveOrientationText();
    if (current.empty())
        return 0;
    if (current == text)
        return 1;
    return SetParamText(kLiveOrientationParam, text);
}

int CDevCtlDoc::SetPlayOrientationText(const std::string& text)
{
    if (!IsConnected())
        return 0;
    const std::string current = GetPlayOrientationText();
    if (current.empty())
        return 0;
    if (current == text)
        return 1;
    return SetParamText(kPlayOrientationParam, text);
}

int CDevCtlDoc::SendImageOrientation(int32_t rotation, bool flipTopBottom, bool flipLeftRight)
{
    return SetLiveOrientationText(FormatOrientationText(rotation, flipTopBottom, flipLeftRight));
}

int CDevCtlDoc::SendPlayImageOrientation(int32_t rotation, bool flipTopBottom, bool flipLeftRight)
{
    return SetPlayOrientationText(FormatOrientationText(rotation, flipTopBottom, flipLeftRight));
}

int CDevCtlDoc::ApplyImageOrientation()
{
    if (IsWait())
        return 1;
    int32_t rotation = 0;
    int32_t live = 0;
    bool topBottom = false;
    bool leftRight = false;
    if (GetLiveOrientation(live, topBottom, leftRight)) {
        SetFlipTopBottom(topBottom ? 1 : 0);
        SetFlipLeftRight(leftRight ? 1 : 0);
        rotation = live;
    }
    int32_t play = 0;
    if (!IsPlayDataUnavailable() && (IsReady() || IsPlay() || IsLoop()) &&
        GetPlayOrientation(play, topBottom, leftRight)) {
        SetFlipTopBottom(topBottom ? 1 : 0);
        SetFlipLeftRight(leftRight ? 1 : 0);
        rotation = play;
    }
    SetRotation(static_cast<uint16_t>(rotation));
    return SetRotationAngle(MirroredRotation(rotation, flipTopBottom != 0, flipLeftRight != 0));
}
