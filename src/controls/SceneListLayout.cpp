#include "controls/SceneListLayout.h"

#include "controls/TimeTexts.h"
#include "platform/win/Format.h"

namespace controls {

namespace {

constexpr SceneColumnInfo kColumns[] = {
    {SceneColumn::Name, 651, 0, "", ColumnAlign::Left},
    {SceneColumn::Type, 0, 0, "Type", ColumnAlign::Left},
    {SceneColumn::Camera, 516, 0, "", ColumnAlign::Left},
    {SceneColumn::Segment, 573, 0, "", ColumnAlign::Left},
    {SceneColumn::RecTop, 556, 856, "", ColumnAlign::Right},
    {SceneColumn::RecBottom, 558, 857, "", ColumnAlign::Right},
    {SceneColumn::FrameRate, 52, 0, "", ColumnAlign::Right},
    {SceneColumn::SaveStart, 591, 839, "", ColumnAlign::Right},
    {SceneColumn::SaveEnd, 592, 840, "", ColumnAlign::Right},
    {SceneColumn::SaveType, 4284, 0, "", ColumnAlign::Centre},
    {SceneColumn::FileName, 657, 0, "", ColumnAlign::Left},
    {SceneColumn::SaveIn, 658, 0, "", ColumnAlign::Left},
    {SceneColumn::Status, 630, 0, "", ColumnAlign::Centre},
    {SceneColumn::Frames, 321, 0, "", ColumnAlign::Centre},
};

constexpr int kDefaultWidths[] = {100, 50, 20, 20, 90, 90, 90, 90, 90, 60, 120, 100, 60, 60};

SceneColumn RoleAt(int column, bool showRateColumn)
{
    const auto columns = SceneColumns(showRateColumn);
    if (column < 0 || column >= static_cast<int>(columns.size()))
        return SceneColumn::Name;
    return columns[static_cast<size_t>(column)].role;
}

bool InLayout(int column, bool showRateColumn)
{
    return column >= 0 && column < static_cast<int>(SceneColumns(showRateColumn).size());
}

std::string PositionText(const SceneListEntry& scene, double seconds, const ScenePositionMode& mode)
{
    if (mode.showTimes)
        return SceneTimeText(seconds, mode);
    if (IsNoTimeMarker(seconds))
        return "---";
    return win::FormatString("%d", scene.blocks.TimeToFrame(scene.frameRate, seconds));
}

} // namespace

std::vector<SceneColumnInfo> SceneColumns(bool showRateColumn)
{
    std::vector<SceneColumnInfo> columns;
    for (const SceneColumnInfo& c : kColumns) {
        if (!showRateColumn && (c.role == SceneColumn::FrameRate || c.role == SceneColumn::SaveIn))
            continue;
        columns.push_back(c);
    }
    return columns;
}

std::vector<int> SceneDefaultWidths(bool showRateColumn)
{
    const size_t count = SceneColumns(showRateColumn).size();
    return std::vector<int>(kDefaultWidths, kDefaultWidths + count);
}

int SceneColumnIndex(SceneColumn role, bool showRateColumn)
{
    const auto columns = SceneColumns(showRateColumn);
    for (size_t i = 0; i < columns.size(); ++i)
        if (columns[i].role == role)
            return static_cast<int>(i);
    return -1;
}

int SceneIsEditableColumn(int column, bool showRateColumn)
{
    return InLayout(column, showRateColumn) && RoleAt(column, showRateColumn) == SceneColumn::FileName ? 1 : 0;
}

int SceneColumnAction(int column, bool showRateColumn)
{
    if (!InLayout(column, showRateColumn))
        return 0;
    switch (RoleAt(column, showRateColumn)) {
    case SceneColumn::SaveStart:
    case SceneColumn::SaveEnd:
        return 1;
    case SceneColumn::FileName:
        return 2;
    case SceneColumn::SaveIn:
        return 3;
    case SceneColumn::SaveType:
        return 4;
    default:
        return 0;
    }
}

std::string SceneTimeText(double seconds, const ScenePositionMode& mode)
{
    return mode.time100ns ? FormatSecondsText100ns(seconds) : FormatSecondsText(seconds);
}

std::string RecordedPositionText(const SceneListEntry& scene, bool end, const ScenePositionMode& mode)
{
    return PositionText(scene, end ? scene.recEnd : scene.recStart, mode);
}

std::string SavePositionText(const SceneListEntry& scene, bool end, const ScenePositionMode& mode)
{
    if (!mode.showTimes && scene.blocks.IsBurstMode())
        return win::FormatString("%d", end ? scene.saveEndFrame : scene.saveStartFrame);
    return PositionText(scene, end ? scene.saveEnd : scene.saveStart, mode);
}

std::string SaveRangeValueText(double value, bool end, const ScenePositionMode& mode)
{
    if (value == (end ? kNoTimeEnd : kNoTimeStart))
        return "---";
    if (mode.showTimes)
        return SceneTimeText(value, mode);
    return win::FormatString("%.0f", value);
}

std::string SaveTypeText(const SceneListEntry& scene)
{
    return scene.saveFormatCount < 2 ? std::string("tvr") : scene.outputExt;
}

std::vector<std::string> SceneRowTexts(const SceneListEntry& scene, bool showRateColumn,
                                       const ScenePositionMode& mode)
{
    std::vector<std::string> texts;
    for (const SceneColumnInfo& c : SceneColumns(showRateColumn)) {
        switch (c.role) {
        case SceneColumn::Name: texts.push_back(scene.cameraName); break;
        case SceneColumn::Type: texts.push_back(scene.typeText); break;
        case SceneColumn::Camera: texts.push_back(win::FormatString("%d", scene.cameraNumber)); break;
        case SceneColumn::Segment: texts.push_back(win::FormatString("%d", scene.segment)); break;
        case SceneColumn::RecTop: texts.push_back(RecordedPositionText(scene, false, mode)); break;
        case SceneColumn::RecBottom: texts.push_back(RecordedPositionText(scene, true, mode)); break;
        case SceneColumn::FrameRate: texts.push_back(win::FormatString("%d", scene.frameRate)); break;
        case SceneColumn::SaveStart: texts.push_back(SavePositionText(scene, false, mode)); break;
        case SceneColumn::SaveEnd: texts.push_back(SavePositionText(scene, true, mode)); break;
        case SceneColumn::SaveType: texts.push_back(SaveTypeText(scene)); break;
        case SceneColumn::FileName: texts.push_back(scene.outputName); break;
        case SceneColumn::SaveIn: texts.push_back(scene.outputFolder); break;
        case SceneColumn::Status: texts.push_back(scene.statusText); break;
        case SceneColumn::Frames: texts.push_back(scene.framesText); break;
        }
    }
    return texts;
}

} // namespace controls
