#include "camera/docs/SarnV3LiveMarks.h"

#include "docview/FrameMarkSet.h"
#include "foundation/IniFile.h"

namespace {

// The sensors whose reduced live images carry a dark ring at their edge
// (the type as the camera names it, trailing blanks dropped: "kt6 ").
bool HasDarkRing(const std::string& type)
{
    return type == "kt6" || type == "ktr6" || type == "wkr6";
}

} // namespace

std::optional<std::array<int32_t, 3>> SarnV3DarkRing::Rows(const std::function<std::string()>& cameraType,
                                                           const std::string& iniPath)
{
    if (!hasRing_)
        hasRing_ = HasDarkRing(cameraType());
    if (!*hasRing_)
        return std::nullopt;
    if (!rows_) {
        const RIniFile ini(iniPath);
        rows_ = std::array<int32_t, 3>{ini.GetInt("DEBUG", "HIDE_RING_PIX_NUM_1", 5),
                                       ini.GetInt("DEBUG", "HIDE_RING_PIX_NUM_2", 3),
                                       ini.GetInt("DEBUG", "HIDE_RING_PIX_NUM_4", 2)};
    }
    return rows_;
}

bool SarnV3MarkDot::Shows(FrameMarkSet marks, const BlockFrame& current, bool playing, const SBILIST& blocks,
                          int direction)
{
    const BlockFrame previous = last_;
    last_ = current;
    if (!playing)
        return marks.Contains(current);
    marks.SetLastPosition(previous);
    return marks.FindNext(current, blocks, direction);
}
