#include "libs/report/ReportCaptions.h"

#include "platform/win/StringTable.h"

namespace report {

namespace {

struct CaptionTexts {
    const char* english;
    const char* japanese;
};

// Indexed by TestItem.
constexpr CaptionTexts kItemCaptions[] = {
    {"Test Date:", "試験日："},      {"Test No.:", "試験No.："},     {"Test Name:", "試験名："},
    {"Project:", "プロジェクト："}, {"Comment:", "コメント："}, {"Test Type:", "試験の種類："},
};
constexpr CaptionTexts kColon = {":", "："};

std::string InLanguage(const CaptionTexts& texts)
{
    return win::GetStringLanguage() == win::LANG_JAPANESE ? texts.japanese : texts.english;
}

} // namespace

std::string TestItemCaption(TestItem item) { return InLanguage(kItemCaptions[static_cast<size_t>(item)]); }

std::string CaptionColon() { return InLanguage(kColon); }

std::string CaptionWithoutColon(std::string caption)
{
    const std::string colon = CaptionColon();
    for (size_t at = caption.find(colon); at != std::string::npos; at = caption.find(colon, at))
        caption.erase(at, colon.size());
    return caption;
}

} // namespace report
