// The input/output signal settings of all SDK cameras: one record written
// to every camera, section by section, and the record the cameras share.

#include "camera/bar/CameraIoSignals.h"

#include "camera/bar/CameraDocLists.h"

#include "camera/docs/CDevCtlDoc.h"
#include "camparam/CSameDataCheck.h"
#include "camparam/IoParam.h"
#include "camparam/NumberConvert.h"
#include "platform/win/Format.h"
#include "platform/win/StringTable.h"
#include "strings/StringIds.h"

#include <cstdlib>
#include <set>

namespace {

using DocList = CameraDocList;

bool IsDash(const std::string& text) { return text == "---"; }
bool IsGiven(const std::string& text) { return !text.empty() && !IsDash(text); }
bool IsReadyOrView(CDevCtlDoc& doc) { return doc.IsReady() || doc.IsView(); }

// The tenths a filter text in units ("1.5") is sent as ("15"). The tenth
// is truncated; the tiny allowance keeps "2.3" from reading 22.
std::string FilterTenths(const std::string& units)
{
    const double value = std::strtod(units.c_str(), nullptr);
    return win::FormatString("%d", static_cast<int>(value * 10.0 + 1e-6));
}

// ---- the sections of a record, one camera at a time

void ApplyPolarity(CDevCtlDoc& doc, const CIoParamVer3& record)
{
    if (record.Epo >= 0)
        doc.SetEpoPolarity(record.GetPolarityText());
}

// The trigger selection a camera can take: "ANY" and "BOTH" only on BZ8
// and PZ cameras, nothing for "---".
std::string TrigSelectionFor(CDevCtlDoc& doc, const CIoParamVer3& record)
{
    const std::string text = record.GetTrigInputText();
    if (IsDash(text))
        return {};
    if ((text == "ANY" || text == "BOTH") && !(doc.IsModel8Type() || doc.IsPzModel()))
        return {};
    return text;
}

void ApplyTrigIF(CDevCtlDoc& doc, const CIoParamVer3& record)
{
    if (record.TrigSel == -2)
        return;
    CTrigIFParam param;
    param.SetInput(TrigSelectionFor(doc, record));
    param.SetPolarity1(PolarityText(record.TrigJ1));
    param.SetPolarity2(PolarityText(record.TrigJ3));
    doc.SetTrigIFRecord(param);
}

std::string EstModeOf(const CIoParamVer3& record)
{
    const std::string mode = record.GetEstModeText();
    return IsDash(mode) ? std::string() : mode;
}

void ApplyEst(CDevCtlDoc& doc, const CIoParamVer3& record)
{
    if (record.EstSel == -2)
        return;
    CESTParam param;
    param.SetMode(EstModeOf(record));
    param.SetPolarity1(PolarityText(record.EstJ1));
    param.SetPolarity2(PolarityText(record.EstJ3));
    doc.SetEst(param);
}

void ApplyDio(CDevCtlDoc& doc, const CIoParamVer3& record)
{
    if (record.ArmCommand == -2)
        return;
    CDIOParam param;
    param.SetPolarity1(PolarityText(record.ArmCommand));
    param.SetPolarity2(PolarityText(record.ArmStatus));
    param.SetPolarity3(PolarityText(record.FaultStatus));
    doc.SetDio(param);
}

void ApplyFilters(CDevCtlDoc& doc, const CIoParamVer3& record)
{
    if (IsGiven(record.TriggerFilter))
        doc.SetTrigFilter(FilterTenths(record.TriggerFilter));
    if (IsGiven(record.EstFilter))
        doc.SetEstFilter(FilterTenths(record.EstFilter));
    if (IsGiven(record.Trigger2Filter))
        doc.SetTrigFilter2(record.TrigFilterSame != 0 ? "SAME" : "ON", FilterTenths(record.Trigger2Filter));
    if (IsGiven(record.Est2Filter))
        doc.SetEstFilter2(record.EstFilterSame != 0 ? "SAME" : "ON", FilterTenths(record.Est2Filter));
}

void ApplyTrigDetect(CDevCtlDoc& doc, const CIoParamVer3& record)
{
    if (IsGiven(record.TrigDetect))
        doc.SetTrigDetect(record.TrigDetect);
}

void ApplyTrigOut(CDevCtlDoc& doc, const CIoParamVer3& record)
{
    if (doc.GetCachedTrigOutEnable() == 0)
        return;
    const std::string mode = record.TrigOutMode == -2 ? std::string() : record.GetOnOffText();
    const bool hasMode = IsGiven(mode);
    const bool hasEdge = record.TrigOutPol == 1 || record.TrigOutPol == 2;
    const std::string edge = PolarityText(record.TrigOutPol);
    if (hasMode && hasEdge)
        doc.SetTrigOut(mode, edge);
    else if (hasMode)
        doc.SetTrigOutMode(mode);
    else if (hasEdge)
        doc.SetTrigOutEdge(edge);
}

// ---- folds

// v into f: the first value told is taken, a different one makes -1; -2
// tells nothing.
void Fold(int32_t& field, int32_t value)
{
    if (value == -2)
        return;
    if (field == -2)
        field = value;
    else if (value != field)
        field = -1;
}

// A text into a text field: the first given text is taken, a different
// one makes "---".
void FoldText(std::string& field, const std::string& text)
{
    if (!IsGiven(text))
        return;
    if (field.empty())
        field = text;
    else if (text != field)
        field = "---";
}

// A text into a coded field compared through its text form.
template <typename SetFromText, typename TextOf>
void FoldCoded(int32_t& field, const std::string& text, SetFromText set, TextOf textOf)
{
    if (!IsGiven(text))
        return;
    if (field == -2)
        set(text);
    else if (text != textOf())
        field = -1;
}

int32_t EstSelFromModeText(const std::string& text)
{
    if (text == "OFF")
        return 0;
    if (text == "EST1")
        return 2;
    if (text == "EST2")
        return 3;
    if (text == "SYNC1K")
        return 4;
    if (text == "PERIOD")
        return 5;
    return -1;
}

int32_t TenthsOf(const std::string& text) { return IsGiven(text) ? std::atoi(text.c_str()) : -2; }

std::string UnitsText(int32_t tenths)
{
    if (tenths == -2)
        return {};
    if (tenths == -1)
        return "---";
    return win::FormatString("%.1f", tenths / 10.0);
}

// The delay of a JCam camera in its unit, folded as tenths of it.
int32_t DelayTenths(const std::string& text)
{
    if (!IsGiven(text))
        return -2;
    // A value past 32 bits ("1e300") saturates instead of overflowing the cast.
    return camparam::TruncToInt32(std::strtod(text.c_str(), nullptr) * 10.0 + (text[0] == '-' ? -0.5 : 0.5));
}

// The common text of one sync value across the cameras.
struct SyncFold {
    std::string text;
    bool differs = false;
    void Add(const std::string& value)
    {
        if (!IsGiven(value) || differs)
            return;
        if (text.empty())
            text = value;
        else if (value != text) {
            text = "---";
            differs = true;
        }
    }
};

} // namespace

// ---- the appliers

namespace {

// The SDK documents, kind 9, kind 13, kinds 15-17, each camera once among
// those that pass.
template <typename Pass, typename Step>
void ForEachSdkCamera(const DocList& docs, Pass pass, Step step)
{
    CSameDataCheckStr cameras;
    for (CDevCtlDoc* doc : docs) {
        if (doc == nullptr || !pass(*doc) || !cameras.Add(doc->GetCameraHead(), doc->GetDevType()))
            continue;
        step(*doc);
    }
}

} // namespace

int32_t CameraIoSignals::SetIoParamAll(const CIoParamVer3& record)
{
    CameraDocList docs;
    docs_.GetDocsOfKind9(docs);
    docs_.GetDocsOfKind13(docs);
    docs_.GetDocsOfKind15to17(docs);
    ForEachSdkCamera(
        docs, [](CDevCtlDoc& doc) { return doc.IsConnected() && IsReadyOrView(doc); },
        [&](CDevCtlDoc& doc) {
            ApplyPolarity(doc, record);
            ApplyTrigIF(doc, record);
            ApplyEst(doc, record);
            ApplyDio(doc, record);
            ApplyFilters(doc, record);
            ApplyTrigDetect(doc, record);
            ApplyTrigOut(doc, record);
        });
    return 1;
}

namespace {

template <typename Step> void ForEachReadySdkCamera(const CameraDocLists& lists, bool dioKindsOnly, Step step)
{
    CameraDocList docs;
    lists.GetDocsOfKind9(docs);
    lists.GetDocsOfKind13(docs);
    if (!dioKindsOnly)
        lists.GetDocsOfKind15to17(docs);
    ForEachSdkCamera(docs, IsReadyOrView, step);
}

// The camera's record with the words the record gives; empty words keep
// the camera's.
template <typename Param> void TakeGivenPolarities(Param& param, int32_t j1, int32_t j3)
{
    if (const std::string text = PolarityText(j1); !text.empty())
        param.SetPolarity1(text);
    if (const std::string text = PolarityText(j3); !text.empty())
        param.SetPolarity2(text);
}

} // namespace

void CameraIoSignals::SetIoPolarityAll(const CIoParamVer3& record)
{
    ForEachReadySdkCamera(docs_, false, [&](CDevCtlDoc& doc) { ApplyPolarity(doc, record); });
}

void CameraIoSignals::SetIoTrigIFAll(const CIoParamVer3& record)
{
    if (record.TrigSel == -2)
        return;
    ForEachReadySdkCamera(docs_, false, [&](CDevCtlDoc& doc) {
        CTrigIFParam param = doc.GetTrigIF();
        param.SetInput(TrigSelectionFor(doc, record));
        TakeGivenPolarities(param, record.TrigJ1, record.TrigJ3);
        doc.SetTrigIFRecord(param);
    });
}

void CameraIoSignals::SetIoEstAll(const CIoParamVer3& record)
{
    ForEachReadySdkCamera(docs_, false, [&](CDevCtlDoc& doc) { ApplyEst(doc, record); });
}

void CameraIoSignals::SetIoEstModeAll(const CIoParamVer3& record, int32_t kind)
{
    ForEachReadySdkCamera(docs_, false, [&](CDevCtlDoc& doc) {
        std::string mode;
        switch (kind) {
        case 1:
            mode = "OFF";
            break;
        case 6:
            mode = "SYNC1K";
            break;
        case 7:
            mode = "PERIOD";
            break;
        case -1: {
            const std::string own = doc.GetRecEstMode();
            mode = own == "OFF" || own == "SYNC1K" || own == "PERIOD" ? own : record.GetEstModeText();
            break;
        }
        default:
            mode = record.GetEstModeText();
            break;
        }
        if (IsDash(mode))
            mode = doc.GetEstSelText();
        // A record without an EST mode leaves the camera's.
        if (mode.empty())
            return;
        CESTParam param = doc.GetEst();
        param.SetMode(mode);
        TakeGivenPolarities(param, record.EstJ1, record.EstJ3);
        doc.SetEst(param);
    });
}

void CameraIoSignals::SetIoDioAll(const CIoParamVer3& record)
{
    ForEachReadySdkCamera(docs_, true, [&](CDevCtlDoc& doc) { ApplyDio(doc, record); });
}

void CameraIoSignals::SetIoFilterAll(const CIoParamVer3& record)
{
    ForEachReadySdkCamera(docs_, false, [&](CDevCtlDoc& doc) { ApplyFilters(doc, record); });
}

// ---- the collectors

CIoParamVer3& CameraIoSignals::GetCommonIoParam(CIoParamVer3& out, int32_t estOffDiffers) const
{
    out = CIoParamVer3();
    out.Clear();
    int32_t trigTenths = -2;
    int32_t estTenths = -2;
    std::set<std::string> trig2Modes;
    std::set<std::string> est2Modes;

    CameraDocList v5;
    CameraDocList v6;
    CameraDocList v7;
    docs_.GetDocsOfKind9(v5);
    docs_.GetDocsOfKind13(v6);
    docs_.GetDocsOfKind15to17(v7);
    CameraDocList docs = v5;
    docs.insert(docs.end(), v6.begin(), v6.end());
    docs.insert(docs.end(), v7.begin(), v7.end());

    ForEachSdkCamera(
        docs, [](CDevCtlDoc& doc) { return doc.IsConnected(); },
        [&](CDevCtlDoc& doc) {
            if (const std::string epo = doc.GetEpoPolarity(); !IsDash(epo))
                Fold(out.Epo, PolarityFromText(epo));

            const CTrigIFParam trig =
                doc.IsModel8Type() || doc.IsPzModel() ? doc.GetTrigIFFromParam1105() : doc.GetTrigIF();
            FoldCoded(
                out.TrigSel, trig.Input(), [&](const std::string& t) { out.SetTrigInputFromText(t); },
                [&] { return out.GetTrigInputText(); });
            Fold(out.TrigJ1, PolarityFromText(trig.Polarity1()));
            Fold(out.TrigJ3, PolarityFromText(trig.Polarity2()));

            // A camera on "OFF" agrees only with other cameras on "OFF",
            // and with none when the caller counts "OFF" as differing.
            if (const std::string est = doc.GetEstSelText(); IsGiven(est)) {
                if (est == "OFF")
                    out.EstSel = estOffDiffers != 0 || (out.EstSel != -2 && out.EstSel != 0) ? -1 : 0;
                else if (out.EstSel == -2)
                    out.EstSel = EstSelFromModeText(est);
                else if (est != out.GetEstModeText())
                    out.EstSel = -1;
            }
            const CESTParam est = doc.GetEst();
            Fold(out.EstJ1, PolarityFromText(est.Polarity1()));
            Fold(out.EstJ3, PolarityFromText(est.Polarity2()));

            const CDIOParam dio = doc.GetDio();
            Fold(out.ArmCommand, PolarityFromText(dio.Polarity1()));
            Fold(out.ArmStatus, PolarityFromText(dio.Polarity2()));
            Fold(out.FaultStatus, PolarityFromText(dio.Polarity3()));

            Fold(trigTenths, TenthsOf(doc.GetTrigFilter()));
            Fold(estTenths, TenthsOf(doc.GetEstFilter()));
            std::string mode;
            std::string tenths;
            if (doc.GetTrigFilter2(mode, tenths) != 0 && IsGiven(mode))
                trig2Modes.insert(mode);
            if (doc.GetEstFilter2(mode, tenths) != 0 && IsGiven(mode))
                est2Modes.insert(mode);

            FoldText(out.TrigDetect, doc.GetTrigDetect());

            std::string outMode;
            std::string outEdge;
            if (doc.GetCachedTrigOutEnable() != 0 && doc.GetTrigOut(outMode, outEdge) != 0) {
                FoldCoded(
                    out.TrigOutMode, outMode, [&](const std::string& t) { out.SetOnOffFromText(t); },
                    [&] { return out.GetOnOffText(); });
                Fold(out.TrigOutPol, PolarityFromText(outEdge));
            }
        });

    out.TriggerFilter = UnitsText(trigTenths);
    out.EstFilter = UnitsText(estTenths);
    if (v6.empty() && !v5.empty()) {
        // The SDK-v5 cameras have one filter each: the second is the first.
        out.TrigFilterSame = out.EstFilterSame = 1;
        out.Trigger2Filter = out.TriggerFilter;
        out.Est2Filter = out.EstFilter;
    } else {
        out.TrigFilterSame = trig2Modes.size() == 1 && *trig2Modes.begin() == "SAME" ? 1 : 0;
        out.EstFilterSame = est2Modes.size() == 1 && *est2Modes.begin() == "SAME" ? 1 : 0;
    }

    CameraDocList jcams;
    docs_.GetDocsOfKind8(jcams);
    int32_t delayTenths = -2;
    for (CDevCtlDoc* doc : jcams) {
        if (doc == nullptr || !doc->IsConnected())
            continue;
        Fold(out.JcamTrig1, PolarityFromText(doc->GetJCamTrigPolarity()));
        Fold(delayTenths, DelayTenths(doc->GetJCamTrigDelay()));
    }
    out.JcamTrigDelay = UnitsText(delayTenths);

    for (CDevCtlDoc* doc : v7) {
        if (doc == nullptr || !doc->IsConnected())
            continue;
        FoldText(out.GTrigger, doc->GetGTrigger());
        const int32_t filter = doc->GetGTriggerFilter();
        if (filter != -1)
            Fold(out.GTriggerFilter, filter);
        if (const int32_t level = doc->GetGTriggerLevel(filter); level != -1)
            Fold(out.GTriggerLevel, level);
    }
    return out;
}

int32_t CameraIoSignals::GetCommonSyncCodes(int32_t& timeSource, int32_t& estMode, int32_t& syncInput) const
{
    using namespace camparam;
    timeSource = estMode = syncInput = -2;
    SyncFold time;
    SyncFold est;
    SyncFold input;
    bool clock = false;
    CameraDocList docs;
    docs_.GetDocsOfKind9(docs);
    docs_.GetDocsOfKind13(docs);
    docs_.GetDocsOfKind15to17(docs);
    const std::string triggerReset = win::LoadStringText(IDS_TIME_TRIGGER_RESET);
    ForEachSdkCamera(
        docs, [](CDevCtlDoc& doc) { return doc.IsConnected(); },
        [&](CDevCtlDoc& doc) {
            const bool reset = (doc.IsModel8Type() || doc.IsPzModel()) && doc.GetTriggerResetText() == "ON";
            time.Add(reset ? triggerReset : doc.GetTimeSourceText());
            est.Add(doc.GetRecEstMode());
            if (doc.GetClockText() == "CLK")
                clock = true;
            input.Add(doc.GetSyncInputText());
        });
    if (time.differs)
        timeSource = -1;
    if (est.differs)
        estMode = -1;
    if (input.differs)
        syncInput = -1;

    if (time.text == win::LoadStringText(IDS_TIME_INTERNAL))
        timeSource = 1;
    else if (time.text == win::LoadStringText(IDS_TIME_HUB))
        timeSource = 2;
    else if (time.text == win::LoadStringText(IDS_TIME_IRIG))
        timeSource = 3;
    else if (time.text == triggerReset)
        timeSource = 4;

    if (est.text == "OFF")
        estMode = 1;
    else if (est.text == "EST1" || est.text == "EST2" || est.text == "ON")
        estMode = clock ? 5 : 4;
    else if (est.text == "SYNC1K")
        estMode = 6;
    else if (est.text == "PERIOD")
        estMode = 7;

    if (input.text == "INT")
        syncInput = 1;
    else if (input.text == "EST")
        syncInput = 4;
    return 1;
}
