#include "app/SuperimposeCustom.h"

#include "foundation/StringSplit.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <utility>

namespace {

constexpr std::pair<const char*, const char*> kLocations[] = {
    {"T", "Top"}, {"U", "Upper"}, {"L", "Lower"}, {"B", "Bottom"}};

} // namespace

int SpiItemIndexOf(const std::string& name)
{
    // The choices after "---" are the known items in index order.
    for (size_t i = 1; i < kSpiItemChoices.size(); ++i)
        if (name == kSpiItemChoices[i])
            return static_cast<int>(i - 1);
    return -1;
}

std::string SpiLocationOfCode(const std::string& code)
{
    for (const auto& [c, location] : kLocations)
        if (code == c)
            return location;
    return {};
}

std::string SpiCodeOfLocation(const std::string& location)
{
    for (const auto& [code, l] : kLocations)
        if (location == l)
            return code;
    return {};
}

int LoadLayoutList(const std::string& text, std::vector<SpiLayoutRow>& rows)
{
    std::vector<std::string> pieces;
    SplitCString(text, ',', pieces, true);
    for (const std::string& piece : pieces) {
        std::vector<std::string> parts;
        SplitCString(piece, ':', parts, true);
        if (parts.size() < 2)
            continue;
        const std::string location = SpiLocationOfCode(parts[0]);
        if (!location.empty())
            rows.push_back({location, parts[1]});
    }
    return static_cast<int>(pieces.size());
}

SpiLayoutTexts BuildSpiLayoutTexts(const std::vector<SpiLayoutRow>& rows)
{
    SpiLayoutTexts texts;
    std::array<std::string, std::size(kLocations)> groups;
    for (const SpiLayoutRow& row : rows) {
        const std::string code = SpiCodeOfLocation(row.location);
        if (!texts.layoutList.empty())
            texts.layoutList += ", ";
        texts.layoutList += code + ": " + row.item;
        const int index = SpiItemIndexOf(row.item);
        if (index < 0)
            continue;
        if (index < kSpiFlagCount)
            texts.flags[static_cast<size_t>(index)] = 1;
        for (size_t g = 0; g < groups.size(); ++g)
            if (code == kLocations[g].first)
                groups[g] += " " + row.item;
    }
    // Locations without a known item are left out.
    for (size_t g = 0; g < groups.size(); ++g) {
        if (groups[g].empty())
            continue;
        if (!texts.layout.empty())
            texts.layout += ", ";
        texts.layout += std::string(kLocations[g].first) + ":" + groups[g];
    }
    return texts;
}

std::string SpiFontSizeText(int tenths)
{
    if (tenths % 10 != 0)
        return std::to_string(tenths / 10) + "." + std::to_string(std::abs(tenths % 10));
    return std::to_string(tenths / 10);
}

int32_t SpiFontHeightOfSize(int tenths)
{
    // Points to pixels at the screen's 96 dots per inch, as a font dialog's
    // choice gives it (a character height, hence negative).
    return -static_cast<int32_t>(std::lround(tenths * 96.0 / 720.0));
}

SpiSettings SuperimposeStyle(const AppSettings::Conversion& c)
{
    SpiSettings style;
    style.useCustomFont = c.siUseSiCustomFont != 0;
    const int32_t height = c.siCustomFont.height != 0 ? c.siCustomFont.height : SpiFontHeightOfSize(c.siFontSize);
    style.customFont = SiFont{.height = std::abs(height),
                              .weight = c.siCustomFont.weight,
                              .italic = c.siCustomFont.italic != 0,
                              .faceName = c.siCustomFont.faceName};
    style.fontColor = c.siFontColor;
    style.alignLeft = c.siItemAlignLeft != 0;
    style.alignDistributed = c.siItemAlignDistributed != 0;
    return style;
}

int SpiTimeUnitChoice(int16_t unitSetting)
{
    switch (unitSetting & 6) {
    case 2: return 2;
    case 4: return 3;
    default: return 1;
    }
}

int16_t SpiTimeUnitSetting(int choice, bool showUnit)
{
    const int unit = choice == 2 ? 2 : choice == 3 ? 4 : 0;
    return static_cast<int16_t>(unit + (showUnit ? 1 : 0));
}

bool SpiTimeShowsUnit(int16_t unitSetting)
{
    return (unitSetting & 1) != 0;
}

int16_t SpiTimeDigitsOfText(const std::string& text)
{
    if (text.empty() || text.size() >= 32)
        return 0;
    char* end = nullptr;
    errno = 0;
    const long value = std::strtol(text.c_str(), &end, 10);
    if (errno != 0 || end == text.c_str() || *end != '\0')
        return 0;
    return static_cast<int16_t>(value);
}

std::vector<std::string> SpiTimeDigitEntries()
{
    std::vector<std::string> entries;
    for (int i = 0; i <= 9; ++i)
        entries.push_back(std::to_string(i));
    return entries;
}
