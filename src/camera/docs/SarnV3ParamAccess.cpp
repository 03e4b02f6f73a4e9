#include "camera/docs/SarnV3ParamAccess.h"

#include <exception>

namespace {

// The control signals a read it cannot answer by throwing; the caller gets
// the neutral value and the user the control's words.
template <typename T, typename Read>
T ReadOr(T neutral, camsdk::CSarnCtl* control, const std::function<void(const std::string&)>& report, Read read)
{
    if (!control)
        return neutral;
    try {
        return read(*control);
    } catch (const std::exception& error) {
        if (report)
            report(error.what());
        return neutral;
    }
}

} // namespace

void SarnV3ParamAccess::ReportReadFailure(const std::string& text) const
{
    if (reportReadFailure_)
        reportReadFailure_(text);
}

bool SarnV3ParamAccess::IsConnected() const
{
    return control_ && node_ >= 1 && control_->IsNodeIdle(Node());
}

std::string SarnV3ParamAccess::Text(int32_t id) const
{
    return control_ ? control_->GetString(Node(), id) : std::string();
}

int32_t SarnV3ParamAccess::Long(int32_t id) const
{
    return ReadOr<int32_t>(0, control_, reportReadFailure_,
                           [&](camsdk::CSarnCtl& c) { return c.GetLong(Node(), id); });
}

bool SarnV3ParamAccess::Bool(int32_t id) const
{
    return ReadOr<bool>(false, control_, reportReadFailure_,
                        [&](camsdk::CSarnCtl& c) { return c.GetBoolean(Node(), id) != 0; });
}

int16_t SarnV3ParamAccess::Short(int32_t id) const
{
    return ReadOr<int16_t>(0, control_, reportReadFailure_,
                           [&](camsdk::CSarnCtl& c) { return c.GetShort(Node(), id); });
}

bool SarnV3ParamAccess::Range(int32_t id, int32_t& low, int32_t& high) const
{
    return ReadOr<bool>(false, control_, reportReadFailure_,
                        [&](camsdk::CSarnCtl& c) { return c.CallMethod154(Node(), id, &low, &high) != 0; });
}

int SarnV3ParamAccess::SetText(int32_t id, const std::string& text)
{
    if (!IsConnected())
        return 0;
    if (Text(id) == text)
        return 1;
    return control_->SetString(Node(), id, text);
}

int SarnV3ParamAccess::SetShort(int32_t id, int32_t value)
{
    if (!IsConnected())
        return 0;
    const auto cut = static_cast<int16_t>(value);
    if (Short(id) == cut)
        return 1;
    return control_->SetShort(Node(), id, cut);
}

int SarnV3ParamAccess::SetBool(int32_t id, bool value)
{
    if (!IsConnected())
        return 0;
    if (Bool(id) == value)
        return 1;
    return control_->SetBoolean(Node(), id, value ? 1 : 0);
}

int SarnV3ParamAccess::SetLong(int32_t id, int32_t value)
{
    if (!IsConnected())
        return 0;
    if (Long(id) == value)
        return 1;
    return control_->SetLong(Node(), id, value);
}

int SarnV3ParamAccess::SetRange(int32_t id, int32_t low, int32_t high)
{
    if (!IsConnected())
        return 0;
    int32_t curLow = 0;
    int32_t curHigh = 0;
    if (Range(id, curLow, curHigh) && curLow == low && curHigh == high)
        return 1;
    return control_->SetRange(Node(), id, low, high);
}

int SarnV3ParamAccess::WriteText(int32_t id, const std::string& text)
{
    return IsConnected() ? control_->SetString(Node(), id, text) : 0;
}

int SarnV3ParamAccess::WriteShort(int32_t id, int16_t value)
{
    return IsConnected() ? control_->SetShort(Node(), id, value) : 0;
}

int SarnV3ParamAccess::WriteLong(int32_t id, int32_t value)
{
    return IsConnected() ? control_->SetLong(Node(), id, value) : 0;
}

int SarnV3ParamAccess::Run(const std::function<win::BOOL(camsdk::CSarnCtl&, int16_t)>& command)
{
    return IsConnected() ? command(*control_, Node()) : 0;
}
