// Settings the bar pushes to every camera, or to every camera of a family,
// after a connection or a change of the common settings, and the texts
// that go with them.

#include "camera/bar/CSarnBar.h"

#include "camera/docs/CDevCtlDoc.h"
#include "platform/win/DebugOutput.h"
#include "platform/win/Format.h"

#include <algorithm>
#include <array>
#include <exception>
#include <utility>

namespace {

constexpr int16_t kSystemSwitch = 1026;
constexpr int32_t kParam1009 = 1009;

// The system switch of an SDK camera: written only when it differs from
// the wanted state; the control's write result, 0 when nothing was written.
int32_t SetSystemSwitch(camsdk::CStoreCamCtl* control, int32_t wanted, int16_t node)
{
    if (control == nullptr)
        return 0;
    try {
        const bool on = control->GetParam(node, kSystemSwitch) == "ON";
        if (wanted == (on ? 1 : 0))
            return 0;
        return control->SetParamAndWait(node, kSystemSwitch, wanted == 1 ? "ON" : "OFF");
    } catch (const std::exception& error) {
        win::OutputDebugString(win::FormatString("CSarnBar: system switch of node %d: %s\n", node, error.what()));
        return 0;
    }
}

} // namespace

void CSarnBar::ApplyCommandTimeouts()
{
    CameraDocList docs;
    docLists_.GetAllCameraDocs(docs);
    const auto timeout = static_cast<uint32_t>(host_->Settings().sarn.cmdEndTimeOut);
    for (CDevCtlDoc* doc : docs)
        doc->SetCommandTimeout(timeout);
}

int32_t CSarnBar::SetParam1026Kind9(int32_t wanted, int16_t node)
{
    return SetSystemSwitch(V5Control.get(), wanted, node);
}

int32_t CSarnBar::SetParam1026Kind13(int32_t wanted, int16_t node)
{
    return SetSystemSwitch(V6Control.get(), wanted, node);
}

void CSarnBar::SetTimeSyncMark(int32_t value)
{
    CameraDocList docs;
    for (int32_t group : {2, 3, 5})
        docLists_.CollectDocListGroup(group, docs);
    for (CDevCtlDoc* doc : docs)
        doc->BarMarks().timeSync = value;
}

int32_t CSarnBar::ArmAndRunV3Command164()
{
    if (ArmV3CommandEnd(1) == 0)
        return 0;
    try {
        return V3Control.RunCmd164(0);
    } catch (const std::exception& error) {
        win::OutputDebugString(win::FormatString("CSarnBar::ArmAndRunV3Command164: %s\n", error.what()));
        ArmV3CommandEnd(0);
        return 0;
    }
}

// Sends the lens text to the connected V3 cameras and waits until every
// one replied, at most LENSCTLTIMEOUT; false on time-out.
bool CSarnBar::SendLensCommand(const std::string& text, bool keep)
{
    if (!keep) {
        CameraDocList all;
        docLists_.GetAllCameraDocs(all);
        for (CDevCtlDoc* doc : all)
            doc->BarMarks().lensReply = 0;
    }
    CameraDocList v3;
    docLists_.GetDocsOfKind18(v3);
    for (CDevCtlDoc* doc : v3) {
        if (!doc->IsConnected())
            continue;
        try {
            doc->SendCameraText1011(text);
        } catch (const std::exception& error) {
            win::OutputDebugString(win::FormatString("CSarnBar::SendLensCommand: node %d: %s\n",
                                                     doc->GetNodeNumber(), error.what()));
        }
    }
    // The replies arrive as camera events while the modal waiter pumps.
    const auto allReplied = [&v3] {
        return !v3.empty() &&
               std::all_of(v3.begin(), v3.end(), [](CDevCtlDoc* doc) { return doc->BarMarks().lensReply != 0; });
    };
    return wait_.wait(allReplied, static_cast<uint32_t>(host_->Settings().sarn.lensCtlTimeout));
}

bool CSarnBar::AnyV3LensReplied() const
{
    CameraDocList v3;
    docLists_.GetDocsOfKind18(v3);
    return std::any_of(v3.begin(), v3.end(), [](CDevCtlDoc* doc) { return doc->BarMarks().lensReply != 0; });
}

int32_t CSarnBar::SetParam1009ForNode(int32_t node, const std::string& text)
{
    CDevCtlDoc* doc = FindDocKind18(node);
    if (doc == nullptr || !doc->IsConnected())
        return 0;
    try {
        return doc->SetParamText(kParam1009, text);
    } catch (const std::exception& error) {
        win::OutputDebugString(win::FormatString("CSarnBar::SetParam1009ForNode: node %d: %s\n", node, error.what()));
        return 0;
    }
}

int32_t CSarnBar::StartCommandEndWatch(int32_t value)
{
    CameraDocList docs;
    docLists_.GetAllCameraDocs(docs);
    if (docs.empty())
        return 0;
    for (CDevCtlDoc* doc : docs)
        doc->SetCommandEndWatch({doc->IsConnected() ? value : 0, 0, 0});
    return 1;
}

int32_t CSarnBar::IsCommandEndWatchDone()
{
    CameraDocList docs;
    docLists_.GetAllCameraDocs(docs);
    int32_t result = 0;
    for (CDevCtlDoc* doc : docs) {
        const CCommandEndStatus& watch = doc->GetCommandEndWatch();
        if (!doc->IsConnected() || watch.active == 0)
            continue;
        if (watch.ended == 0 || watch.endedInReady == 0)
            return 0;
        result = 1;
    }
    if (result == 1)
        StartCommandEndWatch(0);
    return result;
}

std::string CSarnBar::NormalizeRecModeText(const std::string& mode)
{
    static const std::array<std::pair<const char*, const char*>, 8> kModes{{
        {"NORMAL(A)", "NORMAL"},
        {"NORMAL(L)", "NORMAL"},
        {"EVENT(A)", "EVENT"},
        {"EVENT(L)", "EVENT"},
        {"BURST(A)", "BURST"},
        {"BURST(L)", "BURST"},
        {"MULTIS(A)", "MULTI(A)"},
        {"MULTIS(L)", "MULTI(A)"},
    }};
    for (const auto& [from, to] : kModes) {
        if (mode == from)
            return to;
    }
    return {};
}

std::string CSarnBar::FormatTenthsText(int32_t value)
{
    if (value == -1)
        return "---";
    const float tenths = static_cast<float>(value) * 0.1f;
    return win::FormatString("%.1f", static_cast<double>(tenths));
}
