#include "controls/DecimalEditText.h"

#include "platform/win/Format.h"

std::optional<double> DecimalEditValue(const std::string& text)
{
    if (text.empty())
        return std::nullopt;
    return win::ParseLeadingDouble(text);
}

bool DecimalEditOutOfRange(const std::string& text, double min, double max)
{
    const std::optional<double> value = DecimalEditValue(text);
    return value && (*value < min || *value > max);
}

std::string DecimalEditTextForDecimals(const std::string& text, int newDecimals)
{
    if (text.empty() || newDecimals < 0)
        return text;
    std::string kept = text;
    const size_t point = kept.find('.');
    if (point != std::string::npos && kept.size() - point - 1 > static_cast<size_t>(newDecimals))
        kept.resize(point + 1 + static_cast<size_t>(newDecimals));
    const double value = win::ParseLeadingDouble(kept);
    if (newDecimals > 0)
        return win::FormatString("%.*f", newDecimals, value);
    return win::FormatString("%ld", static_cast<long>(value));
}
