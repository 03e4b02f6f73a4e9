#include "camera/docs/CX9Doc.h"

CX9Doc::CX9Doc() : liveRecord_(kLiveRecordSize, 0) {}

CX9Doc::~CX9Doc() = default;

bool CX9Doc::IsConnected() const
{
    return control_ != nullptr && control_->IsConnected(Camera());
}

int32_t CX9Doc::SetNodeEnabled(int32_t flag)
{
    const int32_t inverse = flag != 0 ? 0 : 1;
    if (control_ != nullptr)
        control_->SetNodeValue(Camera(), inverse);
    return inverse;
}

void CX9Doc::InterruptControlWait()
{
    if (IsConnected())
        control_->InterruptWait();
}

// The camera's answer counts: a refused or unanswered command is not
// reported as done.
int CX9Doc::CameraCommand1()
{
    return OnControl([this](camsdk::CJCamifManage& c) { return c.RunCommand1(Camera()); });
}

int CX9Doc::CameraCommand2()
{
    return OnControl([this](camsdk::CJCamifManage& c) { return c.RunCommand2(Camera()); });
}

int CX9Doc::CameraCommand3()
{
    return OnControl([this](camsdk::CJCamifManage& c) { return c.RunCommand3(Camera()); });
}

int CX9Doc::CameraCommand4()
{
    return OnControl([this](camsdk::CJCamifManage& c) { return c.RunCommand5(Camera()); });
}

int CX9Doc::CameraCommand5()
{
    return OnControl([this](camsdk::CJCamifManage& c) { return c.RunCommand5(Camera()); });
}

int CX9Doc::CameraCommand6()
{
    return OnControl([this](camsdk::CJCamifManage& c) { return c.RunCommand6(Camera()); });
}

void CX9Doc::SetCommandTimeout(uint32_t timeoutMs)
{
    if (control_ != nullptr)
        control_->SetNodeTimeLimit(timeoutMs);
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
