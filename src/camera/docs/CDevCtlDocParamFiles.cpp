#include "camera/docs/CDevCtlDoc.h"

#include "platform/app/MessageBox.h"
#include "platform/win/Format.h"
#include "platform/win/StringTable.h"
#include "strings/StringIds.h"

#include <functional>

// The loaded recording- and play-parameter files: the texts shown while no
// camera is connected, and sending a file to the camera it belongs to.

namespace {

// One key of a file and the setter that sends it.
template <class Record>
struct SendRow {
    typename Record::Key key;
    const char* failure; // formatted with the value (and the node for play rows)
    std::function<int(CDevCtlDoc&, const std::string&)> send;
};

// The identity keys of both files: nickname, CID, device type.
template <class Record>
bool SameCamera(const Record& record, CDevCtlDoc& doc)
{
    std::string nickname;
    std::string cid;
    std::string type;
    if (!record.GetValue(Record::NICKNAME, nickname) || !record.GetValue(Record::CID, cid) ||
        !record.GetValue(Record::DEV_TYPE, type))
        return false;
    return nickname == doc.GetNickname() && cid == doc.GetCameraHead() && type == doc.GetDevType();
}

template <class Record>
std::string OtherCameraText(const Record& record, CDevCtlDoc& doc)
{
    return win::FormatString(win::LoadStringText(camera::IDS_PARAM_FILE_OTHER_CAMERA).c_str(),
                             record.Value(Record::NICKNAME).c_str(), record.Value(Record::CID).c_str(),
                             record.Value(Record::DEV_TYPE).c_str(), doc.GetCameraDisplayName().c_str());
}

// The loaded file's value of key, else the fallback.
std::string RecFileText(CDevCtlDoc& doc, int32_t key, const char* fallback)
{
    std::string text;
    return doc.GetRecParamValue(key, text) ? text : std::string(fallback);
}

std::string PlayFileText(CDevCtlDoc& doc, int32_t key, const char* fallback)
{
    std::string text;
    return doc.GetPlayParamValue(key, text) ? text : std::string(fallback);
}

} // namespace

std::string CDevCtlDoc::GetCameraDisplayName()
{
    const std::string title = GetTitle();
    return title.empty() ? GetNickname() : GetNickname() + " CAMERA " + title + " ";
}

std::string CDevCtlDoc::GetRecFrameRateStrDefault() { return RecFileText(*this, CRecParam::FRAME_RATE_STR, "---"); }
std::string CDevCtlDoc::GetRecFrameSizeStrDefault() { return RecFileText(*this, CRecParam::FRAME_SIZE_STR, "---"); }
std::string CDevCtlDoc::GetRecShutterSpeedDefault() { return RecFileText(*this, CRecParam::SHUTTER, "---"); }
std::string CDevCtlDoc::GetRecTriggerDefault() { return RecFileText(*this, CRecParam::TRIGGER, "---"); }
std::string CDevCtlDoc::GetRecIdText() { return RecFileText(*this, CRecParam::ID, "---"); }
std::string CDevCtlDoc::GetRecScene() { return RecFileText(*this, CRecParam::SCENE, "---"); }
std::string CDevCtlDoc::GetRecGain() { return RecFileText(*this, CRecParam::GAIN, "---"); }
std::string CDevCtlDoc::GetRecChroma() { return RecFileText(*this, CRecParam::CHROMA, "---"); }
std::string CDevCtlDoc::GetRecWhiteBalance() { return RecFileText(*this, CRecParam::WB, "---"); }
std::string CDevCtlDoc::GetRecKnee() { return RecFileText(*this, CRecParam::KNEE, ""); }
std::string CDevCtlDoc::GetRecEnhance() { return RecFileText(*this, CRecParam::ENHANCE, "---"); }
std::string CDevCtlDoc::GetRecGamma() { return RecFileText(*this, CRecParam::GAMMA, "---"); }
std::string CDevCtlDoc::GetRecComment() { return RecFileText(*this, CRecParam::COMMENT, "---"); }
std::string CDevCtlDoc::GetRecShutterVal() { return RecFileText(*this, CRecParam::SHUTTER_VAL, "---"); }
std::string CDevCtlDoc::GetRecFrameSizeStr2() { return RecFileText(*this, CRecParam::FRAME_SIZE_STR, "---"); }
std::string CDevCtlDoc::GetRecFrameSizeStr3() { return RecFileText(*this, CRecParam::FRAME_SIZE_STR, "---"); }
std::string CDevCtlDoc::GetPlayWhiteBalance() { return PlayFileText(*this, CPlayParam::WB, "---"); }
std::string CDevCtlDoc::GetPlayGamma() { return PlayFileText(*this, CPlayParam::GAMMA, "---"); }
std::string CDevCtlDoc::GetPlayEnhance() { return PlayFileText(*this, CPlayParam::ENHANCE, "---"); }
std::string CDevCtlDoc::GetPlayKnee() { return PlayFileText(*this, CPlayParam::KNEE, ""); }
std::string CDevCtlDoc::GetPlayComment() { return PlayFileText(*this, CPlayParam::COMMENT, "---"); }
std::string CDevCtlDoc::GetPlayGain() { return PlayFileText(*this, CPlayParam::GAIN, "---"); }
std::string CDevCtlDoc::GetPlayChroma() { return PlayFileText(*this, CPlayParam::CHROMA, "---"); }

bool CDevCtlDoc::IsRecParamFileForCamera(const CRecParam& record)
{
    return SameCamera(record, *this);
}

bool CDevCtlDoc::IsPlayParamFileForCamera(const CPlayParam& record)
{
    return SameCamera(record, *this) && !IsPlayDataUnavailable();
}

int CDevCtlDoc::RecParamFileCommandSend(bool close)
{
    // A file of another camera is not sent, and the user hears why.
    if (!IsRecParamFileForCamera(recParam_)) {
        ReportOtherCamera(recParam_);
        return 0;
    }
    using R = CRecParam;
    // The size before the rate; both shutter keys to one setter, the value first.
    static const SendRow<R> rows[] = {
        {R::EVTFRM_ENB, "Error: SetEventFrame(%s)\n", [](CDevCtlDoc& d, const std::string& v) {
             return d.SetEventFrame(v == "TRUE");
         }},
        {R::LOWLIGHT, "Error: SetLowLight(%s)\n", [](CDevCtlDoc& d, const std::string& v) { return d.SetLowLight(v); }},
        {R::CHROMA, "Error: SetRecChroma(%s)\n", [](CDevCtlDoc& d, const std::string& v) { return d.SetRecChroma(v); }},
        {R::COMMENT, "Error: SetRecComment(%s)\n",
         [](CDevCtlDoc& d, const std::string& v) { return d.SetRecComment(v); }},
        {R::ENHANCE, "Error: SetRecEnhance(%s)\n",
         [](CDevCtlDoc& d, const std::string& v) { return d.SetRecEnhance(v); }},
        {R::FRAME_SIZE_STR, "Error: SetRecFrameSizeStr(%s)\n",
         [](CDevCtlDoc& d, const std::string& v) { return d.SetRecFrameSizeStr(v); }},
        {R::FRAME_RATE_STR, "Error: SetRecFrameRateStr(%s)\n",
         [](CDevCtlDoc& d, const std::string& v) { return d.SetRecFrameRateStr(v); }},
        {R::GAIN, "Error: SetRecGain(%s)\n", [](CDevCtlDoc& d, const std::string& v) { return d.SetRecGain(v); }},
        {R::GAMMA, "Error: SetRecGamma(%s)\n", [](CDevCtlDoc& d, const std::string& v) { return d.SetRecGamma(v); }},
        {R::KNEE, "Error: SetRecKnee(%s)\n", [](CDevCtlDoc& d, const std::string& v) { return d.SetRecKnee(v); }},
        {R::SHUTTER_VAL, "Error: SetRecShutterSpeed(%s)\n",
         [](CDevCtlDoc& d, const std::string& v) { return d.SetRecShutterSpeed(v); }},
        {R::SHUTTER, "Error: SetRecShutterSpeed(%s)\n",
         [](CDevCtlDoc& d, const std::string& v) { return d.SetRecShutterSpeed(v); }},
        {R::TRIGGER, "Error: SetRecTrigger(%s)\n", [](CDevCtlDoc& d, const std::string& v) { return d.SetRecTrigger(v); }},
        {R::WB, "Error: SetRecWhiteBalance(%s)\n",
         [](CDevCtlDoc& d, const std::string& v) { return d.SetRecWhiteBalance(v); }},
    };
    host_->ShowMessageWindow(
        win::FormatString(win::LoadStringText(IDS_SETTING_PARAMETERS_TO).c_str(), GetCameraDisplayName().c_str()));
    std::string failures;
    for (const SendRow<R>& row : rows) {
        std::string value;
        if (!recParam_.GetValue(row.key, value))
            continue;
        if (row.send(*this, value) == 0)
            failures += win::FormatString(row.failure, value.c_str());
    }
    if (close)
        host_->CloseMessageWindow();
    return ReportSendFailures(failures);
}

int CDevCtlDoc::PlayParamFileCommandSend(bool close)
{
    if (!IsPlayParamFileForCamera(playParam_)) {
        // Without a playable recording there is nothing to apply it to; a
        // file of another camera is told.
        if (!SameCamera(playParam_, *this)) {
            ui::MessageBox(OtherCameraText(playParam_, *this), ui::MB_OK | ui::MB_ICONWARNING);
            return 0;
        }
        return 1;
    }
    using P = CPlayParam;
    static const SendRow<P> rows[] = {
        {P::CHROMA, "Error: SetChroma[%ld](%s)\n", [](CDevCtlDoc& d, const std::string& v) { return d.SetChroma(v); }},
        {P::COMMENT, "Error: SetComment[%ld](%s)\n", [](CDevCtlDoc& d, const std::string& v) { return d.SetComment(v); }},
        {P::ENHANCE, "Error: SetEnhance[%ld](%s)\n", [](CDevCtlDoc& d, const std::string& v) { return d.SetEnhance(v); }},
        {P::GAIN, "Error: SetGain[%ld](%s)\n", [](CDevCtlDoc& d, const std::string& v) { return d.SetGain(v); }},
        {P::GAMMA, "Error: SetGamma[%ld](%s)\n", [](CDevCtlDoc& d, const std::string& v) { return d.SetGamma(v); }},
        {P::KNEE, "Error: SetKnee[%ld](%s)\n", [](CDevCtlDoc& d, const std::string& v) { return d.SetKnee(v); }},
    };
    host_->ShowMessageWindow(
        win::FormatString(win::LoadStringText(IDS_SETTING_PARAMETERS_TO).c_str(), GetCameraDisplayName().c_str()));
    std::string failures;
    for (const SendRow<P>& row : rows) {
        std::string value;
        if (!playParam_.GetValue(row.key, value))
            continue;
        if (row.send(*this, value) == 0)
            failures += win::FormatString(row.failure, static_cast<long>(node_), value.c_str());
    }
    if (close)
        host_->CloseMessageWindow();
    return ReportSendFailures(failures);
}

void CDevCtlDoc::ReportOtherCamera(const CRecParam& record)
{
    ui::MessageBox(OtherCameraText(record, *this), ui::MB_OK | ui::MB_ICONWARNING);
}

int CDevCtlDoc::ReportSendFailures(const std::string& failures)
{
    if (failures.empty())
        return 1;
    ui::MessageBox(win::FormatString(win::LoadStringText(camera::IDS_PARAM_FILE_NOT_ALL_SET).c_str(),
                                     GetCameraDisplayName().c_str(), failures.c_str()),
                   ui::MB_OK | ui::MB_ICONWARNING);
    return 0;
}
