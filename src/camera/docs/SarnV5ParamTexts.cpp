#include "camera/docs/SarnV5ParamTexts.h"

#include "foundation/StringSplit.h"
#include "platform/win/Format.h"

std::string SarnV5ParamTexts::Replace(const std::string& text, const char* from, const char* to)
{
    return text == from ? std::string(to) : text;
}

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

std::string SarnV5ParamTexts::Text(Read rule, int32_t id, const std::function<std::string()>& offline) const
{
    // The colour type is the camera's, also for recorded images made with
    // another one, and is known offline too.
    if (rule == Read::InColour && port_.monochrome())
        return "---";
    if (rule == Read::Always)
        return port_.read(id);
    if (rule == Read::Recorded ? port_.playDataUnavailable() : !port_.connected())
        return offline();
    switch (rule) {
    case Read::Trimmed:
        return TrimText(port_.read(id));
    case Read::Bits:
        return port_.read(id) + "bit";
    case Read::Number:
        return win::FormatString("%ld", static_cast<long>(port_.number(id)));
    case Read::KneeWord:
        return Replace(port_.read(id), "NORMAL", "ON");
    case Read::EnhanceWord:
        return Replace(port_.read(id), "MID", "NORMAL");
    case Read::AutoWord:
        return Replace(port_.read(id), "ON", "AUTO");
    case Read::Played:
        return port_.playDataUnavailable() ? std::string() : port_.read(id);
    default:
        return port_.read(id);
    }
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

int SarnV5ParamTexts::Set(Write rule, int32_t id, const std::string& text) const
{
    const bool played = rule == Write::Played || rule == Write::PlayedTrimmed || rule == Write::PlayedUnlessEmpty;
    if (played && port_.playDataUnavailable())
        return 0;
    switch (rule) {
    case Write::IfChanged:
        return SetIfChanged(id, text);
    case Write::Trimmed:
    case Write::PlayedTrimmed:
        return SetIfChanged(id, TrimText(text));
    case Write::Guarded:
    case Write::Played:
        return GuardedSetIfChanged(id, text);
    case Write::UnlessEmpty:
    case Write::PlayedUnlessEmpty: {
        if (!port_.connected())
            return 0;
        const std::string current = port_.read(id);
        return current.empty() || current == text ? 1 : port_.write(id, text);
    }
    case Write::Always:
        return port_.write(id, text);
    }
    return 0;
}

int SarnV5ParamTexts::WriteThreeWords(int32_t id, const std::string& formatted) const
{
    if (formatted.empty())
        return 0;
    return SetIfChanged(id, formatted);
}
