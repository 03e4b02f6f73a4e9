#include "camparam/ThreeWordParams.h"

#include "foundation/StringSplit.h"

#include <initializer_list>
#include <vector>

namespace {

bool OneOf(const std::string& word, std::initializer_list<const char*> words)
{
    for (const char* w : words)
        if (word == w)
            return true;
    return false;
}

bool IsPolarity(const std::string& word)
{
    return OneOf(word, {"POSI", "NEGA"});
}

bool IsPolarityOrNone(const std::string& word)
{
    return OneOf(word, {"POSI", "NEGA", "---"});
}

} // namespace

void ThreeWordParam::Parse(const std::string& text)
{
    std::vector<std::string> pieces;
    TokenizeString(pieces, text.c_str(), ' ', '\0', false);
    if (pieces.size() != 3)
        return;
    first_ = pieces[0];
    second_ = pieces[1];
    third_ = pieces[2];
}

bool ThreeWordParam::IsValid() const
{
    return FirstValid() && IsPolarity(second_) && ThirdValid();
}

std::string ThreeWordParam::ToString() const
{
    return IsValid() ? first_ + " " + second_ + " " + third_ : std::string();
}

bool CESTParam::FirstValid() const
{
    return OneOf(first_, {"ON", "OFF", "EST1", "EST2", "SYNC1K", "PERIOD"});
}

bool CESTParam::ThirdValid() const
{
    return IsPolarityOrNone(third_);
}

bool CTrigIFParam::FirstValid() const
{
    return OneOf(first_, {"TRIG1", "TRIG2", "ANY", "BOTH"});
}

bool CTrigIFParam::ThirdValid() const
{
    return IsPolarityOrNone(third_);
}

bool CDIOParam::FirstValid() const
{
    return IsPolarity(first_);
}

bool CDIOParam::ThirdValid() const
{
    return IsPolarity(third_);
}
