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

#include "docview/FramePool.h"
#include "filedocs/AviDoc.h"
#include "recdoc/CutoutGeometry.h"
#include "platform/win/Event.h"
#include "recfile/RecordFileSet.h"

#include <cstdint>
#include <memory>
#include <mutex>
#include <string>

class CTvrsDoc : public CAviDoc, public RecordFileSetOwner {
public:
    CTvrsDoc();
    ~CTvrsDoc() override;

    int GetDocType() const override { return kDocRecordedData; }

    // Opens the recording path belongs to, every part of it (or the file
    // alone when its parts do not form one recording), takes the combined
    // block list and the rate, and shows the first frame. False, nothing
    // open, when the converter cannot open it.
    bool OpenFiles(const std::string& path);
    // Closes every file of the set; true.
    bool CloseMedia();
    bool FilesOpen() const { return filesOpen_; }
    // The split check of the last open (0 when the parts formed one recording).
    int LastSplitCode() const { return splitCode_; }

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
    // Cut-out window on (mode 1 or 2) or off (0), and its zoom (100, 50, 25).
    void SetCutoutMode(int mode);
    void SetZoom(int percent);
    void SetCutoutWindow(int width, int height);
    void SetCutoutOffset(CutPoint offset);
    // Background of the window around a smaller image (0x00BBGGRR).
    void SetCutoutBackground(uint32_t colour);
    CutoutSettings GetCutoutSettings() const;
    CutPoint GetCutoutOffset() const;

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
    // The camera's display name, "(I.I.)" after it with an image intensifier.
    std::string GetCameraName();
    // Where a custom trigger lies in the recording, in percent; false when
    // the file does not say.
    bool GetTrigPositionPercent(int& percent);
    // Memory check before a conversion to the extension (0: it may start).
    int EstimateConversionMemory(const std::string& extension);
    // The process memory that opening took (measured by the opening).
    void SetOpenMemoryUse(uint64_t bytes) { openMemoryUse_ = bytes; }
    std::string GetWarningText() const;
    void SetWarningText(const std::string& text);
    void UpdateWarningText(const std::string& text);
    // The rate cap for display (0: none).
    void SetRateCap(int32_t cap) { rateCap_ = cap; }

    // ---- trigger frames, in the converter ----
    win::BOOL GetTrigFrame(int16_t block, int32_t& frame) const override;
    int32_t GetTrigFrameValue(int16_t block) const;
    bool SetTrigFrame(int16_t block, int32_t frame);
    // Whether the files can hold trigger frames written back.
    bool HasTrigFrameList();
    // First and last frame of the whole recording; 0 without files.
    int GetFirstFramePosition();
    int GetLastFramePosition();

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

protected:
    std::shared_ptr<const Bitmap> DecodeFrame(const BlockFrame& position, uint32_t& error) override;
    std::shared_ptr<const Bitmap> RenderDisplay(const std::shared_ptr<const Bitmap>& source) const override;
    void BuildSingleBlockListShifted(int32_t offset) override;

private:
    // Asks the part at the position for the frame through its event; the
    // delivered frame, or null after the wait limit.
    std::shared_ptr<const Bitmap> RequestFrameBitmap(int16_t block, int32_t frame);
    // Mirrored, zoomed and placed in the window, as the settings say.
    std::shared_ptr<const Bitmap> Compose(const std::shared_ptr<const Bitmap>& frame) const;
    void SettingsChanged();

    // Converter calls are reads for the document's const queries too.
    mutable std::recursive_mutex converterLock_;
    mutable RecordFileSet fileSet_{this};
    SBILIST readBlocks_; // the block list as the reads use it
    std::vector<std::byte> packed_;
    int32_t frameBufferSize_ = 0;
    // Frames as read; at most the player's frame, a view's and a reader's
    // are held at once, more come from outside the pool.
    FramePool framePool_{4};
    bool filesOpen_ = false;
    int splitCode_ = 0;
    // Camera families of the file (from its camera type code).
    bool koFamily_ = false;
    bool pzFamily_ = false;
    bool frameTimeModel_ = false; // bz, pz and l families record per-frame times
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

    mutable std::mutex displayLock_;
    mutable std::shared_ptr<const Bitmap> composedFrom_;
    mutable uint64_t composedVersion_ = 0;
    mutable std::shared_ptr<const Bitmap> composed_;
};
