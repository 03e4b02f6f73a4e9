#include "controls/CustomMsgLayout.h"

namespace controls {

std::vector<std::string> SplitMessageLines(const std::string& message)
{
    std::vector<std::string> lines;
    std::string line;
    for (size_t i = 0; i < message.size(); ++i) {
        if (message[i] == '\r' && i + 1 < message.size() && message[i + 1] == '\n')
            continue;
        if (message[i] == '\n') {
            lines.push_back(line);
            line.clear();
        } else {
            line += message[i];
        }
    }
    lines.push_back(line);
    return lines;
}

MsgGrowth ComputeMsgGrowth(int widest, int lineHeight, int lines, int editWidth, int editHeight)
{
    MsgGrowth g;
    if (editWidth < widest)
        g.dx = widest - editWidth + 5;
    const int textHeight = lines * lineHeight;
    if (editHeight < textHeight)
        g.dy = textHeight - editHeight;
    return g;
}

std::array<MsgButtonPlace, 3> PlaceMsgButtons(int layout, const std::array<MsgButtonRect, 3>& buttons,
                                              MsgGrowth growth, int boxWidth)
{
    std::array<MsgButtonPlace, 3> places;
    for (size_t i = 0; i < buttons.size(); ++i)
        places[i] = {buttons[i].x + growth.dx / 2, buttons[i].y + growth.dy, true};
    if (layout == 1) {
        places[0].x = (boxWidth - buttons[0].width) / 2;
        places[1].visible = places[2].visible = false;
    } else if (layout == 2) {
        const int okX = boxWidth / 2 - buttons[0].width - 2;
        if (okX > 0)
            places[0].x = okX;
        const int cancelX = boxWidth / 2 + 2;
        if (cancelX + buttons[1].width <= boxWidth)
            places[1].x = cancelX;
        places[2].visible = false;
    }
    return places;
}

} // namespace controls
