#pragma once

// What the download save-file dialog computes, without its widgets: the
// type list and the chosen output type, the range read from the panel's
// texts and block combos, the frame count of the range, the compression
// ratio carried across type changes, the size rows (free space, expected
// size, frames that still fit) and the small texts the panel shows. The
// dialog (ui/CTvrsFileSelect) copies these into its controls.

#include "camera/download/SceneParam.h"
#include "conversion/FileSizeChk.h"
#include "conversion/OutputLimitChecks.h"
#include "foundation/BlockFrame.h"
#include "recfile/SbiList.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class ComboBoxPort;

// One save format of the camera document: its output type, the text the
// type list shows and its pattern.
struct SaveFileFormat {
    int32_t type = 5;
    std::string description;
    std::string pattern;
};

// Everything the dialog is opened with: the owner's members (document
// data, scene, range, flags) and the application settings it reads.
struct SaveFileSelectSetup {
    std::vector<SaveFileFormat> formats;
    SBILIST blocks;
    int32_t blockCount = 0;
    bool autoDloadSetup = false;
    bool showSizeInfo = true;
    SceneParam scene;
    BlockFrame startPos;
    BlockFrame endPos;
    double startTime = kSceneFromStart;
    double endTime = kSceneToEnd;
    int32_t rate = 0;
    std::string title;
    std::string initialFolder;
    std::string fileName;

    // ---- the document ----
    // First and last position of the recording.
    BlockFrame topPos;
    BlockFrame bottomPos{0, -1};
    // The blocks of the document's download range start and end.
    int16_t downloadStartBlock = 0;
    int16_t downloadEndBlock = 0;
    std::string recModeText = "---";
    std::string frameSizeText;
    const conversion::SizeCheckDoc* sizeDoc = nullptr; // not owned

    // ---- the application ----
    bool rangeInSeconds = true;
    bool time100ns = false;
    // OPTION TVRS_DOWNLOAD_RANGE: the range applies to every block.
    bool keepDownloadRange = false;
    int32_t compRatio = 1;          // CONVERSION COMP_RATIO
    bool openAfterDownload = true;  // SARN DLOADED_OPEN
    int64_t dloadMargin = 100;
    int64_t fsMargin = 100;
    int32_t addTvrHeader = 1;

    // ---- the bar's camera add-ins ----
    bool hasCameraAddins = false;
    bool activeCameraAddins = false;
    bool noActiveItem = true;
};

// The range as the panel gives it.
struct SaveFileRange {
    BlockFrame start;
    BlockFrame end;
    double startTime = kSceneFromStart;
    double endTime = kSceneToEnd;
};

// The three size rows' value texts.
struct SaveFileSizeRows {
    std::string available = "---";
    std::string downloaded = "---";
    std::string framesThatFit = "---";
};

// The ratio controls: the ratio shown and whether they can be used.
struct CompRatioView {
    int32_t ratio = 1;
    bool enabled = false;
};

// The type list's filter: description and pattern of every format, then
// one "|" when there is any.
std::string BuildSaveFileFilter(const std::vector<SaveFileFormat>& formats);
// The type of the 1-based filter index; 5 (recorded data) for index 0 or an
// index outside the list.
int32_t SaveFileTypeOfFilter(const std::vector<SaveFileFormat>& formats, int filterIndex);
// The 1-based index of the first format of the type; 0 when none has it.
int SaveFileFilterOfType(const std::vector<SaveFileFormat>& formats, int32_t type);

// "scene.tvr" gives "scene_all.tvr", "scene" gives "_allscene" (the name of
// the waveform data of all cameras).
std::string WaveAllFileName(const std::string& name);
// A spin's new number (the edit's number stepped by the caller) kept
// within the spin's limits.
int32_t ClampSpinValue(int64_t value, int32_t low, int32_t high);

class SaveFileSelectModel {
public:
    explicit SaveFileSelectModel(SaveFileSelectSetup setup);

    const SaveFileSelectSetup& Setup() const { return setup_; }
    SceneParam& Scene() { return setup_.scene; }
    const SceneParam& Scene() const { return setup_.scene; }

    // ---- the opening texts ----
    // The start or end edit's text: "---" for an open end in automatic-
    // download use, else the time (seconds mode) or the frame number.
    std::string StartText() const;
    std::string EndText() const;
    // The unit heading of both range columns.
    std::string UnitText() const;
    // "<Frame Rate>   <rate> pps".
    std::string RateText(const std::string& label) const;
    // The block texts (block + 1) and the time or frame texts of the
    // recording's first and last positions.
    std::string TopBlockText() const;
    std::string BottomBlockText() const;
    std::string TopPositionText() const;
    std::string BottomPositionText() const;
    // Fills both block combos as the dialog opens; false when they may not
    // be changed.
    bool FillBlockCombos(ComboBoxPort& start, ComboBoxPort& end) const;
    // "Save A/D All..." shows, and may be pressed.
    bool WaveAllShown() const { return setup_.hasCameraAddins; }
    bool WaveAllEnabled() const;
    // "Auto Format Conversion" may be changed only for the recorded-data
    // format.
    static bool AutoConvEnabled(int32_t type) { return type == 5; }
    // Ticking "Auto Format Conversion" tells the user that the option to
    // open files after download takes effect, unless it is on.
    bool WarnsOnAutoConv(bool ticked) const { return ticked && !setup_.openAfterDownload; }

    // ---- the range ----
    // The panel's texts and the numbers shown in the block combos (0 when
    // nothing is selected) into the range members.
    void ReadRange(const std::string& startText, int startBlockShown, const std::string& endText,
                   int endBlockShown);
    const SaveFileRange& Range() const { return range_; }
    // The frames of the range.
    int64_t GetFrameCount() const;
    // The spin limits for the block shown in its combo; false when the
    // spin does nothing (no block chosen, or a block the list lacks).
    bool SpinLimits(int blockShown, int32_t& low, int32_t& high) const;

    // ---- the type, the name and the ratio ----
    int32_t OutputType() const { return setup_.scene.m_ConvType.type; }
    void SetOutputType(int32_t type) { setup_.scene.SetOutputType(type); }
    // The scene's numbered output name for its type; the name shown (name
    // and extension), or empty when no usable name results.
    std::string UpdateFileName();
    // The scene's output name without its folder: name and extension.
    std::string GetFileNameText() const;
    // The scene moves to the folder; the name it would get there.
    std::string NameForFolder(const std::string& folder);
    // The ratio controls after a type change. shownRatio is the number in
    // the ratio edit now.
    CompRatioView UpdateCompRatio(int32_t type, const std::string& codecName, int32_t shownRatio);
    int32_t StoredRatio() const { return storedRatio_; }

    // ---- the size rows ----
    // With the range read, the folder shown and the ratio in its edit.
    SaveFileSizeRows ComputeSizeRows(const std::string& folder, const std::string& startText,
                                     const std::string& endText, int32_t ratio,
                                     const conversion::VolumeProbe& probe) const;

private:
    std::string TimeText(double seconds) const;
    std::string PositionText(const BlockFrame& position) const;
    // One end of the range from its text.
    void ReadEnd(const std::string& text, int blockShown, bool start);

    SaveFileSelectSetup setup_;
    SaveFileRange range_;
    int32_t storedRatio_ = 1;
    int32_t prevType_ = -1;
    std::string prevComp_;
};
