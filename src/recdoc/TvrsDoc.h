#pragma once

// The document of one recording in the recorded-data format (".tvr", one
// file or split into parts). Every frame and every value comes from the
// converter server through the document's file set. A frame is selected in
// the converter and read as the converter renders it (rotation, cut-out
// rectangle, binning and the image-quality settings are the converter's);
// the document mirrors it, zooms it and places it in the cut-out window.
//
// Threads: frames load through the root document's locked entry (player
// thread or user-interface thread) and are read without side effects by
// other readers; the converter's select-then-read pair is serialised by the
// document's converter lock, so two readers never interleave their pairs.
// The display stage is cached per frame and setting, so a view repainting
// the shown frame costs nothing.

#include "formats/FramePool.h"
#include "docview/DocContextMenu.h"
#include "filedocs/AviDoc.h"
#include "recdoc/CutoutGeometry.h"
#include "recdoc/KeptReadShare.h"
#include "recdoc/TvrsOpenHost.h"
#include "recdoc/TvrsOpenRules.h"
#include "platform/win/Event.h"
#include "platform/win/Executor.h"
#include "platform/win/HeldLocks.h"
#include "conversion/ConvParamVariants.h"
#include "recfile/BlockTimeTable.h"
#include "recfile/PropertyDocument.h"
#include "recfile/TvrsConversionInfo.h"
#include "recfile/LutTableFile.h"
#include "recfile/RecordFileSet.h"
#include "recfile/TvrsOpenErrMsgList.h"
#include "overlay/SpiItemSet.h"
#include "overlay/SpiParam.h"

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

// The application's settings that opening a recording reads.
struct TvrsOpenOptions {
    int32_t convertType = 2;  // conversion method asked for (0-10)
    int16_t frameTime = 0;    // frame-time display, sent to the converter
    int relativeTime = 0;     // frame-counter mode
    bool koOpenA = false;     // ko cameras open with Method A
    bool reopenB1 = true;     // a failed GPU method falls back to 2
    int32_t enableDefect = 2; // 2: the converter's own default
    int32_t enableFpn = 1;
    bool debug = false;
    int32_t evalInterpolateType = 0;
    int32_t rgbMatrix = 0;
    bool irigLockEvent2 = false; // warn when IRIG lock and Event2 cannot be shown
};

// The application's superimpose settings that the document draws with.
struct TvrsSuperimposeSettings {
    int siType = 0;            // 0 none, 1 frame only, 2 all items, 3 custom
    int siRecComment = 0;      // the recording's comment shown
    int commentPosition = 4;
    int siFrameType = 0;       // 0 frame number, 1 and 3 relative time, 2 absolute time, 4 custom time
    int conversionFrameType = 0;
    int ftimeUnit = 0;
    int ftimeDigits = 0;
    bool time100ns = false;
    bool irigLockEvent2 = false;
    bool displayEventMarks = false;
    bool eventDebug = false;
    bool relativeFromTrigger = false; // the counter counts from the trigger (frame-counter mode 1)
    CSpiParam custom;          // the ten custom item values (type 3)
    // The superimpose picture: shown, its corner (1..4) and distance from
    // the edges, and the application's colour and grey copies at the chosen size.
    int spiImgSet = 0;
    int spiImgPosition = 4;
    int spiImgMargin = 4;
    std::shared_ptr<const Bitmap> spiColorImage;
    std::shared_ptr<const Bitmap> spiGreyImage;
    // The custom font, colour and alignment, and the custom layout's texts.
    SpiSettings style;
    std::string siLayout;
    std::string siLayoutList;

    // Whether anything is drawn on the frames: items, the comment, the
    // picture, the IRIG warning or the event marks.
    bool DrawsAnything() const
    {
        return siType != 0 || siRecComment != 0 || spiImgSet != 0 || irigLockEvent2 || displayEventMarks;
    }
};

// What a run's reads take of the document's settings at the run's start,
// so that nothing the user or another run changes meanwhile reaches its
// frames, and the run changes nothing of the document to read them.
struct TvrsReadLook {
    TvrsSuperimposeSettings superimpose;
    bool monochrome = false; // an 8-bit or "BW" recording: the items' grey picture
    // A conversion's: a monochrome recording's frames decode without chroma
    // and its items draw in their 8-bit colours.
    bool conversion = false;
    int itemBits = 24; // else the depth the document's items' colours are for
    // A conversion's whose frames are the file's as its converter renders
    // them: nothing superimposed, no cut-out, no mirror, and nothing of the
    // display stage (CFileCtrlDoc::ShowsFrameAsRead).
    bool raw = false;
};

// The conversion settings the document keeps for its recording (the last
// conversion's choices; a conversion parameter file carries them).
struct TvrsConversionSettings {
    std::string outputTypeText; // the output's extension without the dot
    std::string codecName;
    int32_t quality = -1;
    uint32_t fourcc = 0;
    int32_t keyFrame = 15;
    int32_t bitRate = 0;
    std::string codecState;
    int32_t aviFpsScale = 1;
    int32_t aviFpsRate = 30;
    bool aviRateFromRecordRate = false; // the AVI plays at the recording rate
    int32_t softMjpeg = 0;
    int32_t avi2 = 0;
    // The output the recording converts into (its type is the extension),
    // as 24-bit colour or 8-bit grey, with the colour mode and its text.
    std::string outPath;
    int32_t bitDepth = 24;
    int32_t colourMode = 3;
    std::string colourText = "RGB";
    int32_t option = 0; // handed over by whoever asks for the conversion

    // The output path, and its extension as the output type.
    void SetOutput(const std::string& path);
};

// The brightness of a conversion parameter record (percent) and the
// converter's value (percent x 1024 / 100), one scale both ways.
int16_t BrightnessPercentOf(int16_t converterValue);
int16_t BrightnessValueOf(int16_t percent);

// A frame number as a rate-switch text maps it: "x,y,z" switches by the
// factor x / z from frame y - 1 on; "OFF", empty or unreadable texts and a
// zero z leave the frame.
int32_t MapFrameByRateSwitchText(const std::string& text, int32_t frame);

// A valid list whose every block has a valid time stamp.
bool BlockTimesValid(const SBILIST& list);

// The document's block list: the combined list of the parts with each
// block's frames running over all parts (the merged range), selected whole.
SBILIST WholeRecording(const SBILIST& combined);

class CTvrsDoc : public CAviDoc, public RecordFileSetOwner, public PropertyDocument {
public:
    // Recorded-data files open in all documents at most.
    static constexpr int kOpenFileLimit = 50;

    CTvrsDoc();
    // `executor`: where the readers' share is given back and a conversion's
    // warm-up runs (a test's, on a clock of its own).
    explicit CTvrsDoc(win::Executor& executor);
    ~CTvrsDoc() override;

    int GetDocType() const override { return kDocRecordedData; }

    // The framework's open: a missing file is told at once; the lines of a
    // recording the converter cannot open are shown in one box after the
    // open has released the converter (never from a worker or under a lock).
    bool OnOpenDocument(const std::string& path) override;
    // Opens the recording path belongs to, every part of it (or the file
    // alone when its parts do not form one recording): a probe open to learn
    // the camera model and the conversion method it allows, then at most
    // two attempts, each failure's kind deciding what the next one changes.
    // False with the text to report in error; true with error emptied.
    // displaySetup 0 for re-opens.
    bool OpenFiles(const std::string& path, std::string& error, int displaySetup);
    // OpenFiles, then the set-up after an open (property lines, positions,
    // the first frame); false, the error collected (not shown), when it fails.
    bool OpenFiles(const std::string& path);
    // The lines of failed opens collected since they were last shown.
    static CTvrsOpenErrMsgList& OpenErrors();
    // Shows the collected lines in one box under the heading "Could not open
    // file." and empties the list; nothing when it is empty. User-interface
    // thread, outside every document lock.
    static void ShowOpenErrors();
    // Recorded-data files open now, in all documents.
    static int OpenFileCount();
    static void SetOpenOptions(const TvrsOpenOptions& options);
    static TvrsOpenOptions GetOpenOptions();
    // The application's part of opening; null for none (the host's
    // defaults then hold). The host outlives every open.
    static void SetOpenHost(TvrsOpenHost* host);
    static TvrsOpenHost& OpenHost();
    // Whether an open takes the rotation and flips the file stores (set
    // after every open; a re-open that keeps the document's orientation
    // clears it first).
    static void SetOrientationFromFile(bool on);
    static bool OrientationFromFile();

    // ---- checks after an open ----
    // A frame-time model (bz, pz, l) whose file counts frame times.
    bool HasFrameTimeInfo();
    // HasFrameTimeInfo, and for the pz family a frame size the model can
    // time.
    bool IsModelFrameSizeOk();
    // The frame as the file's rate switch counts it (unchanged without one).
    int32_t MapFrameForRateSwitch(int32_t frame);
    // Tells (a box) a frame-time model file without frame times.
    void WarnNoFrameTime();
    // The warning text names the file when IRIG lock and Event2 cannot be
    // shown for want of time stamps (only with the application's setting).
    void CheckIrigWarning();
    // The warning text tells bad linearity-correction parameters.
    void CheckLinearityParams();
    // Tells (a box) what the split check found: parts over the limit (5),
    // discontinuous parts (3), parts of another recording (4).
    void ShowOpenFilesMessage(const std::string& fileList, int kind);
    // What the open found out.
    const CameraFamily& Family() const { return family_; }
    // An N-CAM from serial 10000 on, whose image size is its size text's.
    bool IsNCamHighSerial() const { return ncamHighSerial_; }
    // Such an N-CAM recording of 640 x 416 (it has no raw TIFF form).
    bool IsNCam640x416() const { return ncamHighSerial_ && imageSizeText_ == "640x416"; }
    // The file's image size text ("%dx%d"), read when it opened.
    const std::string& GetImageSizeText() const { return imageSizeText_; }
    int32_t ConversionMethod() const { return conversionMethod_; }
    // The frame buffer's size, as the open sized it for the converter's
    // frames; FrameBufferHeldBytes: what it holds now. It takes memory only
    // while frames are read through it: frames read as rows never need it.
    int64_t FrameBufferBytes() const { return frameBufferBytes_; }
    int64_t FrameBufferHeldBytes() const;

    // ---- properties and information lines ----
    // The information lines from the property text of the file's camera
    // series; false, the lines kept, when the text is empty.
    bool BuildPropertyLines();
    bool UpdatePropertyLines();
    // The property text of the file's camera series ("" without files).
    std::string BuildPropertyText();
    // The same for a converted range, as the converting dialog writes it
    // beside its output ("" without files or when the converter fails).
    std::string BuildConversionPropertyText(const ConversionRange& range);
    std::string GetInfoText() const override;
    // The information lines onto text, a line feed after each and an empty
    // line before each section; the T=0 offsets are left out.
    void AppendInfoLines(std::string& text) const;

    // ---- blocks ----
    // Reloads the block lists and the trigger and event time lists from the
    // converter's block information.
    bool ReloadBlockInfo();
    void LoadBlockInformation(int32_t mode, const std::string& text);
    // The second block list is valid and every block's time stamp is a time.
    bool AreBlockTimesValid() const;
    // Seeds the frame marks from a multi-trigger list: (block, trigger
    // frame) and (block, 0) for every valid block.
    bool InitFrameMarks(const SBILIST& list);
    // The root's mark rebuilds (a T=0 shift, a multi-block refresh) count on
    // trigger frames of its own; this document's come from the converter.
    int BuildBlockMarks(const SBILIST& list) override { return InitFrameMarks(list) ? 1 : 0; }
    // Saved per-block ranges (frames, or seconds when no frames are given)
    // applied to the block list; false when no block took one.
    bool ApplyBlockRanges(const std::map<int16_t, std::pair<int32_t, int32_t>>& frameRanges,
                          const std::map<int16_t, std::pair<double, double>>& timeRanges, BlockFrame* firstStart,
                          BlockFrame* position);
    BlockFrame FrameToBlockOffset(int32_t frame) const;
    // After a T=0 change: the offsets on the block list, the information
    // text rebuilt and the positions refreshed; a recording keeps no
    // information file beside it, so none is written.
    int RefreshT0(bool notify) override { return RefreshBlockOffsets(notify ? 1 : 0); }
    int RefreshBlockOffsets(int notify);
    // The information lines' block table follows the block list in the
    // recording's form, in the "Recording Information" section (a converted
    // file's lines keep the conversion ranges under "File Information").
    void AppendBlockInfoLines() override { ApplyBlockListHelper(); }
    void ApplyBlockListHelper();
    // The frame-number list with block 0's trigger frame merged in, the rate
    // read again.
    void RefreshRecordingInformation();
    // The recording's frame numbers (events) with block 0's trigger frame.
    const std::string& GetFrameNumberText() const { return frameNumberText_; }
    // Closes every file of the set; true.
    bool CloseMedia();
    bool FilesOpen() const { return filesOpen_; }
    // The file the set was opened from: the first part of a split
    // recording, or the file alone when its parts do not form one; empty
    // when nothing is open.
    std::string OpenedPath() const;
    // No frame to show: the list's range is empty, or no block of the files
    // holds a frame.
    bool IsBlockListEmpty() const;
    // 1 for open files whose block list is empty: nothing to play.
    int HasNoImageData() const override;
    // The split check of the last open (0 when the parts formed one recording).
    int LastSplitCode() const { return splitCode_; }

    // ---- context menu: popup "TVRS" ----
    int GetContextSubMenu() const { return kMenuRecordedData; }
    int GetContextSubMenuIndex() const override { return GetContextSubMenu(); }
    // "Con&vert Image Format..." while the recording plays or has no
    // blocks, "Open Related Zwf..." unless it is a normal or event one.
    void GetDisabledMenuItems(std::vector<int>& positions) const;
    void CollectDisabledMenuItems(std::vector<int>& positions) const override { GetDisabledMenuItems(positions); }

    // 1 when the frame may be read, 0 when the converter has no image there
    // (error then names what the user should be told, 0 for nothing).
    int SelectFrameInFile(int16_t block, int32_t frame, uint32_t& error);

    // ---- conversion reads ----
    // Before a conversion reads frames: every part delivers its first frame
    // through the converter's event again, and the canvas is measured.
    void SetupConversionCanvas();
    // The composed image of a frame selected before (SelectFrameInFile) for
    // a conversion: the first frame of each part comes through the
    // converter's event, later ones are read directly. The byte size of its
    // pixels, or -1 when no image came (also when the event does not arrive
    // within the wait limit).
    int ReadConversionFrame(int16_t block, int32_t frame, std::shared_ptr<const Bitmap>& image);
    // Size of the converted image and the bytes of a packed 24-bit DIB of it.
    int GetOutputDibSize(int& width, int& height);
    // How long a conversion read waits for the converter's image.
    void SetFrameWaitLimit(uint32_t milliseconds) { frameWaitMs_ = milliseconds; }

    // ---- image settings: each shows the current frame again ----
    void SetFlipTopBottom(int on) override;
    void SetFlipLeftRight(int on) override;
    // Stored and sent to the converter unchanged.
    void SetRotation(uint16_t degrees) override;
    // The rotation commands' turn: a new rotation centres the zoomed image
    // in the cut-out window again, and with the cut-out on the files cut
    // the rectangle the window then shows. The converter's own rotation is
    // the caller's to send (GetConverterRotation). The open layout takes
    // its title again.
    void ChangeRotation(int16_t degrees);
    // Sends the converter the turn that shows the rotation and the mirrors
    // now set (with one mirror it turns the other way); nothing while no
    // files are open.
    void SendConverterRotation();
    // Cut-out window on (mode 1 or 2) or off (0), and its zoom (100, 50, 25).
    void SetCutoutMode(int mode);
    void SetZoom(int percent);
    void SetCutoutWindow(int width, int height);
    void SetCutoutOffset(CutPoint offset);
    // Background of the window around a smaller image (0x00BBGGRR).
    void SetCutoutBackground(uint32_t colour);
    CutoutSettings GetCutoutSettings() const;
    CutPoint GetCutoutOffset() const;

    // ---- the cut-out dialog (TvrsDocCutout.cpp) ----
    // The cut-out settings with the file's recorded image size, where
    // GetCutoutSettings measures the frame delivered last (a cut-out makes
    // it smaller).
    CutoutSettings FileCutoutSettings();
    // Remembers the file's binning mode, then has the file deliver the whole
    // frame without binning, as the dialog shows it; false without files.
    bool BeginCutOutChoice(int32_t& binning);
    // The current frame as delivered, without display processing; null when
    // it cannot be read.
    std::shared_ptr<const Bitmap> ReadCutOutFrame();
    // The dialog's choice (output units, displayed orientation): the window
    // size, the image offset, the resize (100 or 50) and the binning mode.
    // The file gets the cut-out in its own orientation; the state becomes 1
    // for exactly 640 x 480 image pixels at 1/1, else 2.
    void ApplyCutOutChoice(int width, int height, CutPoint imageOffset, int resize, int32_t binning);
    // Cancel: binning and cut-out as before BeginCutOutChoice.
    void CancelCutOutChoice(int32_t binning);
    // The file rectangle of the stored cut-out window, offset and resize
    // (inclusive, the file's orientation, 4-aligned); the whole image when
    // the window misses it.
    CutRect StoredCutRect();

    // The conversion block list as the converter gives it in mode 0, for a
    // KT-series recording whose converter has the two-state mode (none for
    // every other; not valid when it cannot be made); the files are back in
    // their mode after.
    std::optional<SBILIST> ReadModeZeroBlockList();
    // The converter's two-state mode of the files.
    bool GetConverterMode(int& mode);
    bool SetConverterMode(int mode);
    bool HasConverterMode();

    // ---- texts ----
    // The recording rate, or the rate cap when one is set below it.
    int GetEffectiveRecordRate();
    std::string GetShutterText();
    std::string GetExposureText();
    std::string GetShutterUsText(const std::string& shutterText, int rate);
    std::string GetRecModeText();
    bool IsBurstRecording();
    bool IsLinearRecording();
    bool IsMultiRecording();
    // "NORMAL", "LINEAR", "CUSTOM" or "TABLE"; false, empty, for anything else.
    bool GetLuminanceEncodingText(std::string& text);
    void SetLuminanceEncodingText(const std::string& text);
    std::string GetExposureTimesText();
    std::string GetIIGateText();
    std::string GetTrigTimeListText();
    std::string GetEventTimeListText();
    std::string GetTrigTimeListTextAlt();
    std::string GetEventTimeListTextAlt();
    // The block list's time text for burst and linear recordings, else the
    // file's recording time text.
    std::string GetRecordTimeText();
    // The mode code of the block operations: 1 burst, 2 multi, 3 linear, 0.
    int32_t RecordingModeCode();
    // The three time texts of a frame (cameras that give three); false
    // unless all three are there.
    bool GetTripleTimeTexts(int16_t block, int32_t frame, std::string& first, std::string& second,
                            std::string& third);
    // The frame's times: the three texts, or the one time text three times.
    bool GetFrameTimes(int16_t block, int32_t frame, AbsTime& first, AbsTime& second, AbsTime& third, int layout);
    // From the first to the third time of the frame.
    bool GetExposureDuration(int16_t block, int32_t frame, RelTime& out);
    // The frame's time relative to a reference frame (or to the trigger).
    bool GetRelativeTimeText(int16_t block, int32_t frame, int rate, int16_t refBlock, int32_t refFrame,
                             RelTime& out, bool fromTrigger, int layout);
    bool IsRateSwitchOn();
    // False without files or when the converter has no error to tell.
    bool GetLastConverterError(int32_t& code, int32_t& systemError, int32_t& number, std::string& text);
    bool GetFrameTimeText(int16_t block, int32_t frame, std::string& text, int32_t& numerator, int32_t& denominator);
    // The same, false for a text the converter marks as missing.
    bool GetValidFrameTimeText(int16_t block, int32_t frame, std::string& text, int32_t& numerator,
                               int32_t& denominator);
    std::string GetTrigFramesText();
    // Seconds from the first trigger to frame 0; -10.0 when the texts do not
    // give it.
    double GetTrigToFrameZeroSeconds();
    double GetWaveTimeOffset(int32_t /*rate*/) override { return GetTrigToFrameZeroSeconds(); }
    bool HasFrameTimeStamps() override { return IsModelFrameSizeOk(); }
    bool GetFrameTimeStamp(int32_t frame, int32_t rate, RelTime& time) override
    {
        return GetRelativeTimeText(0, frame, rate, 0, 0, time, false, 2);
    }
    // The camera's display name, "(I.I.)" after it with an image intensifier.
    std::string GetCameraName();
    // Where a custom trigger lies in the recording, in percent; false when
    // the file does not say.
    bool GetTrigPositionPercent(int& percent);
    // Memory check before a conversion to the extension (0: it may start).
    int EstimateConversionMemory(const std::string& extension);
    std::string GetWarningText() const;
    void SetWarningText(const std::string& text);
    void UpdateWarningText(const std::string& text);
    // The rate cap for display (0: none).
    void SetRateCap(int32_t cap) { rateCap_ = cap; }

    // ---- trigger frames, in the converter ----
    // Where T=0 lies in the frame numbers the document shows: the converter
    // numbers every block from its T=0, so 0 for a block the files hold.
    win::BOOL GetTrigFrame(int16_t block, int32_t& frame) const override;
    // The trigger frame the files store: the frame, in the numbers the block
    // was recorded with, that is T=0 now (0 when T=0 is the recorded trigger).
    int32_t GetTrigFrameValue(int16_t block) const;
    bool SetTrigFrame(int16_t block, int32_t frame);
    // Whether the files can hold trigger frames written back.
    bool HasTrigFrameList();
    // First and last frame of the whole recording; 0 without files.
    int GetFirstFramePosition();
    int GetLastFramePosition();

    // ---- T=0: new trigger frames written into the files, which are then
    // opened again (the original of a part stays until its new file is
    // complete) ----
    // The T=0 of one block at frame (relative to its trigger frame unless
    // absolute); frame plus the new trigger frame when relative.
    int32_t SetT0Frame(int16_t block, int32_t frame, bool absolute, int32_t positionFrame);
    // Every valid block gets frame plus the given block's trigger frame.
    int32_t SetT0FrameAll(int16_t block, int32_t frame, int32_t positionFrame);
    void ResetT0(int16_t block);
    // Every block of the list, valid or not.
    void ResetT0All();
    // (block, frame) pairs to write; with relative, a block's existing
    // trigger frame is added. False when the files hold no trigger frames,
    // the write failed (messages collected in OpenErrors, the files as they
    // were) or the re-open failed. The shown position becomes position
    // after a write (moved into its block's range), else stays.
    using T0Request = std::vector<std::pair<int16_t, int32_t>>;
    bool RewriteTrigFrames(const T0Request& request, std::optional<BlockFrame> position, bool relative);
    // Opens the files again after another document rewrote them, with the
    // image settings, and the shown picture at its new number; false, the
    // reason collected in OpenErrors, when the re-open failed.
    bool ReloadRecording();
    // The frame marks from the main list: burst and linear recordings parse
    // the blocks' first frames, multi-trigger lists mark each valid block's
    // frame 0 and trigger frame, other lists parse the general mark text.
    // Nothing while the list is not valid.
    void RebuildMarkSet();
    void BuildImageMarks() override { RebuildMarkSet(); }

    // ---- the lookup table of the luminance encoding "TABLE" ----
    // The table of the file at the current position into a table file;
    // WriteFailed with message when the converter gives none or the file
    // cannot be written.
    LutSaveResult SaveLutTable(const std::string& path, const ConfirmOverwrite& confirm, std::string& message);
    // A table file into the converter (the file at the current position);
    // false with message, converter untouched, when the file is refused.
    // With the encoding "TABLE" the frame is shown again.
    bool LoadLutTable(const std::string& path, std::string& message);

    // ---- what the frame window's image-quality commands keep here ----
    // 1 while the custom white balance is being set up: the view then picks
    // the sample area.
    int WbSetupMode() const { return wbSetupMode_; }
    void SetWbSetupMode(int mode) { wbSetupMode_ = mode; }
    // Where the automatic white balance was sampled; frame INT_MIN: never.
    BlockFrame AwbSample() const { return awbSample_; }
    // The sample follows its block when the block's numbering moves by
    // delta.frame (the T=0 operations).
    void ShiftAwbSampleFrame(const BlockFrame& delta);
    // The automatic white balance computed from the frame at position
    // (selected in the converter for it) and spread to every file; the
    // position becomes the sample.
    void CaptureAwbSamplePosition(const BlockFrame& position);
    // Opens the recording again with the converter's default image
    // settings; the block list and the shown position stay. False, the
    // reason collected in OpenErrors, when the re-open failed.
    bool ResetImageSettings();
    // Switches to the CUSTOM luminance encoding and lets the converter fit
    // its curve; any answer but 1 puts the former encoding and curve back.
    // The frame is shown again either way; the converter's answer.
    int EditCustomLuminance();
    // Shows the current frame again as the converter renders it now.
    void Redisplay() { SettingsChanged(); }

    // ---- superimposed information: the recording's texts drawn on the
    // shown and the converted frames ----
    // Where the documents take the settings from (the application's, read
    // on the user-interface thread at every draw there and before a
    // conversion; other threads draw with the copy last read); null: each
    // document keeps its own.
    static void SetSuperimposeSource(std::function<TvrsSuperimposeSettings()> source);
    // Where the documents find the thumbnail layout's document (on the
    // user-interface thread); null: none is open.
    static void SetLayoutDocSource(std::function<CBNLightDoc*()> source);
    static CBNLightDoc* LayoutDoc();
    TvrsSuperimposeSettings GetSuperimposeSettings() const;
    // The document's own settings (used while no source is set).
    void SetSuperimposeSettings(const TvrsSuperimposeSettings& settings);
    void SetSiType(int type);
    void SetSiRecComment(int on);
    void SetSiFrameType(int type);
    void SetSpiParam(const CSpiParam& param);
    void CopySpiParam(CSpiParam& out) const { out = GetSuperimposeSettings().custom; }
    void SetSiFontSizeType(int type) override;
    // The items' colours for pictures of bitsPerPixel: grey, black and white
    // for 8 bits (with the event marks' monochrome colours), else their own.
    void SetSpiMonochrome(int bitsPerPixel);
    // Whether the converter gives 8-bit pictures (an 8-bit or "BW" file).
    bool IsMonochromeSource() const;
    // The picture settings and the picture (grey for a monochrome
    // recording) into the item set. Under spiLock_.
    void SetupSpiImage(const TvrsSuperimposeSettings& s);
    // The custom style given to the item set: labels from the layout text,
    // the font, colour and alignment, then the items measured in the font.
    void ApplySpiItemLabels(const SpiSettings& style, const std::string& layout);
    void ApplySpiItemStyle(const SpiSettings& style);
    bool ApplySpiItemStyleTexts(const SpiSettings& style, const std::string& layout, const std::string& layoutList);
    // The item set a conversion's reader draws its frames' items on, its
    // own so that the workers draw side by side rather than taking turns on
    // the document's: made with the document's font size type and the
    // colours for pictures of bitsPerPixel.
    std::unique_ptr<SpiItemSet> MakeSpiItems(int bitsPerPixel) const;
    // The document's settings now as a run's reads take them; `conversion`
    // for a conversion's.
    TvrsReadLook ReadLook(bool conversion) const;
    // Fills the items with the texts of the frame at position, as the
    // display (conversion 0) or a conversion (1) shows them. skipRest 1
    // sets the counter and the time stamps only.
    void PrepareFrameTexts(const BlockFrame& position, int conversion, int skipRest);
    // The same with the superimpose settings a caller took already.
    void PrepareFrameTexts(const TvrsSuperimposeSettings& s, const BlockFrame& position, int conversion,
                           int skipRest, SpiItemSet& items);
    // What the counter of a frame text depends on beside the position.
    struct CounterContext {
        const TvrsSuperimposeSettings& settings;
        const CameraFamily& family;
        bool filesOpen;
        bool showIndicator;
    };
    // The counter item of the position in the list at the rate, and its
    // event marks (onMark: the position is in the mark set); true.
    bool SetCounterTexts(const CounterContext& context, const BlockFrame& position, const SBILIST& list,
                         int32_t rate, bool onMark, SpiItemSet& items);
    // The trigger-time list of the frame texts, parsed from the converter's
    // text and kept while the open of openCount lasts.
    std::shared_ptr<const CTrigTimeList> ParseTextTriggers(int32_t timeFormat, uint64_t openCount);
    // The shutter item of the frame; false when the file gives none.
    bool UpdateSpiShutterItem(const BlockFrame& position);
    bool UpdateSpiShutterItem(const BlockFrame& position, SpiItemSet& items);
    // The event mark and signal markers of the frame from its flags.
    // onMark: the position is in the frame-mark set; showIndicator: the
    // frame shows event marks at all.
    void UpdateSpiEventMarks(const BlockFrame& position, bool onMark, bool showIndicator);
    void UpdateSpiEventMarks(const TvrsSuperimposeSettings& s, const BlockFrame& position, bool onMark,
                             bool showIndicator, SpiItemSet& items);
    // The items of the frame at position drawn on a copy of image (24-bit);
    // image itself when nothing is to be drawn.
    std::shared_ptr<const Bitmap> DrawSuperimpose(const std::shared_ptr<const Bitmap>& image,
                                                  const BlockFrame& position, bool conversion);
    // The same with the settings a run took once at its start: its
    // workers then draw without asking for them frame by frame, on
    // copies from `pool` when given (frames already mapped, not a fresh
    // frame's memory faulted in for every frame), with the items of `own`
    // when given (MakeSpiItems; the caller's alone), else the document's;
    // on image itself when it is `writable` (a 24-bit frame the caller
    // alone holds and lets go of for the drawn one).
    std::shared_ptr<const Bitmap> DrawSuperimpose(const std::shared_ptr<const Bitmap>& image,
                                                  const BlockFrame& position, bool conversion,
                                                  const TvrsReadLook& look, FramePool* pool = nullptr,
                                                  SpiItemSet* own = nullptr,
                                                  const std::shared_ptr<Bitmap>& writable = nullptr);
    // Texts of the item set as last prepared (for the frame window and tests).
    std::string SpiCounterText() const;
    std::string SpiEventMarkText() const;
    std::string SpiShutterText() const;
    // A conversion's reads: the frame composed as shown, with the items drawn
    // for a conversion.
    std::shared_ptr<const Bitmap> ReadFrame(const BlockFrame& position, bool display) override;
    // A conversion's reader: frames come through copies of the document's
    // converter objects (same file, same settings), so readers on several
    // threads decode side by side and never wait for the document's reads;
    // the display stage and the superimposed information follow as in
    // ReadFrame.
    // It reads with the document's settings as they are when it opens.
    std::unique_ptr<FrameReader> OpenFrameReader(bool display, unsigned readers) override;
    // The same with the settings a run took at its start.
    std::unique_ptr<FrameReader> OpenFrameReader(bool display, unsigned readers, const TvrsReadLook& look);
    // What readying a conversion holds while its settings are chosen and
    // it runs: the share its readers take, and the executor's threads kept
    // ready for its workers.
    struct ConversionWarmup {
        std::shared_ptr<FrameReadShare> share;
        std::shared_ptr<void> workers;
    };
    // Readies a conversion of `readers` readers while its settings are
    // being chosen: the share its readers will take, and, on as many
    // threads of the executor as the run starts workers on (the caller
    // never waits), the first frame read as a reader of the run reads it,
    // which maps the share's frames and loads what each thread draws the
    // texts with, then compressed once as a JPEG writer would, which leaves
    // the compressor's memory in the thread's heap; those threads then wait
    // for the run as long as the warm-up is kept. A run started meanwhile
    // takes the same share and
    // waits for its frames. The share is held from its give-back while the
    // caller keeps it; let go, the hold of a share after a run follows.
    // Nothing held when the files are not open.
    ConversionWarmup WarmConversionReads(unsigned readers);

    // ---- what a conversion of the recording asks of the document ----
    // The block list a conversion plans with: the recording's block text
    // (pz cameras their own), or one block over the files' frames at the
    // recording time when there is none; the mode from the recording-mode
    // text. A recording time that is no time stamp throws InvalidBlockTime.
    SBILIST GetConversionBlockList();
    // The selected frames: one record for a burst list (the document's
    // start to end frame), else one per block from the list's first to its
    // last selected block that has a valid range. The frame count.
    int64_t GetSelectedFrames(BlockRangeList& out) const;
    // The recording's event frame numbers.
    void GetFrameNumberList(std::vector<int32_t>& out);
    // "count/0 first..last/1 first..last..." of the list's blocks.
    static std::string FormatSceneRanges(const SBILIST& scenes);
    // The file information text of a converted range (see
    // FileInformationText): blocks is the conversion's list with each
    // block's range, sourceBlocks its copy of the document's list, the event
    // texts the output numbers and source frames of the converted events.
    std::string GetFileInformationText(const SBILIST& blocks, const SBILIST& sourceBlocks,
                                       const std::string& eventOutputFrames, const std::string& eventSourceFrames,
                                       const std::vector<ConvBlockPlan>& plan, const std::string& fileType,
                                       const std::string& codecName, int32_t fourCC, uint32_t quality, int flag,
                                       int32_t awbFrame);

    // ---- conversion settings records ----
    void SetConversionSettings(const TvrsConversionSettings& settings);
    TvrsConversionSettings GetConversionSettings() const;
    // The AVI playback rate as scale and rate: the recording rate over a
    // scale of that rate divided by 25 (rounded half up, flag 0) when the
    // settings take it from the recording, else the kept scale and rate
    // (flag untouched).
    void GetAviFrameRate(int32_t& scale, int32_t& rate, int16_t& flag) const;
    // Marks the kept conversion to be run without asking; the run clears it.
    void SetConversionPending(bool on) { conversionPending_ = on; }
    bool IsConversionPending() const { return conversionPending_; }
    // Raised when a run stopped at a size or disk limit keeps what it wrote,
    // which then ends as a written output does; the conversion command
    // clears it when the run is over.
    int GetConversionFlag() const { return conversionFlag_; }
    void SetConversionFlag(int on) { conversionFlag_ = on; }
    // The record from the document and the converter's image settings; 0
    // for a null record, else 1.
    int FillConvParam(conversion::CConvParam* record, int withSpiSettings);
    // The same with the gains of the converter's automatic white balance.
    int FillConvParamWithAwbGains(conversion::CTmpConvParam& record);
    void FillPeldKeys(conversion::CConvPeldParam& record) const;
    // A ".fcv" file of the current settings (the analysis software's keys
    // too with withSpiSettings); a non-zero aviConvType replaces the
    // document's AVI type; false for an empty path or a failed write.
    bool SaveConvParamFile(const std::string& path, int withSpiSettings, int16_t aviConvType = 0);
    // Applies a ".fcv" file on both sides and shows the frame again; false,
    // nothing changed, when it cannot be read.
    bool LoadConvParamFile(const std::string& path);
    // The document side of a record; the position relative to its block.
    BlockFrame ApplyConvParam(const BlockFrame& position, const conversion::CConvParam& record);
    void ApplyConvRange(BlockFrame& out, const conversion::CConvParam& record);
    // The converter side of a record (only what it holds), then the frame
    // at position (relative to its block) shown again.
    void ApplyConvParamToFiles(const BlockFrame& position, const conversion::CConvParam& record);
    // The application's record (the open host's), when it gives one, applied
    // to the recording just opened from position (its first frame).
    void ApplyStartupSettings(BlockFrame& position);
    // The application's last conversion type becomes the output type; 1.
    int StoreRangeInApp();
    // What the record's colour keys say the recording is (channels, bits
    // per pixel and colour type), and what it is when no record has said
    // otherwise.
    int16_t GetChannelCount() const;
    int32_t GetBitsPerPixel() const;
    std::string GetImageTypeText() const;
    // The image settings kept in memory across a close and re-open (the T=0
    // rewrite): taken before, given back after, with the table last sent to
    // the converter; the selected range is not part of them. Nothing is
    // written beside the recording.
    std::unique_ptr<conversion::CTmpConvParam> SaveImageSettingsTemp();
    // The settings SaveImageSettingsTemp keeps, into the record; false when
    // they cannot be read.
    bool WriteImageSettings(conversion::CTmpConvParam& record);
    void RestoreImageSettings(const conversion::CTmpConvParam* record, const BlockFrame& position);
    // The image quality of kept settings back on the files, the table last
    // sent included, and the frame at position (relative to its block)
    // shown. The white balance goes back as it was: the mode over the custom
    // gains and, with reselect 0, the automatic gains; with reselect 1 the
    // automatic balance samples the shown frame anew. False without files.
    bool ApplyImageQualityToFiles(const BlockFrame& position, const conversion::CTmpConvParam& record, int reselect);

    // Direct access for the document's own commands and dialogs; callers on
    // other threads go through ReadFrame.
    RecordFileSet& FileSet() { return fileSet_; }

    // ---- selected range: kept on the block list of a multi-trigger
    // recording as well as in the root document ----
    win::BOOL SetStartFrame(const BlockFrame& position) override;
    win::BOOL SetEndFrame(const BlockFrame& position) override;
    BlockFrame GetStartFrame() const override;
    BlockFrame GetEndFrame() const override;

    // Also kept for the frame reads, which run on the player thread.
    void SetBlockList(const SBILIST& list) override;

    // ---- file set owner ----
    BlockFrame FileSetPosition() const override { return GetCurFrame(); }
    void OnFileSetNotify(int64_t value, const std::shared_ptr<const std::vector<std::byte>>& image) override;

    // ---- what the property texts ask of the document ----
    RecordFileSet& PropertyFiles() override { return fileSet_; }
    void PropertyImageSize(int32_t& width, int32_t& height) const override;
    // Whether the file's text 232 is not empty; false without files.
    bool HasText232();
    // The file's image size as the converter delivers it; 0 without files.
    int GetImageWidth() const;
    int GetImageHeight() const;
    SBILIST PropertyBlockList() const override { return blockList; }
    SBILIST PropertyOriginalBlockList() const override { return fileBlocks_; }
    int32_t PropertyListTimeFormat() const override { return family_.kt ? 0 : 1; }
    std::string PropertyShutterUsText(const std::string& shutterText, int rate) override
    {
        return GetShutterUsText(shutterText, rate);
    }
    bool PropertyTrigFrame(int16_t block, int32_t& frame) override { return GetTrigFrame(block, frame) != 0; }
    bool PropertyHasTrigFrameList() override { return HasTrigFrameList(); }
    std::string PropertyRecTimeText() override;
    bool PropertyLuminanceEncodingText(std::string& text) override { return GetLuminanceEncodingText(text); }
    std::string PropertyInfoValue(const std::string& label) const override;
    bool PropertyKtSeries() const override { return family_.kt; }
    bool PropertyLSeries() const override { return family_.l; }
    bool PropertyLFurther() const override { return family_.l1m || family_.l1v; }
    int PropertyEffectiveRecordRate() override { return GetEffectiveRecordRate(); }
    std::string PropertyTriggerTimeNsText() override;
    bool PropertyModelFrameSizeOk() override { return IsModelFrameSizeOk(); }
    bool PropertyValidFrameTimeText(int16_t block, int32_t frame, std::string& text) override;
    std::pair<int16_t, int32_t> PropertyFrameToBlockOffset(int32_t frame) override;
    int32_t PropertyMapFrameForRateSwitch(int32_t frame) override { return MapFrameForRateSwitch(frame); }
    CTrigTimeList GetTrigTimeList() const override { return trigTimeList; }
    CEventTimeList GetEventTimeList() const override { return eventTimeList; }
    void PropertyApplyT0Offsets(SBILIST& list) const override;
    int PropertyRelativeTimeSetting() const override { return GetOpenOptions().relativeTime; }

protected:
    std::shared_ptr<const Bitmap> DecodeFrame(const BlockFrame& position, uint32_t& error) override;
    // A recording without blocks shows its "no image data" picture and asks
    // the converter for nothing.
    void ShowFrame(const BlockFrame& position) override;
    // Closes the files and opens path again (display set-up 0); false, the
    // reason collected in OpenErrors, when the open failed.
    bool ReopenFiles(const std::string& path);
    // Notes the position a decoded frame was read at (see decoded_).
    void RememberDecoded(const Bitmap* frame, const BlockFrame& position) const;
    std::shared_ptr<const Bitmap> RenderDisplay(const std::shared_ptr<const Bitmap>& source) const override;
    void BuildSingleBlockListShifted(int32_t offset) override;

private:
    struct WhiteBalanceGains {
        double r, b, yr, yb, yg;
    };
    // The two or the three gains, whichever the conversion method takes
    // first and the record holds; the caller holds converterLock_.
    void PutWhiteBalanceGains(const WhiteBalanceGains& gains);
    // The stored trigger frame of the block (GetTrigFrameValue); false when
    // no file holds the block or the converter cannot answer.
    bool ReadTrigFrame(int16_t block, int32_t& frame) const;
    // After the files were opened again: the white-balance sample moved with
    // its block's numbers (the trigger frames before the re-open given), the
    // recording's texts, positions and marks read again, then `shown`
    // (moved into its block's range) shown with the settings given back.
    void FinishReopen(const std::map<int16_t, int32_t>& triggersBefore, const conversion::CTmpConvParam* settings,
                      BlockFrame shown);
    class FileReader;
    // What one reader of the frames keeps between frames.
    struct FrameReads {
        explicit FrameReads(std::shared_ptr<FramePool> frames) : pool(std::move(frames)) {}
        std::vector<std::byte> packed;
        int32_t bufferSize = 0;
        // The size and depth of the last frame read (width 0 for none): the
        // next frame is first asked for as rows straight into a pooled
        // bitmap of that shape, which the converter serves when the frame
        // has that shape.
        FrameRowsShape rows;
        std::shared_ptr<FramePool> pool;
    };
    // The readers' share for a run of `readers` readers: the one kept when
    // it has frames enough, else a new one, kept. Under converterLock_.
    std::shared_ptr<FrameReadShare> ReadShareFor(unsigned readers);
    // SelectFrameInFile on the given files and block list.
    int SelectFrameIn(RecordFileSet& files, const SBILIST& blocks, int16_t block, int32_t frame, uint32_t& error);
    // The frame at the position read through the files with the reads'
    // buffers; null, error set where the user is to be told, when it
    // cannot be read.
    std::shared_ptr<Bitmap> DecodeWith(RecordFileSet& files, FrameReads& reads, const SBILIST& blocks,
                                       const BlockFrame& position, uint32_t& error);
    // The frame at the position as the converter renders it, a packed DIB
    // in a buffer of the converter's frame buffer size; false when it
    // cannot be read.
    bool ReadDibWith(RecordFileSet& files, FrameReads& reads, const SBILIST& blocks, const BlockFrame& position,
                     std::vector<uint8_t>& dib);

    // The file's image size, packed as the size value is (FileImageSize);
    // under converterLock_.
    int32_t FileImageSizeLocked() const;
    // The size the read buffer is made for: a pz file's own value, else
    // the image size.
    int GetOpenWidth() { return (OpenSize() >> 16) & 0xFFFF; }
    int GetOpenHeight() { return OpenSize() & 0xFFFF; }
    int32_t OpenSize();
    // One attempt of the real open; false when it did not open (error then
    // says why, state what the next attempt changes).
    bool OpenAttempt(const std::string& path, OpenAttemptState& state, std::string& error, bool& stop);
    // The converter's settings sent before every open of the files.
    void SendOpenSettings(const OpenAttemptState* state);
    // The probe open: the method the camera model allows.
    int32_t ProbeConversionMethod(const std::string& path, bool& blockTimesValid);
    // The block lists, rate and time lists of the files just opened.
    void LoadOpenedBlocks();
    // The file's recording block text (the alternative form first) as a
    // list in the mode of the main list.
    SBILIST FileBlockList();
    // The current file's camera type code as the converter gives it (it
    // throws when the converter does).
    std::string CurrentCameraType();
    // Sets up the document after an attempt opened the files.
    void SetUpOpenedFiles(int32_t method);
    // Closes what an open that failed after its attempts left open; error
    // gets the file's line.
    void FailOpenedFiles(const std::string& path, std::string& error);
    // The rotation and flips the file stores become the document's.
    void TakeFileOrientation();
    // The file's colour code ("BW" for monochrome) as the document's; the
    // caller holds converterLock_.
    void LoadColorTypeCode();
    // The document-side set-up once the files are open.
    void PostOpenSetup();
    // Asks the part at the position for the frame through its event; the
    // delivered frame, or null after the wait limit.
    std::shared_ptr<const Bitmap> RequestFrameBitmap(int16_t block, int32_t frame);
    // Mirrored, zoomed and placed in the window, as the settings say.
    std::shared_ptr<const Bitmap> ComposeFrame(const std::shared_ptr<const Bitmap>& frame) const;
    // The display stage without the superimposed information.
    std::shared_ptr<const Bitmap> RenderComposed(const std::shared_ptr<const Bitmap>& source) const;
    void SettingsChanged();
    // Lays the items out for the type and a frame of the size, with the
    // comment settings, under spiLock_ for the document's set; the caller
    // paints the drawing the set then gives, outside the lock.
    void DrawSpiItems(int type, int width, int height, const TvrsSuperimposeSettings& s, SpiItemSet& items);
    // The custom layout of the items from the custom item values.
    void ApplyAppSpiParam(const TvrsSuperimposeSettings& s, SpiItemSet& items) { items.SetCustomPreset(s.custom); }
    // The item-set helpers on a set of the caller's own; each takes spiLock_
    // for the document's set only.
    void SetupSpiImage(const TvrsSuperimposeSettings& s, SpiItemSet& items, bool monochrome);
    void ApplySpiItemLabels(const SpiSettings& style, const std::string& layout, SpiItemSet& items);
    void ApplySpiItemStyle(const SpiSettings& style, SpiItemSet& items);
    bool ApplySpiItemStyleTexts(const SpiSettings& style, const std::string& layout, const std::string& layoutList,
                                SpiItemSet& items);
    // spiLock_ held when items is the document's set, else nothing.
    std::unique_lock<std::recursive_mutex> LockSpiItems(const SpiItemSet& items) const;

    // Converter calls are reads for the document's const queries too.
    mutable win::WaitBarringMutex converterLock_;
    mutable RecordFileSet fileSet_{this};
    SBILIST readBlocks_; // the block list as the reads use it
    // The same list for the frame texts, which read it for every frame and
    // must not copy a list that grows with the blocks. Under converterLock_.
    std::shared_ptr<const SBILIST> textBlocks_ = std::make_shared<const SBILIST>();
    // The document's own reads; at most the player's frame, a view's and a
    // reader's are held at once, more come from outside the pool.
    FrameReads reads_{std::make_shared<FramePool>(4)};
    // What the readers of a conversion share, kept a while after the run
    // for the next one. Dropped when the files close or open again.
    KeptReadShare readerShare_;
    win::Executor& executor_;
    // Warm-ups whose task is not yet over (run or dropped by the
    // executor): the document waits for them before it goes, as one of a
    // test's own making is not kept in memory by the pin a warm-up holds.
    // Shared with the tasks, which count down after the document's last use.
    struct Warming {
        std::mutex lock;
        std::condition_variable ended;
        int tasks = 0;
    };
    const std::shared_ptr<Warming> warming_ = std::make_shared<Warming>();
    int64_t frameBufferBytes_ = 0;
    bool filesOpen_ = false;
    // The trigger-time list as the frame texts read it, parsed once per open
    // (a T=0 change opens the files again): the list grows with the blocks and
    // every frame's texts would parse it whole. Under converterLock_; an open
    // counts up openCount_ so that a parse of the last open's text is not kept.
    std::shared_ptr<const CTrigTimeList> textTriggers_;
    uint64_t openCount_ = 0;
    int splitCode_ = 0;
    std::string splitText_; // the split check's offending paths
    bool takeFileOrientation_ = false; // this open takes the file's rotation and flips
    // Camera family of the file (from its camera type code).
    CameraFamily family_;
    bool ncamHighSerial_ = false;
    std::string imageSizeText_;
    int32_t conversionMethod_ = 2;
    int converterModeFlag_ = 0;
    int filesCounted_ = 0; // files of this document in the open-file count
    std::string frameNumberText_;
    bool probeFrameTimeOff_ = false; // the frame times are off for this open
    // The block list as the file gives it (before T=0 offsets and
    // selections).
    SBILIST fileBlocks_;
    int32_t rateCap_ = 0;
    uint64_t openMemoryUse_ = 0;
    mutable std::mutex textLock_;
    std::string warningText_;

    // Display settings, read by the display stage on any thread (the base's
    // flip and rotation members are the user-interface thread's).
    mutable std::mutex settingsLock_;
    bool flipTopBottom_ = false;
    bool flipLeftRight_ = false;
    int16_t rotation_ = 0;
    int cutoutMode_ = 0;
    int zoomPercent_ = 100;
    int windowWidth_ = 640;
    int windowHeight_ = 480;
    CutPoint cutoutOffset_;
    int16_t channelCount_ = 3;  // 1 for a "BW" recording
    int32_t bitsPerPixel_ = 24; // 8 for a "BW" recording
    std::string imageTypeText_ = "RGB"; // the recording's colour type, or a record's
    uint32_t backColour_ = 0x808080;
    uint64_t settingsVersion_ = 1;

    // Conversion reads (under converterLock_, the event on the same thread).
    win::Event frameEvent_{true};
    bool frameRequestPending_ = false;
    std::shared_ptr<const Bitmap> deliveredFrame_;
    std::shared_ptr<const Bitmap> conversionFrame_; // geometry of the direct reads
    int32_t canvasWidth_ = 0;
    int32_t canvasHeight_ = 0;
    CutPoint imageOrigin_;
    uint32_t frameWaitMs_ = 5000;

    int wbSetupMode_ = 0;
    BlockFrame awbSample_{0, INT32_MIN};

    // What moves between the converter and a table file.
    LutTable lutTable_{};
    bool lutSent_ = false; // lutTable_ is the table the converter has

    // The item set is the document's own; the display and a conversion take
    // turns on it. Taken before converterLock_, never after.
    mutable std::recursive_mutex spiLock_;
    mutable TvrsSuperimposeSettings spiOwn_; // the application's, as last read on the owner thread
    SpiItemSet spiItems_;
    int spiFontSizeType_ = 0; // the size type the standard fonts use
    int spiMonochromeBits_ = 24; // the depth SetSpiMonochrome last gave the items' colours for
    // The position each decoded frame was read at, for the display stage
    // (which gets the frame alone); a handful of frames are alive at once.
    mutable std::mutex decodedLock_;
    mutable std::vector<std::pair<const Bitmap*, BlockFrame>> decoded_;

    mutable std::mutex convSettingsLock_;
    bool conversionPending_ = false;
    int conversionFlag_ = 0;
    TvrsConversionSettings convSettings_;

    mutable std::mutex displayLock_;
    mutable std::shared_ptr<const Bitmap> composedFrom_;
    mutable uint64_t composedVersion_ = 0;
    mutable std::shared_ptr<const Bitmap> composed_;
    // Made once, at the first show of a recording without blocks.
    std::shared_ptr<const Bitmap> noImagePicture_;
};
