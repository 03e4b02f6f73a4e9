#include "camera/docs/SarnV5ParamTexts.h"

std::string SarnV5ParamTexts::Plain(int32_t id, const char* offline) const
{
    return port_.connected() ? port_.read(id) : offline;
}

std::string SarnV5ParamTexts::Fresh(int32_t id, bool refresh, const char* offline) const
{
    if (!port_.connected())
        return offline;
    // A failed request leaves the last value to read.
    if (refresh)
        port_.request(id);
    return port_.read(id);
}

bool SarnV5ParamTexts::Has(int32_t id) const
{
    return port_.connected() && !port_.read(id).empty();
}

int SarnV5ParamTexts::SetIfChanged(int32_t id, const std::string& text) const
{
    if (port_.read(id) == text && port_.connected())
        return 1;
    return port_.write(id, text);
}

int SarnV5ParamTexts::GuardedSetIfChanged(int32_t id, const std::string& text) const
{
    return port_.connected() ? SetIfChanged(id, text) : 0;
}

int SarnV5ParamTexts::WriteThreeWords(int32_t id, const std::string& formatted) const
{
    if (formatted.empty())
        return 0;
    return SetIfChanged(id, formatted);
}
