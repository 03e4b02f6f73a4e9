#include "app/CollectedMessages.h"

#include "platform/app/MessageBox.h"

void CollectedMessages::AddCollectedMessage(const std::string& text)
{
    if (!text.empty())
        texts_.push_back(text);
}

bool CollectedMessages::ShowCollectedMessages(const std::string& heading)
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
