#pragma once

// The base of every document that shows a stored image or movie file. It
// turns the frame the kind has just read (the source bitmap) into the picture
// views draw: turned and mirrored as the user asks, tone-corrected through the
// tone converter, and cut to the trimming area. It also applies the recording
// information lines the kinds read, and answers the context menu. Last, it
// paints the picture in the document's exposure colours (ExposureColors.h).
//
// Threads: the pipeline runs where a frame loads (the player thread, the
// user-interface thread's own loads) and for readers on any thread; a view
// only fetches the finished picture. It is serialised by its own lock, its
// result is kept until the frame or a setting changes (the tone dialog tells
// the document through OnToneChanged), and every picture it hands out is a
// bitmap nobody writes again (each stage draws into a bitmap of its own pool
// that no holder still has), so a view may keep painting the picture it
// holds. The tone dialog is shown only on the user-interface thread, never
// from inside the pipeline.

#include "docview/BNLightDoc.h"
#include "docview/ExposureColors.h"
#include "formats/FramePool.h"
#include "platform/win/Types.h"

#include "TONIX.h"

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <vector>

// Message ids the tone dialog posts to its parent: converted, OK, cancel.
inline constexpr uint32_t kMsgToneConverted = 8024;
inline constexpr uint32_t kMsgToneOk = 8025;
inline constexpr uint32_t kMsgToneCancel = 8026;
// Posted to the frame window when the pipeline made a new tone handle (a new
// picture size) while the dialog was shown: the frame shows it again.
inline constexpr uint32_t kMsgToneDialogReshow = ui::WM_APP + 0x76;

class CFileCtrlDoc : public CBNLightDoc {
public:
    CFileCtrlDoc();
    ~CFileCtrlDoc() override;

    // ---- added virtual operations ----
    virtual bool IsBitmapSequence() const { return false; }
    // Each may replace the string id of the message the caller shows and
    // refuse the batch conversion of the document.
    virtual bool CheckConvertSource(uint32_t& /*messageId*/) const { return true; }
    virtual bool CheckConvertSetting(uint32_t& /*messageId*/) const { return true; }
    virtual void SetFirstFileNumber(int) {}
    virtual int GetFirstFileNumber() const { return 0; }
    virtual std::string GetSourceFilePath() const { return filePath; }
    virtual bool IsDualTrigger() const { return trigModeText == "DUAL"; }

    // Loads the frame (LoadFrame); the views follow when called on the
    // user-interface thread.
    win::BOOL SetCurFrame(const BlockFrame& position) override;
    std::shared_ptr<const Bitmap> ReadFrame(const BlockFrame& position, bool display) override;

    // ---- display pipeline ----
    win::BOOL GetImageSize(int32_t& width, int32_t& height) const override;
    // The shown frame as read, before the pipeline: the picture's own, else
    // read again at its position; null when it cannot be read.
    std::shared_ptr<const Bitmap> GetSourceBitmap() const;
    // Size of the frames as read; measured again whenever a frame of another
    // size arrives.
    bool GetSourceImageSize(int32_t& width, int32_t& height) const;
    // Whether a frame as read is one decoded smaller for a pane that shows
    // it small (CAviDoc::SetShownScale): its readers take the full frame.
    bool IsReducedSource(const Bitmap& source) const;
    int GetSourceBitDepth() const;
    bool NeedsRotateFlip() const;

    // Turning and mirroring as shown; the trimming area follows the picture.
    void SetFlipTopBottom(int flag) override;
    void SetFlipLeftRight(int flag) override;
    void SetRotation(uint16_t degrees) override;
    int GetDisplayAngle() const { return static_cast<int16_t>(rotation); }
    int GetFlipTopBottom() const { return flipTopBottom; }
    int GetFlipLeftRight() const { return flipLeftRight; }
    int GetConvertAngle() const { return static_cast<int16_t>(convertRotation); }
    // The exposure colours as shown: the picture is made again at once.
    void SetExposureDisplay(int mode) override;

    // Trimming (right and bottom exclusive).
    void SetTrimRect(const win::RECT& rect);
    win::RECT GetTrimRect() const;
    void SetTrimEnabled(bool on);
    bool IsTrimEnabled() const;
    // The layout draws the area being edited from its drawing threads.
    void SetTrimEditing(bool on) { trimEditing = on; }
    bool IsTrimEditing() const { return trimEditing.load(); }

    // ---- tone ----
    // Switching on makes a handle for a 24-bit source; without one the flag
    // stays off. Switching off keeps the handle.
    void SetToneEnabled(bool on);
    bool IsToneEnabled() const;
    // User-interface thread: shows or hides the tone dialog under the parent.
    void ShowToneDialog(const TONIX_WINDOW& parent, bool show);
    void HideToneDialog();
    void CloseToneDialog();
    bool HasToneDialog() const;
    bool IsToneNeutral() const;
    TONIX_HANDLE GetToneHandle() const;
    // The tone dialog converted with new values: the picture is made again.
    void OnToneChanged();
    // User-interface thread: shows the dialog again after the pipeline
    // replaced its handle (kMsgToneDialogReshow).
    void ReshowToneDialog();

    // ---- context menu: popup "FILE" ----
    int GetContextSubMenuIndex() const override { return 1; }
    void CollectDisabledMenuItems(std::vector<int>& items) const override;

    // ---- information ----
    std::string GetInfoText() const override;
    std::string GetTimeText() const override { return recTimeText; }
    std::string GetBlockInfoText() const override;
    const std::string& GetTriggerModeText() const { return trigModeText; }
    const std::string& GetCameraType() const { return cameraType; }
    const std::string& GetColorTypeText() const { return colorTypeText; }
    bool HasInformation() const { return infoFlag != 0; }
    // Seconds from the recording time to the trigger frame's exposure centre;
    // -10.0 without the lines it needs.
    virtual double GetTriggerOffset() const;
    // Wave data triggered with the recording starts at its trigger.
    double GetWaveTimeOffset(int32_t /*rate*/) override { return GetTriggerOffset(); }

    int GetStatusCode() const override { return 4; }
    std::string GetStatusText() const override { return {}; }
    std::string GetStatusDetailText() const override { return {}; }

protected:
    // The kind reads the frame at the position; null with the string id of
    // what the user should be told (0: nothing, as for a gap). Any thread,
    // beside a load: it changes nothing of the document.
    virtual std::shared_ptr<const Bitmap> DecodeFrame(const BlockFrame& position, uint32_t& error) = 0;
    // Shows what DecodeFrame read, or the placeholder and the error once.
    void ShowFrame(const BlockFrame& position) override;
    // Whether the shown frame is read again when the display is made anew,
    // so that a picture the pipeline made of its own, painted by a view,
    // does not hold the frame too (CBNLightDoc::SetReadFrame): for a kind
    // whose frames come from its reader's pool and are cheap to read again.
    virtual bool ReadsShownFrameAgain() const { return false; }
    // Whether a 32-bit frame DecodeFrame gives is a 24-bit frame in the
    // views' format (B, G, R, 255), made so for a view that paints it: a
    // kind whose reader decodes straight into that format.
    virtual bool DecodesInPaintFormat() const { return false; }
    // Whether the display pipeline shows a frame as it is read (no turn,
    // mirror, tone, trim or exposure colours).
    bool ShowsFrameAsRead() const;
    bool IsShownAsPaint(const Bitmap& source) const override;
    std::shared_ptr<const Bitmap> RenderDisplay(const std::shared_ptr<const Bitmap>& source) const override;
    bool IsPictureCurrent(const ShownPicture& shown) const override;
    void KeepPictureAsPaint(const std::shared_ptr<const Bitmap>& image,
                            const std::shared_ptr<const Bitmap>& paint) const override;
    // Turned, mirrored and toned strip by strip into the paint format
    // (FileCtrlDocPaint.cpp); not for a trimmed or coloured picture, a tone
    // with edge enhancement or once the tone dialog was made.
    std::shared_ptr<const Bitmap> RenderDisplayAsPaint(const std::shared_ptr<const Bitmap>& source,
                                                      FramePool& pool) const override;
    // The kind's single block over its frames, shifted by a T=0 offset.
    virtual void BuildSingleBlockListShifted(int32_t offset) = 0;
    // Applies the information lines: rate, camera type, trigger mode,
    // recording time, EST mode, the recording state (BuildInfoLines) of a
    // file that brought lines, else one block over the file; sensor filter
    // and colour type; rebuilds the information text.
    void ApplyInfoText();
    // Restores the recording state the lines keep: trigger mode and time
    // formats, display settings, the block list with its conversion ranges
    // (a converted file's blocks, positions and frames as the source had
    // them), trigger and event times, trigger frames and marks, the T=0
    // settings; completes the lines with the sections they lack.
    void BuildInfoLines();
    // The lighter restore of a file re-opened with a frame offset: one block
    // over the file shifted by the offset, with the display settings, time
    // formats, T=0 settings and trigger times of the lines.
    void LoadInfoLines(int32_t frameOffset);
    void ResetBlockList() override { BuildSingleBlockListShifted(0); }
    void ResetBlockListShifted(int32_t offset) override { BuildSingleBlockListShifted(offset); }
    // Sets first, last, start and end to the block list's range.
    void SetPositionsFromBlocks();
    // Puts the placeholder in place of a frame that cannot be shown.
    void ShowPlaceholder() { CreateImageBitmap(); }
    // The frame index of a position in the file: through the block list in
    // the multi-trigger modes (plus `firstOffset` in mode 0), else counted
    // from the first position; then through the blocks of a burst list.
    // False when no block holds the position.
    bool FileFrameIndex(const BlockFrame& position, int32_t firstOffset, int32_t& index) const;
    // Tells the frame window about a failure to show a frame once for the
    // document: a damaged frame met again (played in a loop) stays quiet.
    void ReportFrameError(uint32_t stringId) const;
    // The record rate of the test camera named like the file, with its T=0
    // offset; false when no camera matches (the later of two matches wins).
    bool FindTestCamera(int& rate, int& t0) const;

    std::string trigModeText = "NORMAL";
    std::string recTimeText;
    std::string cameraType;
    std::string sensorFilterText;

private:
    // Steps of the restore: the trigger mode and time formats (the list
    // type); flips and rotation; the block list, frame marks, trigger frames
    // and event times (the list as the lines describe the recording); the
    // trigger times; the T=0 settings, completed lines and conversion blocks.
    int32_t RestoreListType();
    void ApplyDisplayLines();
    SBILIST RestoreBlockList(int32_t listType);
    void RestoreTriggerTimes();
    void FinishRestore(const SBILIST& restored);
    // Under pipelineLock.
    bool InitToneHandle(int32_t width, int32_t height) const;
    void TermToneHandle() const;
    // Changes a display setting with `apply` and moves the trimming area with
    // the picture (mirrored and then turned as given).
    void ChangeDisplay(const std::function<void()>& apply, bool leftRight, bool topBottom, int turn);
    // The exposure converter and threshold a picture is coloured with now.
    // Under pipelineLock.
    void ExposureKey(std::shared_ptr<const ExposureColorPort>& port, uint32_t& threshold) const;

    mutable std::mutex pipelineLock;
    mutable FramePool turnedPool{3};
    mutable FramePool tonePool{3};
    mutable FramePool trimPool{3};
    mutable FramePool exposurePool{3};
    // Not held either: a picture kept in the paint format alone lets its
    // bitmap go back to its pool.
    mutable std::weak_ptr<const Bitmap> displayed;
    // The paint format `displayed` is held as when the picture let it go.
    mutable std::weak_ptr<const Bitmap> displayedPaint;
    // The source and settings `displayed` was made from: views ask for the
    // picture on every paint, and the same frame need not be turned again.
    // Not held: a source the picture let go goes back to its reader.
    mutable std::weak_ptr<const Bitmap> displayedFrom;
    mutable uint64_t displayedVersion = 0;
    // The over-exposure threshold lives in the application: the converter
    // and threshold `displayed` was coloured with are part of its key.
    mutable std::shared_ptr<const ExposureColorPort> displayedPort;
    mutable uint32_t displayedThreshold = 0;
    uint64_t settingsVersion = 1;
    mutable int sourceBitDepth = 0;
    mutable int32_t sourceWidth = 0;
    mutable int32_t sourceHeight = 0;
    bool toneEnabled = false;
    mutable TONIX_HANDLE toneHandle = nullptr;
    mutable int32_t toneWidth = 0;
    mutable int32_t toneHeight = 0;
    mutable bool toneDialogShown = false;
    // The frame the tone dialog was opened on.
    std::shared_ptr<const Bitmap> toneDialogSource;
    mutable bool toneDialogReshow = false;
    TONIX_WINDOW toneParent;
    bool trimEnabled = false;
    std::atomic<bool> trimEditing{false};
    win::RECT trimRect{};
    mutable std::mutex frameErrorLock; // guards reportedFrameErrors
    mutable std::set<uint32_t> reportedFrameErrors;
};
