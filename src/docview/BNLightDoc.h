#pragma once

// The root of every document: the frame positions of a recording, its rate
// and block list, play state and play-rate table, trigger frames and T=0
// offsets, frame marks, wave data sets per memory segment, and a large
// virtual interface whose defaults are neutral so that each kind overrides
// only what it has. No toolkit type: the document reaches its windows only
// through a view list, a message target and the small ports of DocPorts.h,
// and the application's settings through DocSettings.h.
//
// Threads: the document belongs to the user-interface thread that made it.
// Its player thread reads the playback state only as published values
// (PlaybackState.h) and changes it only through the setters, which publish
// a new value; everything the player tells the windows goes to them as
// posted messages (DocMessages.h) or through ports that hand the call over.
//
// Many consumers share a document: its views, the layout's players,
// conversion and tracking workers. Frames load into it only through
// LoadFrame, under the document's lock; ReadFrame reads a frame for a
// consumer and changes nothing; the picture shown is published together with
// its position (ShownPicture.h), and every frame receiver is told of a new
// one. A close is a request posted to the frame window (RequestClose); while
// a consumer holds a pin (Pin) the close waits for it. The player is stopped,
// acknowledged and joined when the document closes, before any destructor
// runs, so destruction never waits.
//
// The implementation is split by concern: BNLightDoc.cpp (data and
// construction), BNLightDocPositions.cpp (positions, stepping, T=0, marks),
// BNLightDocPlayback.cpp (rates and player requests), BNLightDocWave.cpp (wave
// data and graph hooks), BNLightDocPath.cpp (path parts), BNLightDocInfo.cpp
// (information texts and snapshots).

#include "docview/DocPorts.h"
#include "docview/DocSettings.h"
#include "docview/FrameMarkSet.h"
#include "docview/FrameReader.h"
#include "formats/FramePool.h"
#include "docview/PlayRate.h"
#include "docview/PlaybackState.h"
#include "docview/ShownPicture.h"
#include "formats/Bitmap.h"
#include "foundation/BlockFrame.h"
#include "foundation/PositionDocument.h"
#include "foundation/SafeCritSec.h"
#include "platform/app/Document.h"
#include "platform/app/FrameChangedSignal.h"
#include "platform/app/MessageTarget.h"
#include "platform/app/ViewList.h"
#include "platform/win/Types.h"
#include "recfile/SbiList.h"
#include "recfile/TrigTimeList.h"

#include <array>
#include <atomic>
#include <cstddef>
#include <cstdlib>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

// Document-kind codes: the index of the kind's document template.
enum DocKind : int {
    kDocRecordedData = 0,
    kDocAvi = 1,
    kDocThumbnail = 2,
    kDocBmp = 3,
    kDocJpeg = 4,
    kDocTiff = 5,
    kDocWmv = 6,
    kDocWave = 7,
    kDocCameraFirst = 8,
};

// Requests to the player.
enum PlayerRequest : int {
    kPlayerPlay = 1001,
    kPlayerStop = 1002,
    kPlayerRateChanged = 1004,
    kPlayerSeek = 1005,
    kPlayerSegmentStep = 1007,
};

class CBNLightDoc : public PositionDocument, public ui::Document {
public:
    CBNLightDoc();
    ~CBNLightDoc() override;
    CBNLightDoc(const CBNLightDoc&) = delete;
    CBNLightDoc& operator=(const CBNLightDoc&) = delete;

    // ---- document life ----
    bool OnNewDocument() override { return true; }
    // Each kind opens its data first, then calls this.
    bool OnOpenDocument(const std::string& path) override;
    // The document goes now (its windows are closed): stops and joins the
    // player and releases the wave data sets.
    void OnCloseDocument() override;
    // Empties the document's data before it closes; the kinds add theirs.
    virtual void DeleteContents() {}

    // ---- virtual interface, in the order of the kinds' overrides ----
    virtual int GetDocType() const = 0;
    virtual std::string GetPropertyText() const { return propertyText; }
    virtual void SetPropertyText(const std::string& text) { propertyText = text; }
    virtual int IsOpened() const { return opened; }
    virtual std::string GetFileTitle() const { return fileTitle; }
    virtual int32_t TimeToFrame(double milliseconds, int32_t rate) const;
    virtual double FrameToTime(int32_t frame, int32_t rate) const;
    // The time of a position in the kind's unit, from the published values
    // only: the player thread's form of GetFrameTime, as the user-interface
    // thread may be changing the document's own block list meanwhile.
    virtual double PublishedFrameTime(const BlockFrame& position) const;
    virtual int GetPlayRateTableType() const { return -1; }
    virtual int GetPlayRates(std::vector<std::string>& out);
    virtual void GetRecordRateParts(int32_t&, int32_t&, int32_t&) const {}
    virtual int GetAuxValueA() const { return 0; }
    virtual int GetAuxValueB() const { return 0; }
    virtual void SetSiFontSizeType(int type);
    virtual int GetSiFontSizeType() const { return siFontSizeType; }
    virtual int GetDocValue() const { return 0; }
    virtual void SetDocValue(int) {}
    virtual int GetDisplayValueD() const { return displayValueD; }
    virtual void RefreshDisplayValueD(int, int) { SetDisplayValueD(0); }
    virtual void SetDisplayValueD(int value) { displayValueD = value; }
    virtual void SetFlipTopBottom(int flag) { flipTopBottom = flag; }
    virtual void SetFlipLeftRight(int flag) { flipLeftRight = flag; }
    virtual void SetRotation(uint16_t degrees) { rotation = degrees; }
    // The frame as read. Inside a frame load it becomes the picture that
    // load publishes; anywhere else it is published at once, at the shown
    // position. A bitmap is never written once set: a new picture is a new
    // bitmap, so a view may keep painting the one it holds.
    virtual void SetBitmap(std::shared_ptr<const Bitmap> bitmap);
    virtual void SetStateCode(int code) { stateCode = code; }
    win::BOOL SetCurFrame(const BlockFrame& position) override;
    virtual win::BOOL SetFirstFrame(const BlockFrame& position);
    virtual win::BOOL SetLastFrame(const BlockFrame& position);
    virtual win::BOOL SetStartFrame(const BlockFrame& position);
    virtual win::BOOL SetEndFrame(const BlockFrame& position);
    // The play range remembered for the document: the open test's range
    // when the range was last set from a playback bar.
    virtual int SetSavedRangeStart(const BlockFrame& position)
    {
        savedRangeStart = position;
        return 1;
    }
    virtual int SetSavedRangeEnd(const BlockFrame& position)
    {
        savedRangeEnd = position;
        return 1;
    }
    const BlockFrame& GetSavedRangeStart() const { return savedRangeStart; }
    const BlockFrame& GetSavedRangeEnd() const { return savedRangeEnd; }
    virtual void SetRecordRate(int32_t rate);
    virtual int GetFrameCounterMode() const { return frameCounterMode; }
    // The shown picture's image, as shown; never computed here.
    virtual std::shared_ptr<const Bitmap> GetBitmap() const;
    virtual int GetImageBufferSize() const;
    virtual win::BOOL GetImageSize(int32_t& width, int32_t& height) const;
    virtual std::shared_ptr<const Bitmap> CreateImageBitmap();
    virtual std::string GetStatusText() const = 0;
    virtual std::string GetStatusDetailText() const = 0;
    // The state texts as the layout and the stored-file documents' callers
    // ask for them; the document kinds answer the two above.
    std::string GetStateText() const { return GetStatusText(); }
    std::string GetStateSubText() const { return GetStatusDetailText(); }
    virtual std::string GetExtension() const { return extension; }
    virtual std::string GetFilePath() const { return filePath; }
    virtual int GetStateCode() const { return stateCode; }
    virtual bool IsStateCodeOne() const { return stateCode == 1; }
    virtual int GetStatusCode() const = 0;
    virtual BlockFrame GetAuxFrame() const { return PlaybackSnapshot()->aux; }
    virtual void SetAuxFrame(const BlockFrame& position);
    BlockFrame GetCurFrame() const override { return PlaybackSnapshot()->cur; }
    BlockFrame GetFirstFrame() const override { return PlaybackSnapshot()->first; }
    BlockFrame GetLastFrame() const override { return PlaybackSnapshot()->last; }
    virtual BlockFrame GetStartFrame() const { return PlaybackSnapshot()->start; }
    virtual BlockFrame GetEndFrame() const { return PlaybackSnapshot()->end; }
    int32_t GetRecordRate() const override { return PlaybackSnapshot()->recordRate; }
    std::string GetFrameTimeText(const BlockFrame& position, int32_t rate, int decimals) const override;
    virtual void BuildImageMarks();
    virtual std::string BuildMarkText() const;
    virtual std::string GetBlockFrameText() const;
    virtual std::string GetBlockInfoText() const { return {}; }
    virtual void SetPlaying(int flag);
    virtual win::BOOL SetPlayRateLabel(const std::string& label);
    virtual int GetStepSize() const { return 1; }
    virtual std::string GetPlayRateLabel() const { return PlaybackSnapshot()->rates->Label(); }
    virtual int IsBusy() const;
    virtual void SetPlayRateText(const std::string& text);
    virtual void SetPlayRate(double rate);
    virtual void StartPlayer();
    virtual void StopPlayer();
    virtual void Play();
    virtual void Stop();
    virtual void Seek(std::shared_ptr<SeekRequest> request);
    virtual void StepSegment();
    virtual void PostRateChanged();
    virtual int AdjustStepToRate(uint32_t loadMilliseconds);
    // The frames of a play step (its magnitude: the direction stays).
    void SetPlayStepFrames(int frames);
    // The player's next frame is the play position's next step, and the
    // frames after it lie the given steps on: a document that reads ahead
    // is told while the player waits for them to come due. Player thread.
    virtual void ExpectNextSteps(const std::vector<int>& /*stepsAfter*/) {}
    // The frames asked for next, in order, by a run that knows them (a
    // report's pages): a document that reads ahead is told, as the player
    // tells its steps. Any thread holding a pin of the document.
    virtual void ExpectFrames(const std::vector<BlockFrame>& /*next*/) {}
    // The frames told that a document reading ahead makes at once (its
    // decoders); 1 for one that makes them one at a time or reads each
    // frame when asked. Player thread.
    virtual size_t FramesMadeSideBySide() const { return 1; }
    // The frames of the play step to show now (its magnitude, at least one):
    // the step's own, unless its frame is still being made and a document
    // that reads ahead has one nearer it on hand. Player thread.
    virtual int ShowableStep() { return std::abs(GetPlayStep()); }
    virtual void Lock();
    virtual void LockForFrame(const BlockFrame& position, double milliseconds);
    virtual void Unlock(const BlockFrame& position);
    virtual std::string BuildInfoText() const;
    virtual std::string GetInfoText() const;
    virtual std::string WriteInfoText() const { return BuildInfoText(); }
    // The sidecar's file name (InfoTextFileName); GetInfoTextPath puts it
    // in the document's folder.
    virtual std::string GetInfoTextName() const;
    std::string GetInfoTextPath() const { return drive + folder + GetInfoTextName(); }
    // After a T=0 change: the lines, the information text from scratch.
    void RebuildInfoText();
    // Replaces the sidecar with the lines' text (the fine block times kept);
    // a failure is posted to the frame window and leaves the old file.
    bool WriteInfoTextFile();
    // The recording information table of a list: form 0 the recording's
    // frames, form 1 the conversion ranges; empty for a list that is not valid.
    std::string BuildRecordingInfoText(const SBILIST& list, int form) const;
    // Completes the information lines with the sections they lack, the
    // recording table made of the restored list.
    bool CompleteInfoLines(const SBILIST& restored);
    // Applies the T=0 settings the "File T0" lines hold.
    void LoadFileT0();
    // Applies the T=0 settings to the block list and the marks; the current
    // position's block with the offset it had before.
    BlockFrame ApplyBlockOffsets();
    // Multi-trigger lists mark their blocks again; other lists move the saved
    // marks by `delta` frames and mark them, frame 0 left out.
    void ApplyMarkOffset(const SBILIST& list, int32_t delta);
    virtual bool LoadFrameMarkText(const std::string& text);
    virtual void SetFrameMarkState(int state) { frameMarkState = state; }
    virtual int GetFrameMarkState() const { return frameMarkState; }
    virtual void GetFrameMarkSet(FrameMarkSet& out) const;
    // The marks as last published, for readers off the user-interface
    // thread, which must not copy the working set while it is rebuilt. Any
    // thread; never null.
    std::shared_ptr<const FrameMarkSet> FrameMarkSnapshot() const { return PlaybackSnapshot()->marks; }
    virtual std::string GetFrameMarkText() const;
    virtual bool ReadBlockInfo() { return true; }
    virtual SBILIST GetBlockList() const { return blockList; }
    virtual SBILIST CopyBlockList() const { return GetBlockList(); }
    SBILIST GetBlockListCopy() const { return CopyBlockList(); }
    virtual SBILIST* GetBlockListPtr() { return &blockList; }
    virtual SBILIST* GetConversionBlocks() { return &conversionBlockList; }
    virtual void RefreshFileText(int, int) {}
    virtual std::string* GetColorTypeTextRef() { return &colorTypeText; }
    virtual std::string GetBlockBoundaryText() const;
    virtual uint16_t GetEstMode() const { return PlaybackSnapshot()->estMode; }
    virtual bool IsStopped() const { return !IsPlaying(); }
    virtual int HasNoImageData() const { return 0; }
    // What a document without image frames (the wave document) answers
    // differently: its device text, whether it has no frames, whether it is
    // a stored file, and its list of kinds (left as it is here).
    virtual std::string GetDeviceText() const { return {}; }
    virtual bool HasNoFrames() const { return false; }
    virtual bool IsStoredFile() const { return false; }
    virtual void GetKindList(std::vector<int>& /*list*/) const {}
    virtual std::string GetDisplayName() const { return displayName; }
    virtual std::string GetBlockDateTimeText(int16_t block) const;
    virtual std::string GetTimeText() const;
    virtual std::string GetBlockDisplayTimeText(int16_t block) const;
    virtual std::string GetDisplayTimeText() const;
    virtual int GetDocumentFiles(std::vector<std::string>& out) const;
    virtual int NextFrame(const BlockFrame& position, BlockFrame& next, double& milliseconds);
    virtual int BuildBlockMarks(const SBILIST& list);
    virtual int HasFileSource() const { return 1; }
    virtual int32_t SetBlockFrameOffset(int16_t block, int32_t value, bool absolute);
    virtual int32_t SetT0ToBlock(int16_t block, int32_t value);
    virtual void SetBlockT0AtTrigger(int16_t block);
    virtual void SetAllT0AtTrigger();
    virtual void ResetBlockList() {}
    virtual void ResetBlockListShifted(int32_t) {}
    virtual int RefreshT0(bool notify);
    virtual std::string GetTrigMarksText() const;
    virtual std::string GetSidecarKey() const { return extension + drive + folder + displayName; }
    virtual win::BOOL GetTrigFrame(int16_t block, int32_t& frame) const;
    // The block's trigger frame moved by its stored frame offset (none: the
    // trigger frame).
    int32_t GetTrigFrameWithOffset(int16_t block) const;
    virtual int32_t BlockFrameOffset(int16_t block);
    virtual bool SaveSnapshot(const std::string& path);
    virtual bool SaveBitmapAsBmp(const std::string& path, const Bitmap& bitmap);
    virtual void CheckTimestampInfo() {}
    virtual std::string GetKindText() const { return {}; }
    virtual void SetKindText(const std::string&) {}
    virtual void ChangeKindText(const std::string&) {}
    virtual uint16_t GetInfoEstMode() const;
    virtual int GetSegmentCount() const { return 0; }
    virtual int UsesSegments() const { return 0; }
    virtual int GetContextSubMenuIndex() const { return 0; }
    virtual void CollectDisabledMenuItems(std::vector<int>&) const {}
    // Shows the document's popup menu at the rectangle's left and bottom edges.
    virtual void ShowContextMenu(const win::RECT& screenRect);
    virtual void AdjustContextMenu(PopupMenu&) {}
    virtual int GetFrameMenuIndex() const { return GetContextSubMenuIndex(); }
    virtual BlockFrame GetPlayPosition() const { return GetCurFrame(); }
    virtual win::BOOL RoundFramePosition(BlockFrame&, int32_t&) const { return win::TRUE; }
    virtual void ShowInitialFrame(BlockFrame&) {}
    virtual void SetBlockList(const SBILIST& list);
    virtual void ParseBlockText(int16_t blockCount, const std::string& text);
    // Rewrites the range-table rows of the "File Information" section.
    virtual void AppendBlockInfoLines();
    // Appends the information text of the lines.
    virtual void BuildBlockInfoLines(std::string& text) const;
    virtual void SyncBlockListCopy() {}
    virtual int ReadInfoSidecar() { return 1; }
    // Rewrites the "File T0" lines, then the range-table rows.
    virtual void BuildFileInfoLines();
    virtual void GetRelatedFileNames(const std::string& extension, std::vector<std::string>& list) const;
    // The output names as the image-sequence documents' callers ask for
    // them; the kinds answer GetRelatedFileNames.
    void GetOutputFileNames(const std::string& extension, std::vector<std::string>& list) const
    {
        GetRelatedFileNames(extension, list);
    }
    virtual bool HasCurWaveDataSet() const;
    virtual void ShiftWaveOffsetTime(double milliseconds);
    virtual void ResetWaveOffset();
    virtual std::string GetWaveInfoText() const;
    // The wave queries as the layout's callers name them; the kinds answer
    // the virtuals above. The header text is left as it is without a set.
    bool HasCurrentWaveData() const { return HasCurWaveDataSet(); }
    void ShiftWaveOffset(double milliseconds) { ShiftWaveOffsetTime(milliseconds); }
    void GetWaveHeaderText(std::string& text) const
    {
        if (HasCurWaveDataSet())
            text = GetWaveInfoText();
    }
    // The wave-output flag the conversion settings set: non-zero when a
    // conversion is to write the wave graph with the frames. A conversion
    // does so only when the document also holds wave data for its current
    // segment.
    int32_t GetWaveOutput() const { return waveOutput; }
    void SetWaveOutput(int32_t flag) { waveOutput = flag; }
    bool HasWaveForConversion() const { return HasCurWaveDataSet() && waveOutput != 0; }
    // The sets this document's graph pane shows, as they are handed to it;
    // the layout keeps them as its own graph's.
    virtual void LinkWaveData(const std::vector<WaveDataPtr>& /*sets*/) {}
    virtual void SetGViewDiv(int division) { graphDivision = division; }
    // Non-zero when the graph shows the layout's own wave view; the layout
    // answers it, callers that want the yes or no ask UsesWaveGraphView.
    virtual int GetWaveGraphValue() const { return 0; }
    bool UsesWaveGraphView() const { return GetWaveGraphValue() != 0; }
    virtual void RedrawWaveGraph();
    virtual void ReinitWaveGraph();
    virtual int32_t TimeToFrameFloor(double milliseconds) const;
    virtual int ApplyDisplayChange() { return 0; }
    virtual int GetKindIndex() const { return -1; }
    virtual double GetT0Offset() const { return 0.0; }
    // Seconds by which externally clocked wave data is shifted onto the
    // recording's time; -10 or less when the document cannot tell.
    virtual double GetWaveTimeOffset(int32_t /*rate*/) { return 0.0; }
    // Whether the recording's frames carry time stamps that the wave list
    // can show beside frame-numbered samples.
    virtual bool HasFrameTimeStamps() { return false; }
    // A frame's recorded time from frame 0 at the rate; false without one.
    virtual bool GetFrameTimeStamp(int32_t /*frame*/, int32_t /*rate*/, RelTime& /*time*/) { return false; }
    virtual win::BOOL SetSecondFrame(const BlockFrame& position);
    virtual win::BOOL SetThirdFrame(const BlockFrame& position);
    virtual BlockFrame GetSecondFrame() const { return secondFrame; }
    virtual BlockFrame GetThirdFrame() const { return thirdFrame; }
    // 0 as read, 1 over-exposure, 2 false colour (ExposureColors.h).
    virtual void SetExposureDisplay(int mode);
    int GetExposureDisplay() const { return exposureDisplay; }
    virtual void OnPlayStopped() {}
    virtual void OnPlayStarted() {}
    // The first and last positions of the selected blocks of `blockList`
    // (the free GetBlockRange below); (0, 0) twice without such a list.
    void GetBlockRange(BlockFrame& first, BlockFrame& last) const override;

    // ---- frames for many consumers ----
    // Loads the frame at the position as the shown picture: under the
    // document's lock the kind reads it, the display pipeline makes the
    // picture, and picture and position are published together; then every
    // frame receiver is told. The one way a frame is loaded into the
    // document; any thread, never under another document's lock. Returns
    // the notice of the receiver that paces the player.
    struct FrameNotice {
        std::shared_ptr<ui::FrameChangedSignal> pacer;
        uint64_t number = 0; // 0: no pacer, or its view is gone
    };
    FrameNotice LoadFrame(const BlockFrame& position, double milliseconds = 0.0);
    // The frame at the position as read (display false) or as it would be
    // shown with the present display settings; null where the kind has no
    // frames or the frame cannot be read. Changes neither the shown picture
    // nor the position; any thread.
    virtual std::shared_ptr<const Bitmap> ReadFrame(const BlockFrame& position, bool display);
    // A reader of the frames as ReadFrame gives them, for one thread. The
    // kind gives it reader state of its own where it can; else it reads
    // through ReadFrame. `readers`: how many its caller opens side by side,
    // for what they share.
    virtual std::unique_ptr<FrameReader> OpenFrameReader(bool display, unsigned readers);
    // The shown picture with its position, time and number; never null.
    ShownPicturePtr GetShownPicture() const;
    // `shown` in 24 bits, for a reader that takes every picture so (a
    // layout's pane, an image overlay, the video export; GetBitmap): the
    // pictures after two taken so in a row keep that form beside the views'
    // one, rather than have it made again of the views' one. A reader now
    // and then asks the picture itself (ShownPicture::Image).
    std::shared_ptr<const Bitmap> ImageOf(const ShownPicture& shown) const;
    // Makes the shown picture again from its source after a display setting
    // changed (same position, a new number), and tells the receivers. A
    // source the picture did not keep is read again; a picture whose frame
    // cannot be read again stays as it is.
    void RefreshDisplay();
    // Receivers of "a new picture is shown". At most one paces the player
    // (the first added with pacesPlayer that is still there); the others are
    // told as well. A receiver that `paints` draws the pictures on screen:
    // while one is there every picture is published with its paint format
    // (ShownPicture::paint), made where it loads; while none is, no picture
    // is converted. A painter that comes to a picture without its paint
    // format draws that picture as it is: no copy of it is held beside the
    // frame; the next picture comes in its format. Any thread.
    void AddFrameReceiver(std::shared_ptr<ui::FrameChangedSignal> receiver, bool pacesPlayer, bool paints = false);
    void RemoveFrameReceiver(const std::shared_ptr<ui::FrameChangedSignal>& receiver);
    // Whether a receiver added before draws the pictures from now on (a view
    // shown, or hidden: one nobody sees has no picture converted for it).
    void SetFrameReceiverPaints(const std::shared_ptr<ui::FrameChangedSignal>& receiver, bool paints);
    size_t FrameReceiverCount() const;
    // Whether a receiver that paints is there.
    bool HasPaintingReceiver() const { return paintingReceivers.load() > 0; }

    // ---- closing and pins ----
    // Asks the frame window to close the document: always posted, carried
    // out on the user-interface thread once no pin holds the document.
    // wParam of the message: kCloseWithOwnGraphDivision or 0. False without
    // a frame window. Any thread.
    static constexpr uintptr_t kCloseWithOwnGraphDivision = 1;
    bool RequestClose(uintptr_t how = 0);
    // A pin: an owning pointer to the document that also keeps it open while
    // it lives (a close asked meanwhile is carried out when the last pin
    // goes). For whoever reads the document outside the user interface's own
    // calls (layout players, conversion, tracking) and across any wait.
    // A document its template made is owned through shared pointers, so a pin
    // keeps it in memory too; one made on its own (a test's) is kept by its
    // maker. Any thread.
    std::shared_ptr<CBNLightDoc> Pin();
    bool IsPinned() const { return pins.load() > 0; }
    // The frame window found the document pinned: the close is asked again
    // when the last pin goes.
    void DeferClose(uintptr_t how);
    // The frame window's side of a close request: while pinned the close is
    // deferred (false); else closeWindows runs (it may delete the document),
    // for kCloseWithOwnGraphDivision with the application's graph division
    // set to the document's meanwhile, so the frame stores its pane sizes
    // under it. User-interface thread.
    bool CarryOutClose(uintptr_t how, const std::function<void()>& closeWindows) override;

    // ---- non-virtual helpers ----
    bool IsStoredFileKind() const;
    void FreeBitmap();
    // Closes the document: the player stops and the contents go now, the
    // windows on the posted request.
    void CloseNow();
    // Closes the document so that its frame stores its pane sizes under the
    // document's own graph division.
    void CloseWithOwnGraphDivision();
    const std::string& GetTitle() const { return title; }
    void SetTitle(const std::string& text) { title = text; }
    // Set by the child frame while it is the active window.
    void SetIsActive(int flag) { isActive = flag; }
    int IsActive() const { return isActive; }
    // Stored by the open functions from their caller before the player starts;
    // its readers set it back to 0.
    void SetAutoMode(int mode) { autoMode = mode; }
    int GetAutoMode() const { return autoMode; }
    // The five values of the document's kind in the application's colour
    // table (background, text background and text colours, two integers),
    // copied when the document opens; zero for a kind the table lacks.
    using KindValues = std::array<int, 5>;
    void SetKindValues(const KindValues& values) { kindValues = values; }
    const KindValues& GetKindValues() const { return kindValues; }
    // The rate label put aside while a long-press step play runs.
    void SetSavedPlayRateLabel(const std::string& label) { savedPlayRateLabel = label; }
    const std::string& GetSavedPlayRateLabel() const { return savedPlayRateLabel; }
    // Also stores whether the mode is 1 as the setting for new documents.
    void SetFrameCounterMode(int mode);
    void SetLoopPlay(int flag);
    int IsPlaying() const { return PlaybackSnapshot()->PlaysOrLoops(); }
    void RefreshToolbarPlayState();
    void PassPlayRatesToMainFrame();
    // Milliseconds of the player's last step, frame load and frame display,
    // and of the view's drawing.
    void SetFrameTimes(uint32_t step, uint32_t load, uint32_t show);
    void SetDrawTime(uint32_t draw) { drawTime = draw; }
    // Reports the frame timings in the title while playing, when the
    // application traces them.
    void TraceFrameTiming();
    // Whether the image at the position gets the frame-mark sign.
    bool IsImageMarked(const BlockFrame& position) const;
    bool IsNormalOrEventMode() const;
    bool IsMultiBlock() const { return blockList.mode == 2; }
    int RebuildBlockMarks() { return BuildBlockMarks(blockList); }
    bool ParseBlockTextInto(int16_t blockCount, const std::string& text, SBILIST& list) const;
    void UpdatePlayDirection();
    void FasterRate();
    void SlowerRate();
    void GetPlayRateParts(int16_t& numerator, int16_t& denominator) const;
    int GetPlayStep() const { return PlaybackSnapshot()->step; }
    void SetPlayStep(int step);
    void SetLimitToRecording(int flag);
    CPlayRate GetPlayRateTable() const { return *PlaybackSnapshot()->rates; }

    // The playback state as last published; any thread.
    PlaybackStatePtr PlaybackSnapshot() const { return playback.Load(); }
    // Publishes the block list after a kind changed it in place (through
    // GetBlockListPtr).
    void PublishBlockList();
    // Publishes frameMarks after a change, whole.
    void PublishFrameMarks();
    // Takes the values of the windows that playback depends on (the main
    // frame's layout and split-bar play flags, the panes showing this
    // document, the wave graph's cursor) into the published state. The
    // windows call it when one of them changes; user-interface thread only.
    void RefreshWindowValues();
    // Whether the caller runs on the thread that owns the document.
    bool OnOwnerThread() const { return std::this_thread::get_id() == ownerThread; }

    // Positions and stepping.
    // The recording-information lines the file brought, as completed.
    const std::vector<std::string>& GetInfoLines() const { return infoLines; }

    // Sets the position as the current one whatever the kind makes of it;
    // always true, like the position helper of the same purpose.
    bool SetCurFrameFwd(const BlockFrame& position);
    int ClampToRecording(BlockFrame& next, int direction) const;
    double WaveSyncStep(BlockFrame& next, int32_t delta, double waveTime, bool& endFlag) const;
    int GetWaveCursorTime(double& milliseconds) const;
    int32_t ApplyOffsetsToList(SBILIST& list, const std::map<int16_t, int32_t>& offsets) const;
    void RefreshPositions(int16_t previousBlock, int32_t previousOffset, bool notify);
    bool IsInBlockRange(const BlockFrame& position) const;
    std::string GetTriggerTimeText(int16_t block, int layout) const;
    std::string GetCurBlockTimeText(int layout) const;
    const std::map<int16_t, int32_t>& GetBlockFrameOffsets() const { return blockFrameOffsets; }
    const std::set<BlockFrame>& GetBlockTrigFrames() const { return blockTrigFrames; }
    void SetBlockTrigFrames(std::set<BlockFrame> frames) { blockTrigFrames = std::move(frames); }
    const FrameMarkSet& GetImageMarkSet() const { return imageMarkSet; }

    // Path parts.
    bool SetPathParts(const std::string& path, bool dropNumber);

    // Wave data sets, one per memory segment.
    int CurWaveIndex() const;
    int SegmentCountOf() const;
    WaveDataPtr GetWaveDataSet(int segment) const;
    bool HasWaveDataSet(int segment) const;
    WaveDataPtr GetCurWaveDataSet() const;
    void SetCurWaveDataSet(const WaveDataPtr& set);
    void DetachCurWaveDataSet();
    void ReleaseAllWaveData();
    void AllocWaveDataSets();
    void AdoptWaveDataSets(std::vector<WaveDataPtr>& sets);
    // A new set loaded from the file (through the load runner), or null when
    // it did not load (the user was told) or the user cancelled the load
    // (`cancelled`); the document keeps its wave data either way.
    WaveDataPtr AttachWaveFile(const std::string& path, bool* cancelled = nullptr);
    void AttachWaveDataToDoc(const WaveDataPtr& set);
    bool LoadWavePair(const std::string& path, std::vector<WaveDataPtr>& sets);
    void SetWaveDataSetsOnFrame(std::vector<WaveDataPtr>& sets);
    void ReleaseWaveData();
    void RefreshWaveParts(int flags);
    std::string GetWaveFilePath() const;
    int GetWaveDataSetCount() const;
    void ShowCurWaveData(const WaveDataPtr& set);
    // Attaches the main frame's current set, or loads one of the wave files
    // (the user chooses when several can be read); empties the list.
    void AttachRelatedWaveFiles(std::vector<std::string>& paths);
    void ClearWaveViewsAndReleaseAll();
    void ReinitWaveView();
    static void SetWavePosition(CBNLightDoc* doc, const BlockFrame& position);
    void SetTickMaster(int flag);
    int IsTickMaster() const { return PlaybackSnapshot()->tickMaster; }
    int GetGViewDiv();

    // Wiring to the windows and the subsystems that own the ports.
    // The message target of the document's frame window, held as the
    // target's handle: it outlives the window, and posting to it fails once
    // the window is gone.
    void SetFrameTarget(std::shared_ptr<ui::MessageTarget> target);
    std::shared_ptr<ui::MessageTarget> GetFrameTarget() const;
    // Posts one error notice (a string id) to the frame window, which shows
    // it; false without a living frame window. With a file, the notice names
    // that file (FileErrorText) rather than the document's own.
    bool PostError(uint32_t stringId) const;
    bool PostError(uint32_t stringId, const std::string& file) const;
    // Tells the user at once why `path` does not open: the string's text
    // with the file's name (FileErrorText). User-interface thread; the
    // open's own failure message follows it.
    static void ShowOpenError(uint32_t stringId, const std::string& path);
    // A message about a file: the string's "%s" becomes the path; a text
    // without one gets the path on the line before it.
    static std::string FileErrorText(uint32_t stringId, const std::string& path);
    void SetWaveTabView(WaveTabPort* view);
    WaveTabPort* GetWaveTabView() const { return waveTabView; }
    // The frame around the document's view, as far as the document uses it.
    void SetGraphFrame(GraphFramePort* frame) { graphFrame = frame; }
    GraphFramePort* GetViewFrame() const { return graphFrame; }
    static void SetWaveDataFactory(WaveDataFactory* factory);
    // Who runs the wave loads (DocPorts.h); none: on the caller's thread.
    static void SetWaveLoadRunner(WaveLoadRunner* runner);
    static void SetPlayerFactory(DocPlayerFactory* factory);
    // The main frame's parts this document reaches, given by whoever creates
    // it before its player starts; none outside the program's window.
    void SetMainFramePorts(const MainFramePorts& ports) { mainFramePorts = ports; }
    const MainFramePorts& FramePorts() const { return mainFramePorts; }
    // The application settings; without any installed, the defaults.
    static void SetAppSettings(DocSettingsPort* settings);
    static DocSettingsPort& AppSettings();
    // Whether the opened recording carries its optional text 232.
    bool GetHasText232() const { return hasText232.load(); }

protected:
    // For the kinds that read an external-sync mode from their file.
    void SetEstMode(uint16_t mode);
    void SetHasText232(bool present) { hasText232.store(present); }
    // The kind reads the frame at the position and shows it (SetBitmap);
    // called by LoadFrame only, under the document's lock.
    virtual void ShowFrame(const BlockFrame&) {}
    // The frame load between LockForFrame and Unlock: the kind shows the
    // frame, then the root publishes the picture with the position.
    virtual void PlayFrame(const BlockFrame& position, double milliseconds);
    // The kind's display pipeline on a frame as read; the root shows frames
    // as read. Runs where the frame loads, never on the paint path.
    virtual std::shared_ptr<const Bitmap> RenderDisplay(const std::shared_ptr<const Bitmap>& source) const
    {
        return source;
    }
    // Whether RenderDisplay would make the picture `shown` shows, one it
    // made, again from the same frame with the present settings; a refresh
    // of a picture without its source (SetReadFrame) then reads nothing.
    virtual bool IsPictureCurrent(const ShownPicture& /*shown*/) const { return false; }
    // `image`, a picture RenderDisplay made, is held from now on as `paint`
    // alone (ShownPicture::imageInPaint).
    virtual void KeepPictureAsPaint(const std::shared_ptr<const Bitmap>& /*image*/,
                                    const std::shared_ptr<const Bitmap>& /*paint*/) const
    {
    }
    // ---- a painted picture made straight in the paint format
    // Whether `source`, a frame the document reads again at the position, is
    // in the views' 32-bit format and the pipeline shows it as it is: the
    // picture is then that bitmap, kept in the paint format alone.
    virtual bool IsShownAsPaint(const Bitmap& /*source*/) const { return false; }
    // Whether the next picture is held in 24 bits beside the views' format:
    // readers took the pictures before it so, two in a row.
    bool ReadersTakeEveryPicture() const;
    // The picture RenderDisplay would make of its own from a 24-bit frame
    // the document reads again at the position, made instead strip by strip
    // straight into a 32-bit bitmap of `pool`, so no full-size picture is
    // made on the way; it is then kept in the paint format alone. Null when
    // the kind's pipeline would show the frame as read, or cannot make its
    // picture so: RenderDisplay makes it then.
    virtual std::shared_ptr<const Bitmap> RenderDisplayAsPaint(const std::shared_ptr<const Bitmap>& /*source*/,
                                                              FramePool& /*pool*/) const
    {
        return nullptr;
    }
    // SetBitmap for a kind that made the frame's paint format itself (a
    // 32-bit bitmap of the pool below, or null): it is published with the
    // frame when the display pipeline shows the frame as it is, instead of
    // a conversion. Neither is written once given.
    void SetBitmapAndPaint(std::shared_ptr<const Bitmap> bitmap, std::shared_ptr<const Bitmap> paint);
    // SetBitmap, inside a frame load, for the frame ReadFrame(position,
    // false) gives again at the position loaded: a picture the display
    // pipeline makes of its own from it, in the paint format too, does not
    // keep it, and a refresh of the display reads it again. Outside a load,
    // SetBitmap.
    void SetReadFrame(std::shared_ptr<const Bitmap> frame);
    // The bitmaps the paint formats of this document's pictures are made in.
    FramePool& PaintPool() const { return paintPool; }
    // Whether the summary of BuildInfoText names the record rate: a rate the
    // recording information gave, or one the document's own file carries.
    virtual bool ShowsFrameRate() const { return infoFlag != 0; }

    int isActive = 0;
    int autoMode = 0;
    KindValues kindValues{};
    int stateCode = 0;
    int frameCounterMode = 0;
    std::string propertyText;
    std::string extension;
    std::string filePath;
    std::string drive;
    std::string folder;
    std::string fileTitle;
    std::string dotExtension;
    std::string displayName;
    std::string savedPlayRateLabel;
    BlockFrame savedRangeStart;
    BlockFrame savedRangeEnd;
    // The working marks of the user-interface thread; whoever changes them
    // publishes them afterwards (PublishFrameMarks).
    FrameMarkSet frameMarks;
    int frameMarkState = 0;
    // The working block list of the user-interface thread; the player reads
    // the published copy.
    SBILIST blockList;
    SBILIST conversionBlockList;
    CTrigTimeList trigTimeList;
    CEventTimeList eventTimeList;
    std::string colorTypeText;
    int16_t trigMode = -1;
    FrameMarkSet imageMarkSet;
    std::string rangeText;
    int opened = 0;
    std::array<win::COLORREF, 5> baseColors{};
    std::array<win::COLORREF, 5> statusColors{};
    int infoFlag = 0;
    int32_t waveOutput = 0; // user-interface thread
    // T=0 offsets of the user-interface thread; RefreshT0 publishes them.
    std::map<int16_t, int32_t> blockFrameOffsets;
    std::vector<std::string> infoLines;
    std::string infoLineText;
    FrameMarkSet savedFrameMarks;
    std::set<BlockFrame> blockTrigFrames;
    int trigTextFormat = 1;
    int blockTextFormat = 1;
    std::string recModeText;
    int exposureDisplay = 0;
    int frameTimeMode = 0;
    std::string infoNameText;
    int flipTopBottom = 0;
    int flipLeftRight = 0;
    uint16_t rotation = 0;
    uint16_t convertRotation = 0;
    int docValue = 0;
    int siFontSizeType = 0;
    int displayValueD = 0;
    int graphDivision = 0;
    BlockFrame secondFrame;
    BlockFrame thirdFrame;
    int overlayEnabled = 1;
    // Conversion settings, copied from the application's at construction.
    std::string codecName;
    std::string convInfoText;
    std::string convTypeExt;
    std::array<int, 4> convValues{};
    std::string codecText;
    std::array<int, 2> convValues2{};
    int imageBits = 24;
    int imageChannels = 3;
    std::string colorSpaceText = "RGB";
    uint32_t codecFourcc = 0;
    int convValue3 = 0;

private:
    void PostToPlayer(int messageId, std::shared_ptr<SeekRequest> request = nullptr);
    // A paint format made already, and the image it is the paint format of.
    struct MadePaint {
        std::shared_ptr<const Bitmap> of;
        std::shared_ptr<const Bitmap> paint;
    };
    // A picture made from the source at the position, through the pipeline,
    // with its paint format while a receiver paints (`made` when it is of the
    // picture's image); never under imageLock, so readers of the shown
    // picture never wait for it. Publish numbers it and makes it the shown
    // one, after making its paint format when a painter came meanwhile.
    // With `readAgain` (the source is the frame ReadFrame gives at the
    // position) the picture keeps the source only when it shows it as it is
    // or has no paint format.
    std::shared_ptr<ShownPicture> MakePicture(std::shared_ptr<const Bitmap> source, const BlockFrame& position,
                                              double milliseconds, MadePaint made = {}, bool readAgain = false) const;
    void Publish(std::shared_ptr<ShownPicture> next);
    // The pictures in the views' format: the shown one, the one being made,
    // and one a view may still be painting.
    mutable FramePool paintPool{3};
    // The 24-bit pictures made again of a picture kept in the paint format
    // alone, for its readers: the shown one's and one a reader still holds.
    const std::shared_ptr<FramePool> remadePool = std::make_shared<FramePool>(2);
    // Set by ImageOf, taken by the next picture made (MakePicture), which
    // counts the pictures in a row taken so.
    mutable std::atomic<bool> imageAsked{false};
    mutable std::atomic<int> imageAskedRun{0};
    // Tells every receiver; returns the pacer's notice.
    FrameNotice NotifyFrameReceivers();
    void PublishRates(const CPlayRate& rates);
    void PublishPositions(const BlockFrame& first, const BlockFrame& last, const BlockFrame& start,
                          const BlockFrame& end, const BlockFrame& cur);
    // Runs on the player thread too: reads only the given value.
    double WaveSyncStepIn(const PlaybackState& state, BlockFrame& next, int32_t delta, double waveTime,
                          bool& endFlag) const;
    bool WaveCursorTimeIn(const PlaybackState& state, double& milliseconds) const;

    // State that more than one thread touches.
    const std::thread::id ownerThread = std::this_thread::get_id();
    PlaybackStateCell playback;
    // The lock the player holds while it loads a frame; counted per thread,
    // so that code which must never run under it can tell.
    SafeCritSec frameLock;
    // Guards the shown picture and the frame a load is making.
    mutable std::mutex imageLock;
    ShownPicturePtr picture;
    uint64_t pictureSequence = 0;
    // The thread loading a frame (under frameLock) and the source it read.
    std::atomic<std::thread::id> loadingThread{};
    std::shared_ptr<const Bitmap> loadedSource;
    std::shared_ptr<const Bitmap> loadedPaint;
    bool sourceLoaded = false;
    bool loadedReadAgain = false;
    // Receivers that paint; changed under imageLock, so that a picture
    // published after a painter came has its paint format.
    std::atomic<int> paintingReceivers{0};
    std::atomic<int> paneDrawFlag{0};
    std::atomic<uint32_t> stepTime{0};
    std::atomic<uint32_t> loadTime{0};
    std::atomic<uint32_t> showTime{0};
    std::atomic<uint32_t> drawTime{0};
    std::atomic<int> pins{0};
    std::atomic<bool> closeDeferred{false};
    std::atomic<bool> hasText232{false};
    std::atomic<uintptr_t> deferredCloseHow{0};

    std::string title;
    std::shared_ptr<DocPlayer> player;
    // Guards the wave set array against the player reading it while the
    // user-interface thread attaches or releases sets.
    mutable std::mutex waveLock;
    std::vector<WaveDataPtr> waveDataSets;
    mutable std::mutex targetLock;
    std::shared_ptr<ui::MessageTarget> frameTarget;
    struct FrameReceiver {
        std::shared_ptr<ui::FrameChangedSignal> signal;
        bool pacesPlayer = false;
        bool paints = false;
    };
    std::vector<FrameReceiver> frameReceivers;
    WaveTabPort* waveTabView = nullptr;
    GraphFramePort* graphFrame = nullptr;
    MainFramePorts mainFramePorts;
};

// Play-state notices to the main frame's bars; both may come from the player
// thread.
void NotifyPlayState(CBNLightDoc* doc, int flag);
void SetToolbarPlayState(CBNLightDoc* doc, int step, int playing);
// Drop-frame icon kind: 0 unless playing is exactly 1; then 1 for a step of
// one frame, 2 for more, 0 for none.
int PlayStateIconKind(int step, int playing);

// Wave graph helpers that take any document.
void AttachWaveDataAndRefresh(CBNLightDoc& doc, const WaveDataPtr& set);
void UpdateWaveGraphDoc(CBNLightDoc* doc);

// Position and rate helpers that live with the document.
double GetFrameTime(const BlockFrame& position, const CBNLightDoc& doc);
// ClampToRecording on a published value (its first, last and current
// positions).
int ClampToRange(const PlaybackState& state, BlockFrame& next, int direction);
// The trigger time of a block as a date-time record; empty for a null
// document or a text that does not read.
AbsTime GetBlockTriggerTime(int16_t block, CBNLightDoc* doc);
// First and last positions of the selected blocks of a file document's list;
// the block numbers change only in mode 2. (0, 0) twice for a list without
// selected blocks.
void GetBlockRange(const SBILIST& list, BlockFrame& first, BlockFrame& last);
// A burst-mode position as the running frame index of a movie file; false
// when no block holds the frame. Other lists keep the frame and give true.
bool FrameToRunningIndex(const SBILIST& list, int32_t& frame);
bool IsEstSyncOn(uint16_t estMode);
// Whether the lines say the time stamp was on ("TimeStamp :" reads "ON").
bool IsInfoTimeStampOn(const CBNLightDoc& doc);
std::string EstModeText(uint16_t code);
uint16_t EstModeCodeFromText(const std::string& text);
int16_t TriggerModeFromText(const std::string& text);
std::string TriggerModeText(int16_t code);
void BuildBlockMarkSet(const SBILIST& list, FrameMarkSet& out, const std::set<BlockFrame>& trigFrames);
std::string BlockBoundaryFramesText(const SBILIST& list);
// Seconds from the second time stamp to the exposure centre of the frame at
// the first; -11 or below for texts that do not allow it.
double TimeOffsetInFrame(const std::string& firstTime, const std::string& secondTime, const std::string& shutter,
                         const std::string& rateText);

// A thumbnail layout document takes the open test's name, framed by blanks,
// as its title; other documents keep theirs. Nothing for null.
void UpdateLayoutDocTitle(CBNLightDoc* doc);
