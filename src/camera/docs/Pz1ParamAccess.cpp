#include "camera/docs/Pz1ParamAccess.h"

#include "foundation/StringSplit.h"
#include "platform/win/Format.h"

#include <cstdlib>
#include <vector>

std::string Pz1ParamAccess::Text(TextRule rule, int32_t id, const char* offline) const
{
    switch (rule) {
    case TextRule::Family: return port_.familyText(id, offline);
    case TextRule::Dashed: return port_.connected() ? Dashed(port_.text(id)) : offline;
    case TextRule::Play: return port_.playDataUnavailable() ? "---" : port_.text(id);
    case TextRule::PlayDashed: return port_.playDataUnavailable() ? "---" : Dashed(port_.text(id));
    case TextRule::Always: return port_.text(id);
    }
    return offline;
}

std::string Pz1ParamAccess::Dashed(const std::string& text)
{
    return text.empty() ? "---" : text;
}

std::string Pz1ParamAccess::QueryAnswer(int32_t id, const std::string& query) const
{
    port_.send(id, query);
    return port_.text(id);
}

int Pz1ParamAccess::WritePlain(int32_t id, const std::string& text) const
{
    return port_.connected() ? port_.write(id, text) : 0;
}

int32_t Pz1ParamAccess::LeadingNumber(int32_t id, int32_t offline) const
{
    return port_.connected() ? static_cast<int32_t>(std::strtol(port_.text(id).c_str(), nullptr, 10)) : offline;
}

int Pz1ParamAccess::LeadingNumberInto(int32_t id, int32_t& value) const
{
    if (!port_.connected())
        return 0;
    value = LeadingNumber(id, 0);
    return 1;
}

bool Pz1ParamAccess::SplitPair(const std::string& text, std::string& first, std::string& second)
{
    std::vector<std::string> words;
    TokenizeString(words, text.c_str(), ' ', '\0', false);
    if (words.size() != 2)
        return false;
    first = words[0];
    second = words[1];
    return true;
}

std::string Pz1ParamAccess::Number(int32_t value)
{
    return win::FormatString("%d", static_cast<int>(value));
}

std::string Pz1ParamAccess::NumberPair(int32_t first, int32_t second)
{
    return win::FormatString("%ld %ld", static_cast<long>(first), static_cast<long>(second));
}
