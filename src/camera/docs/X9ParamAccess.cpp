#include "camera/docs/X9ParamAccess.h"

#include "foundation/StringSplit.h"
#include "platform/win/Format.h"

#include <vector>

std::string X9ParamAccess::Text(int16_t id) const
{
    return control_ != nullptr ? control_->GetParam(Node(), id) : std::string();
}

int X9ParamAccess::Write(int16_t id, const std::string& text)
{
    return Run([&](camsdk::CJCamifManage& c) { return c.SetParamAndWait(Node(), id, text.c_str()); });
}

int X9ParamAccess::WriteBy(WriteRule rule, int16_t id, const std::string& text)
{
    if (rule == WriteRule::OnOff)
        return Write(id, text == "OFF" ? "OFF" : "ON");
    return Write(id, text);
}

BlockFrame X9ParamAccess::FrameField(int16_t id, size_t field) const
{
    if (control_ == nullptr)
        return BlockFrame(0, 0);
    std::vector<std::string> fields;
    SplitCString(Text(id), ' ', fields, false);
    if (field >= fields.size())
        return BlockFrame(0, 0);
    return BlockFrame(0, static_cast<int32_t>(win::ParseLeadingInt(fields[field])));
}
