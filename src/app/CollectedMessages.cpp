#include "app/CollectedMessages.h"

#include "platform/app/MessageBox.h"

void CollectedMessages::Add(const std::string& text)
{
    if (!text.empty())
        texts_.push_back(text);
}

bool CollectedMessages::Show(const std::string& heading)
{
    if (texts_.empty())
        return false;
    std::string text = heading;
    for (const std::string& line : texts_)
        text += "\n" + line;
    texts_.clear();
    ui::MessageBox(text, ui::MB_OK);
    return true;
}
