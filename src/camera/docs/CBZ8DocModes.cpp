#include "camera/docs/CBZ8Doc.h"

#include "camera/docs/Bz8CalcQuery.h"
#include "camparam/BZ8ExParam.h"
#include "camparam/CIFSZDataManeger.h"
#include "camparam/ThreeWordParams.h"
#include "foundation/StringSplit.h"
#include "platform/win/StringTable.h"
#include "strings/StringIds.h"

#include <cstdlib>

// The BZ8 document's interlocked modes, time source, trigger input and the
// choice lists of its own settings.

namespace {

constexpr int32_t kTrigIF = 1105;

const BZ8ExParam& Resolved(BZ8ExCtrl& ctrl)
{
    ctrl.Resolve();
    return ctrl.GetEdited();
}

std::string Loaded(uint32_t id) { return win::LoadStringText(id); }

int Fill(std::vector<std::string>& list, bool offered, std::initializer_list<const char*> words)
{
    if (!offered)
        return 0;
    list.insert(list.end(), words.begin(), words.end());
    return 1;
}

bool Offered(const std::string& text) { return !text.empty(); }

} // namespace

bool CBZ8Doc::GetExtModeFlagA()
{
    BZ8ExCtrl ctrl(CalcQuery());
    return Resolved(ctrl).IsFrameStraddlingOn();
}

bool CBZ8Doc::GetExtModeFlagB()
{
    BZ8ExCtrl ctrl(CalcQuery());
    return Resolved(ctrl).IsTriggerResetOn();
}

bool CBZ8Doc::TestExtModeFlagA(bool variableRateOn)
{
    BZ8ExCtrl ctrl(CalcQuery());
    ctrl.GetCurrent().SetVariableFrameRate(variableRateOn ? "ON" : "OFF");
    return Resolved(ctrl).IsFrameStraddlingOn();
}

int CBZ8Doc::SetRecTrigReset(const std::string& text)
{
    if (!IsConnected())
        return 0;
    const std::string word = TrimText(text);
    if (word != "ON" && word != "OFF")
        return 0;
    return FamilySetIfChanged(2076, word);
}

// ---- time source ----

std::string CBZ8Doc::GetTimeSourceText()
{
    if (!IsConnected())
        return CDevCtlDoc::GetTimeSourceText();
    return IsSetting929On() ? Loaded(camparam::IDS_TIME_TRIGGER_RESET) : CSarnV5Doc::GetTimeSourceText();
}

int CBZ8Doc::SetTimeSourceFromDisplay(const std::string& text)
{
    if (text == Loaded(camparam::IDS_TIME_TRIGGER_RESET)) {
        SetRecTrigReset("ON");
        SetIrigMode("OFF");
        return SetSyncSourceByFlag("0");
    }
    SetRecTrigReset("OFF");
    return CSarnV5Doc::SetTimeSourceFromDisplay(text);
}

// ---- trigger interface ----

std::string CBZ8Doc::GetTrigIFSetting() { return GetParamText(kTrigIF); }

int CBZ8Doc::SetTrigIFParts(const std::string& input, const std::string& polarity1, const std::string& polarity2)
{
    if (!IsConnected())
        return 0;
    CTrigIFParam record(TrimText(GetTrigIFSetting()));
    if (!input.empty())
        record.SetInput(input);
    if (!polarity1.empty())
        record.SetPolarity1(polarity1);
    if (!polarity2.empty())
        record.SetPolarity2(polarity2);
    const std::string text = record.ToString();
    return text.empty() ? 0 : FamilySetIfChanged(kTrigIF, text);
}

int CBZ8Doc::SetTriggerInput(const std::string& text)
{
    const std::string word = TrimText(text);
    if (word != "TRIG1" && word != "TRIG2")
        return 0;
    return SetTrigIFParts(word, std::string(), std::string());
}

// ---- choice lists ----

int CBZ8Doc::GetPivChoices(std::vector<std::string>& list)
{
    return Fill(list, IsConnected() && Offered(GetRecPivText()), {"ON", "OFF"});
}

int CBZ8Doc::GetImageSelChoices(std::vector<std::string>& list)
{
    return Fill(list, IsConnected() && Offered(GetRecImageSelText()), {"ANY", "1st", "2nd"});
}

int CBZ8Doc::GetExposureChoices(std::vector<std::string>& list)
{
    return Fill(list, IsConnected() && Offered(GetRecExposureText()), {"200ns", "500ns", "1us", "NORMAL"});
}

int CBZ8Doc::GetSyncChoices(std::vector<std::string>& list)
{
    return Fill(list, IsConnected() && Offered(GetRecSyncText()), {"LINE", "CLK"});
}

int CBZ8Doc::GetTriggerInputList(std::vector<std::string>& list)
{
    return Fill(list, IsConnected(), {"TRIG1", "TRIG2", "ANY", "BOTH"});
}

int CBZ8Doc::GetTimeSourceChoices(std::vector<std::string>& list)
{
    if (!CSarnV5Doc::GetTimeSourceChoices(list))
        return 0;
    list.push_back(Loaded(camparam::IDS_TIME_TRIGGER_RESET));
    return 1;
}

int CBZ8Doc::AddSyncMenuItems(std::vector<std::string>& list)
{
    const int answer = CSarnV5Doc::AddSyncMenuItems(list);
    list.push_back(Loaded(camparam::IDS_SYNC_AEST));
    return answer;
}

// ---- the size table ----

std::unique_ptr<CIFSZDataManeger> CBZ8Doc::CreateSizeTable(bool skipFirst)
{
    BZ8ExCtrl ctrl(CalcQuery());
    const BZ8ExParam& modes = Resolved(ctrl);
    if (modes.IsTriggerResetOn()) {
        auto table = std::make_unique<CIFSZDataManager4TrigSync>();
        table->SetBitDepth(static_cast<int32_t>(std::strtol(GetRecBitDepthText().c_str(), nullptr, 10)));
        table->SetModeText(GetCamParam1653Text());
        return FilledSizeTable(std::move(table), skipFirst);
    }
    if (modes.IsFrameStraddlingOn())
        return FilledSizeTable(std::make_unique<CIFSZDataManager4PIV>(), skipFirst);
    return CSarnV5Doc::CreateSizeTable(skipFirst);
}
