#pragma once

// One loaded wave file: its data blocks, their graph configuration records
// and its comment, shared by the documents that show it. Loading fills new
// buffers and takes them over only when everything loaded and checked, so a
// failed load leaves the set as it was. Changes are written back only when
// the owner agrees (askWriteBack), when the last document lets go; a write
// replaces the file only when it succeeded whole, and a failed one is told
// (saveFailed) and leaves the changes marked.

#include "docview/DocPorts.h"
#include "wave/WaveAddins.h"
#include "wave/WaveBlock.h"
#include "wave/WaveChannelInfo.h"

#include <cstdlib>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

using wave::WaveChannel;

struct FreeDeleter {
    void operator()(uint8_t* p) const { std::free(p); }
};
// A zero-filled block of bytes with its size.
struct WaveBuffer {
    std::unique_ptr<uint8_t, FreeDeleter> bytes;
    uint64_t size = 0;
    // Null when the memory is not there.
    static WaveBuffer Allocate(uint64_t size);
};

// What the channel record of acquired blocks starts from: the application's
// current graph configuration (used when it has a line and an axis), its
// line colours, whether a new line shows and its default Y scale.
struct AcquiredWaveDefaults {
    WaveChannelInfo current;
    std::vector<int> lineColours;
    bool lineOn = true; // whether a new line is shown
    uint8_t yMode = 0;
    double yMin = 0, yMax = 0;
    std::string voltageName = "Voltage[V]"; // the axis without a unit
};

class WaveDataSet : public DocWaveData {
public:
    // Whether to write changed data back into `path` (asked once, when the
    // last document detaches). Without one nothing is written back.
    using AskWriteBack = std::function<bool(const std::string& path)>;
    // Tells the user that writing `path` failed (the file is as it was).
    using SaveFailed = std::function<void(const std::string& path)>;

    explicit WaveDataSet(const WaveAddinTables* addins, AskWriteBack ask = {}, SaveFailed saveFailed = {});
    ~WaveDataSet() override = default;

    // DocWaveData
    void Attach(CBNLightDoc* doc) override;
    void Detach(CBNLightDoc* doc) override;
    using DocWaveData::LoadFile;
    bool LoadFile(const std::string& path, bool convert, const JobProgress& progress) override;
    std::string GetPathName() const override { return path_; }
    std::string GetHeaderText() const override;
    void ShiftOffsetTime(double milliseconds) override;
    void ResetOffset() override;
    int GetChannelCount() const override { return static_cast<int>(blocks_.size()); }
    bool GetChannelTiming(int channel, int32_t& sampleRate, int64_t& firstSample,
                          int64_t& lastSample) const override;
    void SetChannelName(int channel, const std::string& name) override;
    std::string MakeUniqueFileName(const std::string& name) const override;
    bool SaveFile(const std::string& path, bool range, double from, double to) override;
    std::string LoadError() const override { return loadError_; }

    bool CanOpen(const std::string& path) const;
    // Whether a reader and writer add-in takes the set's own file: only then
    // can a changed set or comment be written back into it.
    bool CanWriteBack() const;
    bool SaveComment(const std::string& path);
    void SetOffsetTime(double milliseconds);
    void SetOffset(int32_t samples);
    // Moves block i alone, telling no document and marking nothing: the
    // panes place externally clocked data this way while they build.
    void SetBlockOffset(int i, int32_t samples);
    void SetComment(const std::string& text, CBNLightDoc* sender);
    // Every attached document refreshes its wave parts (RefreshWaveParts).
    void UpdateAllDocs(int flags);
    // The wave tab view of every attached document that has one follows
    // its document again.
    void RefreshViews();
    const std::string& GetComment() const { return comment_; }
    bool IsModified() const { return dataModified_; }
    bool IsCommentModified() const { return commentModified_; }
    bool IsConverted() const { return converted_; }

    // Block i, null out of range.
    const WaveChannel* GetChannelData(int i) const;
    int GetChannelInfoCount() const { return static_cast<int>(records_.size()); }
    // Record i; the first for an index out of range; null without records.
    const WaveChannelInfo* GetChannelInfo(int i) const;
    bool SetChannelInfo(int i, const WaveChannelInfo& info);
    // Whether the first line of the records for the block's channel has its
    // linear conversion on; false without one.
    bool IsLinearEquationOn(int device, int channel) const;
    // ---- blocks recorded by acquisition add-ins beside the cameras ----
    using AcquiredDefaults = AcquiredWaveDefaults;
    // The blocks become the set's data (no file behind it), with one channel
    // record built for them; false, and the set unchanged, for none or for a
    // block that is not valid.
    bool AdoptBlocks(std::vector<WaveBuffer> buffers, const AcquiredDefaults& defaults);
    // The same from the defaults the set was made with.
    bool AdoptBlocks(std::vector<WaveBuffer> buffers)
    {
        return AdoptBlocks(std::move(buffers), acquiredDefaults_ ? acquiredDefaults_() : AcquiredDefaults());
    }
    // Where AdoptBlocks takes its defaults from (the application's, given by
    // whoever makes the sets).
    void SetAcquiredDefaults(std::function<AcquiredDefaults()> defaults) { acquiredDefaults_ = std::move(defaults); }
    // ---- an output written once a multi-camera save has its folders ----
    // The first call names the target (the folder, the save name, ".zwf")
    // and takes the range; later calls only widen the range.
    void PrepareRangeSave(const std::string& folder, double start, double end);
    // A multi-camera save's output: PrepareRangeSave under the set's own
    // file title (the folder's name for a set without a file).
    void AddPendingOutput(const std::string& folder, double start, double end);
    // Writes the pending range to its target (range: as SaveFile's) and
    // clears the pending state and the save name; false when nothing was
    // pending or the write failed.
    bool CommitRangeSave(bool range);
    // The name the multi-camera bar flushes its scenes' outputs by.
    bool WritePendingOutput(bool range) { return CommitRangeSave(range); }
    bool HasPendingOutput() const { return pending_.pending; }

private:
    struct LoadSteps;
    bool LoadConverted(const std::string& path, bool& asked, bool convertOnly, LoadSteps& steps);
    bool LoadReadWrite(const std::string& path, LoadSteps& steps);
    bool Fail(const std::string& path, const std::string& why);
    bool WriteData(const std::string& path, bool range, double from, double to);
    bool WriteComment(const std::string& path);
    void TellSaveFailed(const std::string& path) const;
    void Changed(int flags);
    void WriteBack();

    const WaveAddinTables* addins_;
    std::function<AcquiredDefaults()> acquiredDefaults_;
    AskWriteBack ask_;
    SaveFailed saveFailed_;
    std::string path_;
    std::vector<WaveBuffer> buffers_;
    std::vector<WaveChannel> blocks_;
    std::vector<WaveChannelInfo> records_;
    std::string comment_;
    bool dataModified_ = false;
    bool commentModified_ = false;
    bool converted_ = false;
    std::set<CBNLightDoc*> docs_;
    std::string loadError_;
    struct PendingOutput {
        bool pending = false;
        std::string path;
        double start = 0;
        double end = 0;
    } pending_;
    std::string saveName_; // the pending output's file title
};

// The comment as the files keep it: one line, "\n" between lines and a
// literal backslash-n stored as "\\n".
std::string EscapeComment(const std::string& text);
std::string UnescapeComment(const std::string& text);

// The views of every distinct wave data set the documents show, refreshed
// once per set (a set shared by several documents moves all their views);
// the list is emptied.
void RefreshWaveViewsOfDocs(std::vector<CBNLightDoc*>& docs);

// The information text of a set's blocks.
std::string WaveHeaderText(const std::vector<WaveChannel>& blocks);
// The numbers in "%f" form, or the texts, with the separator between them.
void JoinNumbers(std::string& out, const std::vector<double>& numbers, char separator);
void JoinTexts(std::string& out, const std::vector<std::string>& texts, char separator);
