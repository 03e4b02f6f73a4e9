// The video output of the cameras: one camera of every link unit (a
// controller with several heads or nodes behind one address) carries it;
// the unit of the current node is left as it is.

#include "camera/bar/CSarnBar.h"

#include "camparam/CSameDataCheck.h"
#include "platform/app/MessageBox.h"
#include "platform/win/Format.h"
#include "platform/win/StringTable.h"
#include "strings/StringIds.h"

#include <functional>
#include <type_traits>

namespace {

constexpr int16_t kMonitorOutputParam = 1665;

std::string Trimmed(const std::string& text)
{
    const size_t first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos)
        return {};
    return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

// The link key of an SDK node from its device record: the trimmed
// identification text and the first number; false without a record.
template <class Control>
bool AddSdkLinkKey(Control& control, int32_t node, CSameDataCheckStr& links, bool& added)
{
    typename std::remove_reference_t<decltype(control.UnitManager())>::Device record {};
    if (!control.UnitManager().GetDevice(node, record))
        return false;
    added = links.Add(Trimmed(record.deviceType), win::FormatString("%ld", static_cast<long>(static_cast<uint16_t>(record.cid))));
    return true;
}

// Steps shared by the SDK families: one connected node of every other link
// unit gets the wanted video output.
template <class Control>
void SelectSdkVideo(Control* control, int32_t value, int32_t currentNode,
                    const std::function<void(int32_t, int16_t)>& write)
{
    if (control == nullptr)
        return;
    const int32_t count = control->CountDevices();
    CSameDataCheckStr links;
    bool added = false;
    if (currentNode != 0)
        AddSdkLinkKey(*control, currentNode, links, added);
    for (int32_t node = 1; node <= count; ++node) {
        if (node == currentNode || !control->IsConnected(static_cast<int16_t>(node)))
            continue;
        if (AddSdkLinkKey(*control, node, links, added) && added)
            write(value, static_cast<int16_t>(node));
    }
}

} // namespace

// The video output by link unit (CSarnBarVideoSelect.cpp): exactly one
// node of every link unit but currentNode's gets value; showMessage 1
// first shows "Under a video selection change..."; with ask the SDK-v6
// cameras whose monitor output is off may be switched on.
void CSarnBar::ShowVideoSelectionChangingMsg() const
{
    host_->ShowMessageDlg(win::LoadStringText(camera::IDS_VIDEO_SELECTION_CHANGING));
}

void CSarnBar::SetVideoSelectKind18(int32_t value, int32_t currentNode, int32_t showMessage)
{
    if (showMessage == 1)
        ShowVideoSelectionChangingMsg();
    const int32_t count = V3Control.GetNodeCount();
    CSameDataCheckStr links;
    auto addKey = [&](int16_t node) {
        return links.Add(Trimmed(V3Control.GetString(node, 1015)), Trimmed(V3Control.GetString(node, 1013)));
    };
    if (currentNode != 0 && V3Control.IsNodeIdle(static_cast<int16_t>(currentNode)))
        addKey(static_cast<int16_t>(currentNode));
    for (int32_t node = 1; node <= count; ++node) {
        const auto n = static_cast<int16_t>(node);
        if (V3Control.IsNodeIdle(n) && addKey(n))
            SetV3Param1037(value, n);
    }
}

void CSarnBar::SetVideoSelectKind9(int32_t value, int32_t currentNode, int32_t showMessage)
{
    if (showMessage == 1)
        ShowVideoSelectionChangingMsg();
    SelectSdkVideo(V5Control.get(), value, currentNode,
                   [this](int32_t wanted, int16_t node) { SetParam1026Kind9(wanted, node); });
}

void CSarnBar::SetVideoSelectKind13(int32_t value, int32_t currentNode, int32_t ask, int32_t showMessage)
{
    if (showMessage == 1)
        ShowVideoSelectionChangingMsg();
    camsdk::CSarnV6Ctl* control = V6Control.get();
    SelectSdkVideo(control, value, currentNode,
                   [this](int32_t wanted, int16_t node) { SetParam1026Kind13(wanted, node); });
    if (control == nullptr)
        return;
    std::vector<int16_t> monitorOff;
    const int32_t count = control->CountDevices();
    for (int32_t node = 1; node <= count; ++node) {
        const auto n = static_cast<int16_t>(node);
        if (value != 0 && control->GetParam(n, kMonitorOutputParam) == "OFF")
            monitorOff.push_back(n);
    }
    if (ask == 0 || monitorOff.empty())
        return;
    if (ui::MessageBox(win::LoadStringText(camera::IDS_MONITOR_OUTPUT_OFF), ui::MB_YESNO) != ui::IDYES)
        return;
    for (int16_t node : monitorOff)
        control->SetParamAndWait(node, kMonitorOutputParam, "ON");
}
