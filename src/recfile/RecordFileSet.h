#pragma once

// The file-access object of one recorded-data document. A recording is one
// ".tvr" file or several part files (stem.tvr, stem-V2.tvr, ...); the set
// finds the parts of the recording the user opened, keeps one converter
// object with its event sink per part, opens and closes them, merges their
// block lists into one list for the whole recording and sends every frame
// operation to the part that holds the frame. Settings go to every part
// (broadcast setters); recording information comes from the current part,
// which is always part 1. It never reads file contents itself: all of that
// is the converter's.
//
// Converter failures: each operation states what it lets through and what
// it drops (ConverterGuard.h); a dropped failure is written to the debug
// trace, never shown. Only creating and releasing converter objects shows a
// message.
//
// The set has no lock: its document calls it one operation at a time (under
// the document's lock when the player thread reads frames). The converter's
// event arrives on the thread whose call raised it.

#include "foundation/BlockFrame.h"
#include "recfile/ConverterGuard.h"
#include "recfile/SbiList.h"
#include "recfile/TvrsFileData.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

class CTvrsConverter;
class CktTVRSEvents;

// What the set needs of the document that owns it.
class RecordFileSetOwner {
public:
    virtual ~RecordFileSetOwner() = default;
    // The document's current frame position.
    virtual BlockFrame FileSetPosition() const = 0;
    // The converter's event: value is the notice (an image number when it
    // delivers an image the document asked for), image the packed DIB then.
    virtual void OnFileSetNotify(int64_t value, const std::shared_ptr<const std::vector<std::byte>>& image) = 0;
};

class RecordFileSet {
public:
    // Split-check results (CheckSplitSet).
    static constexpr int kSplitOk = 0;
    static constexpr int kSplitNames = 1;
    static constexpr int kSplitMissingPart = 2;
    static constexpr int kSplitDiscontinuous = 3;
    static constexpr int kSplitOtherRecording = 4;
    static constexpr int kSplitOverLimit = 5;

    explicit RecordFileSet(RecordFileSetOwner* owner = nullptr);
    ~RecordFileSet();
    RecordFileSet(const RecordFileSet&) = delete;
    RecordFileSet& operator=(const RecordFileSet&) = delete;

    // --- Lifetime, filling and opening ------------------------------------
    // Closes, releases and empties; no exception escapes, and every part is
    // released even when one fails to close.
    void Clear();
    // Replaces the content by the parts of path's recording, each with its
    // converter object and sink (nothing is opened). With singleFile, or
    // when openLimit (not -1) is below openCount + parts, just path (mode 5
    // in the latter case). False with nothing kept when path does not exist
    // or a converter object cannot be made.
    bool AddFile(const std::string& path, bool singleFile, int openCount, int openLimit);
    bool AddSingleFile(const std::string& path) { return AddFile(path, true, -1, -1); }
    // Whether a converter object that cannot be made is told in a box (the
    // default) or only traced, its text kept for the caller until the next
    // AddFile.
    void SetReportFailures(bool report) { reportFailures_ = report; }
    const std::string& LastFailureText() const { return lastFailure_; }
    // Opens every part, then loads the block lists and links the parts. A
    // converter failure reaches the caller; the parts opened before it stay
    // open until Clear.
    void OpenAll();
    void OpenAllWithMode(int16_t mode);
    // Closes every part that is open or was never opened; failures reach
    // the caller.
    void CloseAll();
    // 0 when the parts form one recording, else the first failed check (see
    // the constants) with the offending paths in text, one per "\r\n" line.
    int CheckSplitSet(std::string& text);
    // Reloads every part's block lists and rebuilds the combined list;
    // false, combined list kept, when a part's recording-wide text does not
    // parse.
    bool LoadBlockLists();
    void GetFilePaths(std::vector<std::string>& paths) const;
    // The parts of path's recording: the unbroken run stem.tvr,
    // stem-V2.tvr, ... when path is in it, else path alone.
    static void FindSplitFiles(const std::string& path, std::vector<std::string>& list);

    // The parts as they stand, taken under the owner's lock and copied
    // for reading outside it. It holds their converter objects through
    // drivers of its own, so none goes while it is copied, whatever the set
    // does meanwhile; a part closed meanwhile is one that cannot be copied.
    // No sinks: it takes no events.
    struct ReadingParts {
        std::vector<TvrsFileData> files;
        SBILIST combined;
        int32_t mode = 0;
        const CTvrsConverter* current = nullptr;
    };
    ReadingParts PartsForReading() const;
    // A set over those parts whose converter objects are copies of theirs
    // (CTvrsConverter::CloneForReading): frames read through it never wait
    // for the owner's converters. It has no owner and takes no events. Null
    // when a part cannot be copied. Any thread; the workers of a run make
    // theirs side by side.
    static std::unique_ptr<RecordFileSet> CloneForReading(const ReadingParts& parts);

    // --- State ------------------------------------------------------------
    const std::vector<TvrsFileData>& Files() const { return files_; }
    const SBILIST& CombinedBlocks() const { return combined_; }
    int32_t Mode() const { return mode_; }
    CTvrsConverter* GetCurrentConverter() const { return current_; }

    // --- Positions --------------------------------------------------------
    BlockFrame GetCurrentPosition() const;
    CTvrsConverter* FindFile(BlockFrame position) const;
    CTvrsConverter* FindNearestFile(BlockFrame position) const;
    int GetStartFrame() const;
    int GetEndFrame();

    // --- Frame operations sent to the part at a position -------------------
    void RequestFrameImage(int16_t block, int32_t frame);
    int IsImageDelivered(int16_t block, int32_t frame) const;
    void SetImageDelivered(int16_t block, int32_t frame);
    void ReadFrameData(int16_t block, int32_t frame, std::span<std::byte> buffer, int32_t size);
    void ReadFrame(int16_t block, int32_t frame, std::span<std::byte> buffer);
    // CTvrsConverter::ReadFrameRows of the part; false without one.
    bool ReadFrameRows(int16_t block, int32_t frame, std::span<std::byte> rows, int32_t width, int32_t height,
                       int32_t bitCount);
    void ConvertToFile(const std::string& path, int16_t startBlock, int32_t startFrame, int16_t endBlock,
                       int32_t endFrame);
    void QueryFrame142(int16_t block, int32_t frame, std::string* text1, std::string* text2, std::string* text3);
    void QueryFrame151(int16_t block, int32_t frame, std::string* text, int32_t* value1, int32_t* value2);
    void QueryFrame196(int16_t block, int32_t frame, std::string* text, int32_t* value1, int32_t* value2);
    void QueryFrame169(int16_t block, int32_t frame, int16_t* value);
    void SetCurrentBlockAtPosition(int16_t block);
    void SelectFrame(int16_t block, int32_t frame);
    void SetTrigFrameAtPosition(int32_t value);
    int GetValue29AtPosition();
    void AdjustInputBlackLevel(int32_t* value);
    int AdjustBrightnessContrast();
    int AdjustCustomChroma();
    int AdjustCustomLuminance();
    void AutoWhiteBalance();
    bool QueryValue179At(int16_t block, int32_t frame, int16_t which, std::span<std::byte> buffer, int32_t* count);
    int QueryValue179(int16_t which);
    void GetLutTableData(int32_t* value, std::span<uint16_t> table);
    void SetLutTableData(int32_t value, std::span<uint16_t> table);

    // --- Events -----------------------------------------------------------
    // From a part's sink; ignored for a sink no part holds.
    void OnConvertNotify(int64_t value, const CktTVRSEvents* sink,
                         const std::shared_ptr<const std::vector<std::byte>>& image);

    // --- Broadcast setters: every part in turn -----------------------------
    void SetSegmentSel(int32_t value);
    void SetGain(int16_t value);
    void SetGamma(int16_t value);
    void SetEnhance(int16_t value);
    void SetWhiteBalance(int16_t value);
    void SetChroma(int16_t value);
    void SetKnee(int16_t value);
    // A failing part ends the walk quietly.
    void SetAwbSamplePos(int16_t x, int16_t y);
    void SetLowPassFilter(int32_t value);
    void SetChromaGainNum(int16_t value);
    void SetChromaGainDenom(int16_t value);
    void SetHue(int16_t value);
    void SetContrast(int16_t value);
    void SetBrightness(int16_t value);
    void SetCutout(int16_t left, int16_t top, int16_t right, int16_t bottom);
    void SetWbRGain(double value);
    void SetWbBGain(double value);
    // The next four let a failure through: parts before it keep the new value.
    void SetAwbSampleSize(int16_t width, int16_t height);
    void SetConvertType(int16_t value);
    void SetValue58(int32_t value);
    void SetValue102(int32_t value);
    void SetConvertAngle(int16_t degrees);
    // With exactly one of the flips set, 90 and 270 exchange.
    void SetConvertAngleFlipped(int16_t degrees, int firstFlip, int secondFlip);
    void SetWbYRGain(double value);
    void SetWbYGGain(double value);
    void SetWbYBGain(double value);
    void SetRgbMatrix(int32_t value);
    void SetInputBlackLevel(int16_t value);
    void SetValue118(int32_t value);
    void SetValue119(int16_t value);
    void SetLuminanceEncoding(int16_t value);
    void SetConverterMode(int16_t value);
    void SetCustomLutMin(int16_t value);
    void SetCustomLutMax(int16_t value);
    void SetCustomLutGamma(int16_t value);
    void SetValue203(uint16_t value);
    void ClearImageDelivered();

    // --- Setters of the current part --------------------------------------
    void SetValue209(int32_t value);
    void SetCutoutEnable(int32_t value);

    // --- Getters of the current part (0, 0.0 or empty without one) ---------
    int32_t GetValue8();
    int32_t GetValue14();
    int16_t GetRecMode();
    int32_t GetValue17();
    int32_t GetRecordRate();
    int32_t GetValue19();
    int32_t GetImageSize();
    int32_t GetValue21();
    int32_t GetValue24();
    int32_t GetValue25();
    int32_t GetValue27();
    int32_t GetSegmentSel();
    int16_t GetGain();
    int16_t GetGamma();
    int16_t GetEnhance();
    int16_t GetWhiteBalance();
    int16_t GetChroma();
    int16_t GetKnee();
    int32_t GetLowPassFilter();
    int32_t GetValue64();
    int32_t GetFrameBufferSize();
    int32_t GetValue68();
    int32_t GetValue69();
    int16_t GetChromaGainNum();
    int16_t GetChromaGainDenom();
    int16_t GetHue();
    int16_t GetContrast();
    int16_t GetBrightness();
    double GetWbRGain();
    double GetWbBGain();
    int16_t GetConvertType();
    int16_t GetConvertAngle();
    int16_t GetEstMode();
    int16_t GetValue95();
    int16_t GetCurrentBlock();
    double GetWbYRGain();
    double GetWbYGGain();
    double GetWbYBGain();
    int32_t GetRgbMatrix();
    int16_t GetInputBlackLevel();
    int16_t GetValue119();
    int32_t GetValue120();
    int16_t GetValue122();
    int16_t GetValue124();
    int16_t GetValue125();
    int16_t GetValue126();
    int16_t GetValue127();
    int16_t GetValue128();
    int16_t GetValue129();
    int16_t GetValue130();
    int32_t GetTrigFrame2();
    int32_t GetValue135();
    int16_t GetValue139();
    int32_t GetValue143();
    int32_t GetValue146();
    int16_t GetValue153();
    int16_t GetValue163();
    uint16_t GetValue166();
    int16_t GetValue167();
    int16_t GetValue168();
    // 0xFFFF without a part and on a failure (E4).
    uint16_t GetLuminanceEncoding();
    int16_t GetConverterMode();
    int16_t GetCustomLutMin();
    int16_t GetCustomLutMax();
    int16_t GetCustomLutGamma();
    uint16_t GetValue182();
    uint16_t GetValue183();
    uint16_t GetValue192();
    int32_t GetValue209();
    int32_t GetValue210();
    int32_t GetCutoutEnable();
    // -1.0 without a part and on a failure.
    double GetRecordRateReal();
    int16_t GetValue228();
    int32_t GetValue231();
    // The real rate truncated (at least 1), or the integer rate when the
    // real one is not known.
    int32_t GetRecordRateInt();
    bool QueryValue137(std::span<std::byte> buffer, int32_t selector, int32_t* count);
    // Without a part: code -1 and nothing called.
    void Operation219(int32_t* code, int32_t* osError, int32_t* detailNumber, std::string* detailText);

    std::string GetText113();
    std::string GetText117();
    std::string GetText197();
    std::string GetText200();
    std::string GetText121();
    std::string GetText123();
    std::string GetText144();
    std::string GetText145();
    std::string GetText147();
    std::string GetText148();
    std::string GetText152();
    std::string GetText154();
    std::string GetText155();
    std::string GetText156();
    std::string GetText157();
    std::string GetText158();
    std::string GetText162();
    std::string GetText180();
    std::string GetText181();
    std::string GetText184();
    std::string GetText185();
    std::string GetText186();
    std::string GetText187();
    std::string GetText188();
    std::string GetText189();
    std::string GetText191();
    std::string GetText193();
    std::string GetText204();
    std::string GetText205();
    std::string GetText208();
    std::string GetText211();
    std::string GetText217();
    std::string GetText225();
    std::string GetText227();
    std::string GetText229();
    std::string GetText230();
    std::string GetText232();
    std::string GetBlockInfoText();
    std::string GetBlockInfoTextAlt();
    std::string GetRecModeText();
    // "RGB1" when the converter gives nothing.
    std::string GetText92();
    // A given part's block text: 195, else 98.
    static std::string GetPartBlockInfoText(CTvrsConverter& converter);

    // --- Over all parts ---------------------------------------------------
    int32_t GetTotalValue23();
    std::string GetTotalFileSizeText();
    std::string GetFirstFilePath() const;
    std::string GetRangeSummaryText() const { return combined_.GetRangeSummaryText(); }
    std::string GetRangeSummaryTextFull() const { return combined_.GetRangeSummaryTextFull(); }

private:
    bool CreateConverter(std::shared_ptr<CTvrsConverter>& converter, CktTVRSEvents*& sink, uint32_t& cookie);
    void ReleaseConverter(CTvrsConverter* converter, CktTVRSEvents* sink, uint32_t cookie);
    void ReleaseConverters();
    void ResetFiles();
    void LinkParts();
    TvrsFileData* FindPart(BlockFrame position);
    const TvrsFileData* FindPart(BlockFrame position) const;
    CTvrsConverter* FindFileOrNearest(BlockFrame position) const;
    CTvrsConverter* CurrentPositionFile() const { return FindFile(GetCurrentPosition()); }

    bool CheckPartNames(std::vector<std::string>& list) const;
    bool CheckPartsExist(std::vector<std::string>& list) const;
    bool CheckFrameContinuity(std::vector<std::string>& list) const;
    bool CheckSameRecording(std::vector<std::string>& list) const;

    // Calls set on every part that has a converter; handling E5 drops a
    // part's failure and goes on.
    template <class Set>
    void Broadcast(const char* what, Set&& set);
    // The same, letting the first failure through.
    template <class Set>
    void BroadcastUnguarded(Set&& set);
    template <class T, class Get>
    T CurrentGet(T noPart, Get&& get);
    template <class T, class Get>
    T CurrentGetGuarded(ConverterCatch set, const char* what, T noPart, T onFailure, Get&& get);

    bool reportFailures_ = true;
    std::string lastFailure_;
    std::vector<TvrsFileData> files_;
    SBILIST combined_;
    CTvrsConverter* current_ = nullptr;
    RecordFileSetOwner* owner_ = nullptr;
    int32_t mode_ = 0;
};
