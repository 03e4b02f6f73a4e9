#include "wave/LineStyles.h"

#include "platform/win/Format.h"
#include "platform/win/StringTable.h"
#include "strings/StringIds.h"

namespace wave {

const LineStyle* FindLineStyle(int code)
{
    for (const LineStyle& style : LineStyleTable) {
        if (style.code == code)
            return &style;
    }
    return nullptr;
}

int LineStyleEntry(int code)
{
    for (size_t i = 0; i < LineStyleTable.size(); ++i) {
        if (LineStyleTable[i].code == code)
            return static_cast<int>(i);
    }
    return 0;
}

LineStyle DrawnLineStyle(int code)
{
    const LineStyle* style = FindLineStyle(code);
    return style ? *style : LineStyle{code, PenStyle::Solid, 1};
}

std::string DescribeYRange(int scaleMode, double minimum, double maximum)
{
    switch (scaleMode) {
    case 0: return win::LoadStringText(IDS_SCALE_WAVE_DATA);
    case 1: return win::LoadStringText(IDS_SCALE_INPUT_RANGE);
    case 2: return win::FormatString(win::LoadStringText(IDS_SCALE_MANUAL).c_str(), minimum, maximum);
    default: return win::FormatString("type:%d, min:%f, max:%f", scaleMode, minimum, maximum);
    }
}

} // namespace wave
