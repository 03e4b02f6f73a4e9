#include "recfile/TvrsOpenErrMsgList.h"

#include "platform/app/MessageBox.h"

std::string CTvrsOpenErrMsgList::JoinMessages(const std::string& heading) const
{
    std::string text = heading;
    for (const std::string& line : *this)
        text += "\n" + line;
    return text;
}

void CTvrsOpenErrMsgList::ShowMessages(const std::string& heading) const
{
    if (!empty())
        ui::MessageBox(JoinMessages(heading), ui::MB_OK);
}
