#pragma once

// Columns and cell texts of the download scene list: one row per scene
// after the first row "Collective". With the "Frame Rate" column the list
// has 14 columns; without it 12 ("Save in" is left out as well).

#include "recfile/SbiList.h"

#include <cstdint>
#include <string>
#include <vector>

namespace controls {

enum class SceneColumn {
    Name,
    Type,
    Camera,
    Segment,
    RecTop,
    RecBottom,
    FrameRate,
    SaveStart,
    SaveEnd,
    SaveType,
    FileName,
    SaveIn,
    Status,
    Frames
};

enum class ColumnAlign { Left, Right, Centre };

struct SceneColumnInfo {
    SceneColumn role;
    uint32_t headingId;       // string id; 0 = `heading`
    uint32_t frameHeadingId;  // used when positions are shown as frame numbers; 0 = headingId
    const char* heading;      // the text when there is no string id
    ColumnAlign align;
};

// The columns of the layout in use, in column order.
std::vector<SceneColumnInfo> SceneColumns(bool showRateColumn);
// Default widths by column position (they stay indexed by position in
// both layouts).
std::vector<int> SceneDefaultWidths(bool showRateColumn);
// The column of a role in the layout in use, -1 when the layout has none.
int SceneColumnIndex(SceneColumn role, bool showRateColumn);

// 1 for the file-name column, else 0.
int SceneIsEditableColumn(int column, bool showRateColumn);
// The double-click action of a column: save start or end 1, file name 2,
// save in 3, save as type 4, other columns 0.
int SceneColumnAction(int column, bool showRateColumn);

// What the list reads of one scene.
struct SceneListEntry {
    std::string cameraName;
    std::string typeText;
    int cameraNumber = 0;
    int segment = 0;
    double recStart = 0.0; // seconds, or a no-value marker
    double recEnd = 0.0;
    int frameRate = 0;
    double saveStart = 0.0;
    double saveEnd = 0.0;
    int saveStartFrame = 0; // stored frame numbers of a burst recording's save range
    int saveEndFrame = 0;
    SBILIST blocks;
    int saveFormatCount = 0;  // formats the camera offers for saving
    std::string outputExt;    // extension of the scene's output type ("avi", "tif", ...)
    std::string outputName;
    std::string outputFolder;
    std::string statusText;
    std::string framesText;
    bool checked = false;
};

// How positions are shown: as times (in the finer 100-ns layout when set)
// or as frame numbers.
struct ScenePositionMode {
    bool showTimes = true;
    bool time100ns = false;
};

// The time text of the application: "---" for a marker.
std::string SceneTimeText(double seconds, const ScenePositionMode& mode);

// Texts of the four position cells (recorded top and bottom, save start
// and end) of a scene.
std::string RecordedPositionText(const SceneListEntry& scene, bool end, const ScenePositionMode& mode);
std::string SavePositionText(const SceneListEntry& scene, bool end, const ScenePositionMode& mode);

// The texts that `SetSaveStartText`/`SetSaveEndText` write for a value:
// "---" for the matching marker, else the time text or the value as "%.0f".
std::string SaveRangeValueText(double value, bool end, const ScenePositionMode& mode);

// "Save as type": "tvr" unless the camera offers two or more formats.
std::string SaveTypeText(const SceneListEntry& scene);

// Every cell text of a scene's row in the layout in use.
std::vector<std::string> SceneRowTexts(const SceneListEntry& scene, bool showRateColumn,
                                       const ScenePositionMode& mode);

} // namespace controls
