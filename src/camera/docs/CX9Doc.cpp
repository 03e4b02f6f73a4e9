#include "camera/docs/CX9Doc.h"

#include "camparam/VeltranoKttblParam.h"

CX9Doc::CX9Doc() = default;

CX9Doc::~CX9Doc() = default;

bool CX9Doc::IsConnected() const
{
    return access_.Control() != nullptr && access_.Control()->IsConnected(access_.Node());
}

int32_t CX9Doc::SetNodeEnabled(int32_t flag)
{
    const int32_t inverse = flag != 0 ? 0 : 1;
    if (access_.Control() != nullptr)
        access_.Control()->SetNodeValue(access_.Node(), inverse);
    return inverse;
}

void CX9Doc::InterruptControlWait()
{
    if (IsConnected())
        access_.Control()->InterruptWait();
}

// The camera's answer counts: a refused or unanswered command is not
// reported as done.
int CX9Doc::CameraCommand1()
{
    return access_.Run([this](camsdk::CJCamifManage& c) { return c.RunCommand1(access_.Node()); });
}

int CX9Doc::CameraCommand2()
{
    return access_.Run([this](camsdk::CJCamifManage& c) { return c.RunCommand2(access_.Node()); });
}

int CX9Doc::CameraCommand3()
{
    return access_.Run([this](camsdk::CJCamifManage& c) { return c.RunCommand3(access_.Node()); });
}

int CX9Doc::CameraCommand4()
{
    return access_.Run([this](camsdk::CJCamifManage& c) { return c.RunCommand5(access_.Node()); });
}

int CX9Doc::CameraCommand5()
{
    return access_.Run([this](camsdk::CJCamifManage& c) { return c.RunCommand5(access_.Node()); });
}

int CX9Doc::CameraCommand6()
{
    return access_.Run([this](camsdk::CJCamifManage& c) { return c.RunCommand6(access_.Node()); });
}

void CX9Doc::SetCommandTimeout(uint32_t timeoutMs)
{
    if (access_.Control() != nullptr)
        access_.Control()->SetNodeTimeLimit(timeoutMs);
}

void CX9Doc::CollectDisabledMenuItems(std::vector<int>& positions) const
{
    // The positions follow the camera's answers, which only a document that
    // may ask its camera has.
    const_cast<CX9Doc*>(this)->GetDisabledContextItems(positions);
}

void CX9Doc::GetDisabledContextItems(std::vector<int>& items)
{
    items.clear();
    if (!IsConnected()) {
        items = {3, 4, 5};
        return;
    }
    if (!IsReady() || IsPlayDataUnavailable())
        items.push_back(5);
}

void CX9Doc::SetCameraTableEntry(const CVeltranoKtTblCmpst& entry)
{
    CDevCtlDoc::SetCameraTableEntry(entry);
    SetTitle(entry.Nickname);
    modelName_ = DeviceTypeToModelName(entry.DevType);
    entryTextLine_ = entry.GetText();
    SetStateImage(7);
}
