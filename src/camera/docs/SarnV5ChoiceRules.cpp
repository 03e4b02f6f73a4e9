#include "camera/docs/SarnV5ChoiceRules.h"

#include "camera/docs/SarnDocWords.h"
#include "recfile/SbiList.h"

namespace sarnv5choices {

bool IsMonochrome(const std::string& colorType)
{
    return colorType == "BW";
}

int ChromaChoices(const std::string& colorType, std::vector<std::string>& list)
{
    if (IsMonochrome(colorType)) {
        list.push_back("---");
        return 0;
    }
    for (int32_t percent = 0; percent <= 200; percent += 50)
        list.push_back(sarnwords::ChromaText(percent));
    return 1;
}

int EncodingChoices(bool customLut, std::vector<std::string>& list)
{
    list.push_back("NORMAL");
    list.push_back("LINEAR");
    if (customLut)
        list.push_back("CUSTOM");
    return 1;
}

int TriggerWordChoices(const std::string& trigIFText, size_t word, std::initializer_list<const char*> choices,
                       std::vector<std::string>& list)
{
    std::vector<std::string> words;
    SplitString(trigIFText, ' ', words);
    if (words.size() <= word || words[word].empty())
        return 0;
    list.insert(list.end(), choices.begin(), choices.end());
    return 1;
}

} // namespace sarnv5choices
