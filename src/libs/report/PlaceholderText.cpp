#include "libs/report/PlaceholderText.h"

#include "libs/report/ReportCaptions.h"

#include <regex>

namespace report {

std::string ImagePlaceholder(int n) { return "$IMAGE_LAYOUT(" + std::to_string(n) + ")$"; }

std::string ImageTextPlaceholder(int n) { return "$IMAGE_LAYOUT_TEXT(" + std::to_string(n) + ")$"; }

void ReplaceAll(std::string& text, const std::string& from, const std::string& to)
{
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

std::string StripImagePlaceholders(const std::string& text)
{
    // Only the placeholders themselves go: whatever the user wrote between
    // two of them stays.
    static const std::regex pattern(R"(\$IMAGE_LAYOUT(_TEXT)?\(\d+\)\$)");
    return std::regex_replace(text, pattern, "");
}

std::string ReplaceSlideTotalCount(const std::string& text, int slides)
{
    std::string out = text;
    ReplaceAll(out, "$SLIDE_TOTAL_COUNT$", std::to_string(slides));
    return out;
}

std::string ReplaceTestInfoPlaceholders(const std::string& text, const ReportEmitSetting& setting)
{
    struct Placeholder {
        const char* name;
        TestItem item;
    };
    static constexpr Placeholder kItems[] = {
        {"DATE", TestItem::Date},       {"NO", TestItem::Number},       {"NAME", TestItem::Name},
        {"TYPE", TestItem::Type},       {"PROJECT", TestItem::Project}, {"COMMENT", TestItem::Comment},
    };
    std::string out = text;
    for (const Placeholder& p : kItems) {
        const TestInfoEntry& entry = setting.Item(p.item);
        const std::string base = std::string("$TEST_") + p.name;
        ReplaceAll(out, base + "_NAME$", entry.visible ? CaptionWithoutColon(TestItemCaption(p.item)) : "");
        ReplaceAll(out, base + "$", entry.visible ? entry.text : "");
    }
    return out;
}

std::string ReplaceFinishPlaceholders(const std::string& text, int slides, const ReportEmitSetting& setting)
{
    return ReplaceTestInfoPlaceholders(ReplaceSlideTotalCount(StripImagePlaceholders(text), slides), setting);
}

} // namespace report
