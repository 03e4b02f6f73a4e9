#include "app/DownloadStateTexts.h"

#include "platform/win/StringTable.h"

namespace {

std::vector<std::string>& Texts()
{
    static std::vector<std::string> texts;
    return texts;
}

} // namespace

void LoadDlStateTexts()
{
    std::vector<std::string>& texts = Texts();
    texts.clear();
    for (unsigned id : {631u, 632u, 633u, 634u, 1000u})
        texts.push_back(win::LoadStringText(id));
}

const std::vector<std::string>& DownloadStateTexts()
{
    return Texts();
}
