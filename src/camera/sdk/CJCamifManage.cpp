#include "camera/sdk/CJCamifManage.h"

#include "platform/app/MessageBox.h"
#include "platform/com/ComException.h"
#include "platform/com/HResult.h"

namespace camsdk {

CJCamifManage::CJCamifManage(WaitContext context) : CCamCtlBase(std::move(context)) {}

CJCamifManage::~CJCamifManage()
{
    RemoveAll();
}

CJCamifDriver* CJCamifManage::Find(int16_t node) const
{
    const auto found = cameras_.find(node);
    return found != cameras_.end() ? found->second->driver.get() : nullptr;
}

win::BOOL CJCamifManage::SendParam(int16_t node, int16_t id, const std::string& text)
{
    return OnCamera(node, [&](CJCamifDriver& d) { d.SetParam(id, text); });
}

win::BOOL CJCamifManage::GetParamFromManager(int16_t node, int16_t id, std::string& out)
{
    return OnCamera(node, [&](CJCamifDriver& d) { out = d.GetParam(id); });
}

win::BOOL CJCamifManage::SendCommand1(int16_t node) { return OnCamera(node, [](CJCamifDriver& d) { d.Command1(); }); }
win::BOOL CJCamifManage::SendCommand2(int16_t node) { return OnCamera(node, [](CJCamifDriver& d) { d.Command2(); }); }
win::BOOL CJCamifManage::SendCommand3(int16_t node) { return OnCamera(node, [](CJCamifDriver& d) { d.Command3(); }); }
win::BOOL CJCamifManage::SendCommand5(int16_t node) { return OnCamera(node, [](CJCamifDriver& d) { d.Command5(); }); }
win::BOOL CJCamifManage::SendCommand6(int16_t node) { return OnCamera(node, [](CJCamifDriver& d) { d.Command6(); }); }
win::BOOL CJCamifManage::SendCommand9(int16_t node) { return OnCamera(node, [](CJCamifDriver& d) { d.Command9(); }); }
win::BOOL CJCamifManage::SendCommand10(int16_t node) { return OnCamera(node, [](CJCamifDriver& d) { d.Command10(); }); }

win::BOOL CJCamifManage::SendText(int16_t node, const char* text)
{
    return OnCamera(node, [&](CJCamifDriver& d) { d.SendText(text != nullptr ? text : ""); });
}

int CJCamifManage::MapNodes(int16_t node, NodeMap& map)
{
    if (node != 0) {
        map[node] = 1;
        return 2;
    }
    int32_t index = 0;
    for (const auto& [number, entry] : cameras_)
        map[entry->sink->GetNode()] = ++index;
    return index + 1;
}

win::BOOL CJCamifManage::SetParamArmed(int16_t node, int32_t id, const char*, bool* attentionArmed)
{
    const win::BOOL armed = SetWaitEvent(id);
    if (armed)
        PrepareNodeEvents(node);
    if (attentionArmed != nullptr)
        *attentionArmed = false;
    return armed;
}

win::BOOL CJCamifManage::WaitArmed(int16_t node, bool)
{
    return WaitNodes(node);
}

bool CJCamifManage::SetExpectedEvent(int16_t value)
{
    if (value == 0)
        return true;
    lastUnacceptedValue_ = value;
    return false;
}

bool CJCamifManage::ReportWaitMessage(int16_t node, std::string& text)
{
    if (notifyWindow_)
        notifyWindow_->SendMessage(WM_JCAM_WAIT_MESSAGE, static_cast<uintptr_t>(static_cast<intptr_t>(node)),
                                   reinterpret_cast<intptr_t>(&text));
    return true;
}

win::BOOL CJCamifManage::IsConnected(int16_t node)
{
    const CJCamifDriver* driver = Find(node);
    return driver != nullptr && driver->Connected();
}

win::BOOL CJCamifManage::IsAnyConnected(int16_t node)
{
    if (node != 0)
        return IsConnected(node);
    for (const auto& [number, entry] : cameras_) {
        if (entry->driver->Connected())
            return win::TRUE;
    }
    return win::FALSE;
}

void CJCamifManage::Connect(const std::vector<JCamConnectParam>& cameras)
{
    RemoveAll();
    for (const JCamConnectParam& record : cameras) {
        auto entry = std::make_unique<JCamCameraEntry>();
        entry->notifyWindow = record.window;
        entry->driver = std::make_unique<CJCamifDriver>();
        com::HRESULT error = com::S_OK;
        if (!entry->driver->CreateDispatch(kJCamProgId, &error))
            ui::MessageBox(com::OleException(error).what(), ui::MB_OK);
        entry->sink = std::make_shared<CJCamEvents>();
        entry->sink->SetNotifyWindow(record.window);
        entry->sink->ConnectSink(entry->driver->Dispatch());
        const int16_t node = record.document != nullptr ? record.document->NodeNumber() : 0;
        entry->sink->SetNode(node);
        CJCamifDriver& driver = *entry->driver;
        // A second record for the node replaces the first, whose sink is
        // disconnected and whose object is released here.
        cameras_[node] = std::move(entry);
        driver.SetTextB(record.setup);
        driver.Connect(record.first, record.second);
    }
}

void CJCamifManage::RemoveAll()
{
    cameras_.clear();
}

void CJCamifManage::DisconnectAll()
{
    for (const auto& [node, entry] : cameras_)
        entry->driver->Disconnect();
}

int32_t CJCamifManage::CountActiveCameras() const
{
    int32_t count = 0;
    for (const auto& [node, entry] : cameras_)
        count += entry->driver->Connected() ? 1 : 0;
    return count;
}

void CJCamifManage::SetNodeValue(int16_t node, int32_t value)
{
    const auto found = cameras_.find(node);
    if (found != cameras_.end())
        found->second->userValue = value;
}

std::string CJCamifManage::GetTextA(int16_t node) const
{
    const CJCamifDriver* driver = Find(node);
    return driver != nullptr ? driver->GetTextA() : std::string();
}

std::string CJCamifManage::GetTextB(int16_t node) const
{
    const CJCamifDriver* driver = Find(node);
    return driver != nullptr ? driver->GetTextB() : std::string();
}

void CJCamifManage::SetTextA(int16_t node, const std::string& text)
{
    OnCamera(node, [&](CJCamifDriver& d) { d.SetTextA(text); });
}

void CJCamifManage::SetTextB(int16_t node, const std::string& text)
{
    OnCamera(node, [&](CJCamifDriver& d) { d.SetTextB(text); });
}

} // namespace camsdk
