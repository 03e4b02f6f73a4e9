#include "wave/WaveDataSet.h"

#include "common/RelTime.h"
#include "docview/BNLightDoc.h"
#include "platform/win/Format.h"
#include "platform/win/RegularFile.h"
#include "platform/win/StagedFile.h"
#include "wave/AddinWrappers.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <filesystem>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>
#include <system_error>

namespace {

// A channel record holds at most 65535 lines and axes.
constexpr uint64_t kMaxRecordSize = WaveChannelInfo::kFixedSize + 65535ull * (16 + 40);
// Names tried for a free output name before giving up.
constexpr int kMaxUniqueNames = 100000;

int32_t SamplesFor(double milliseconds, int32_t rate)
{
    const int64_t count = RelTime::RelTimeFromSeconds(rate, std::fabs(milliseconds) / 1000.0).GetFrameCount();
    return static_cast<int32_t>(milliseconds < 0 ? -count : count);
}

bool Exists(const std::string& path)
{
    std::error_code error;
    return std::filesystem::exists(path, error);
}

// A file written again keeps the permission bits it had.
std::optional<mode_t> ModeOf(const std::string& path)
{
    struct stat status{};
    if (::stat(path.c_str(), &status) != 0)
        return std::nullopt;
    return status.st_mode & 07777;
}

// The whole file at `path` written into `staged`; only a regular file is
// copied (a FIFO under the name fails at once instead of blocking).
bool CopyInto(const std::string& path, win::StagedFile& staged)
{
    if (!staged.IsOpen())
        return false;
    const int fd = win::OpenRegularFileForReading(path);
    if (fd < 0)
        return false;
    std::vector<char> chunk(1 << 20);
    bool copied = true;
    for (;;) {
        const ssize_t n = ::read(fd, chunk.data(), chunk.size());
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            copied = n == 0;
            break;
        }
        if (!staged.Write(chunk.data(), static_cast<size_t>(n))) {
            copied = false;
            break;
        }
    }
    ::close(fd);
    return copied;
}

void ReplaceAll(std::string& text, const std::string& from, const std::string& to)
{
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

} // namespace

WaveBuffer WaveBuffer::Allocate(uint64_t size)
{
    WaveBuffer buffer;
    if (size == 0 || size > SIZE_MAX)
        return buffer;
    // calloc hands large blocks out as fresh zero pages, touched only when
    // written.
    buffer.bytes.reset(static_cast<uint8_t*>(std::calloc(static_cast<size_t>(size), 1)));
    if (buffer.bytes)
        buffer.size = size;
    return buffer;
}

WaveDataSet::WaveDataSet(const WaveAddinTables* addins, AskWriteBack ask, SaveFailed saveFailed)
    : addins_(addins), ask_(std::move(ask)), saveFailed_(std::move(saveFailed))
{
}

void WaveDataSet::Attach(CBNLightDoc* doc)
{
    if (doc)
        docs_.insert(doc);
}

void WaveDataSet::Detach(CBNLightDoc* doc)
{
    if (docs_.erase(doc) && docs_.empty())
        WriteBack();
}

void WaveDataSet::WriteBack()
{
    // Never asked when nothing could write the answer.
    if ((!dataModified_ && !commentModified_) || !ask_ || !CanWriteBack() || !ask_(path_))
        return;
    if (dataModified_)
        SaveFile(path_, false, 0, 0);
    if (commentModified_)
        SaveComment(path_);
}

bool WaveDataSet::Fail(const std::string& path, const std::string& why)
{
    loadError_ = path + ": " + why;
    return false;
}

// The progress of one load; once it answered false the load only unwinds.
struct WaveDataSet::LoadSteps {
    const JobProgress& progress;
    bool stopped = false;
    bool Going(double done)
    {
        stopped = stopped || (progress && !progress(done));
        return !stopped;
    }
};

bool WaveDataSet::LoadFile(const std::string& path, bool convert, const JobProgress& progress)
{
    loadError_.clear();
    if (!addins_)
        return Fail(path, "no add-in reads wave files");
    LoadSteps steps{progress};
    bool asked = false;
    if (LoadConverted(path, asked, convert, steps))
        return true;
    if (steps.stopped)
        return Fail(path, "the load was cancelled");
    if (convert)
        return asked ? false : Fail(path, "no converter add-in takes this file");
    if (!LoadReadWrite(path, steps))
        return steps.stopped ? Fail(path, "the load was cancelled") : false;
    return true;
}

bool WaveDataSet::LoadConverted(const std::string& path, bool& asked, bool convertOnly, LoadSteps& steps)
{
    addin::AIWconv conv;
    if (!addins_->waveEnabled || !addin::FindConvAddin(addins_->converters, path, conv))
        return false;
    asked = true;
    const int64_t dataSize = conv.GetDataSize(path.c_str());
    if (dataSize <= 0)
        return Fail(path, "the file holds no wave data that can be read");
    if (static_cast<uint64_t>(dataSize) > addin::kMaxDataBlockSize)
        return Fail(path, "the wave data is too large");
    const int64_t recordSize = conv.GetRecordSize(path.c_str());
    if (recordSize < static_cast<int64_t>(WaveChannelInfo::kFixedSize) ||
        static_cast<uint64_t>(recordSize) > kMaxRecordSize)
        return Fail(path, "the file's channel description is not readable");
    WaveBuffer block = WaveBuffer::Allocate(static_cast<uint64_t>(dataSize));
    WaveBuffer record = WaveBuffer::Allocate(static_cast<uint64_t>(recordSize));
    if (!block.bytes || !record.bytes)
        return Fail(path, "there is not enough memory for the wave data");
    // The conversion is one call that tells nothing until it returns.
    if (!steps.Going(0.0))
        return false;
    uint8_t* blockPointer = block.bytes.get();
    if (conv.Convert(path.c_str(), &blockPointer, block.size, record.bytes.get(), record.size, convertOnly ? 1 : 0) != 1)
        return Fail(path, "the wave file cannot be read (it may be damaged or cut short)");
    WaveChannelInfo info;
    if (blockPointer != block.bytes.get() || !wave::IsValidBlock(block.bytes.get(), block.size) ||
        !info.FromAddinRecord(record.bytes.get(), record.size))
        return Fail(path, "the converter gave inconsistent wave data");
    if (!steps.Going(1.0))
        return false;
    buffers_.clear();
    blocks_.clear();
    records_.clear();
    buffers_.push_back(std::move(block));
    blocks_.emplace_back(buffers_.back().bytes.get());
    records_.push_back(std::move(info));
    comment_.clear();
    path_ = path;
    converted_ = true;
    dataModified_ = commentModified_ = false;
    return true;
}

bool WaveDataSet::LoadReadWrite(const std::string& path, LoadSteps& steps)
{
    addin::AIWio io;
    if (!addin::FindIoAddin(addins_->readersWriters, path, io))
        return Fail(path, "no add-in reads this kind of file");
    const AIWord file = io.Open(path.c_str());
    if (file == 0)
        return Fail(path, "the file cannot be opened");
    std::vector<WaveBuffer> buffers;
    std::vector<WaveChannelInfo> records;
    std::string comment;
    bool ok = true;
    const int32_t blockCount = io.GetBlockCount(file);
    const int32_t recordCount = blockCount > 0 ? io.GetRecordCount(file) : -1;
    for (int32_t i = 0; ok && recordCount >= 0 && i < blockCount; ++i) {
        ok = steps.Going(static_cast<double>(i) / blockCount);
        const int32_t size = ok ? io.GetBlockSize(file, i) : 0;
        if (size <= 0)
            continue;
        WaveBuffer block = WaveBuffer::Allocate(static_cast<uint64_t>(size));
        ok = block.bytes && io.ReadBlock(file, i, block.bytes.get()) != 0 &&
             wave::IsValidBlock(block.bytes.get(), block.size);
        if (ok)
            buffers.push_back(std::move(block));
    }
    for (int32_t i = 0; ok && i < recordCount; ++i) {
        const int32_t size = io.GetRecordSize(file, i);
        if (size <= 0)
            continue;
        WaveBuffer record = WaveBuffer::Allocate(static_cast<uint64_t>(size));
        WaveChannelInfo info;
        if (record.bytes && io.ReadRecord(file, i, record.bytes.get()) == 1 &&
            info.FromAddinRecord(record.bytes.get(), record.size))
            records.push_back(std::move(info));
    }
    if (ok && recordCount >= 0) {
        if (char* text = io.GetUserInfo(file, "USER_INFO", "COMMENT")) {
            comment = UnescapeComment(text);
            std::free(text);
        }
    }
    const bool closed = io.Close(file) != 0;
    if (!steps.Going(1.0))
        return false;
    if (!ok)
        return Fail(path, "a data block of the file cannot be read");
    if (!closed || buffers.empty())
        return Fail(path, "the file holds no wave data that can be read");
    buffers_ = std::move(buffers);
    blocks_.clear();
    for (WaveBuffer& buffer : buffers_)
        blocks_.emplace_back(buffer.bytes.get());
    records_ = std::move(records);
    comment_ = std::move(comment);
    path_ = path;
    converted_ = false;
    dataModified_ = commentModified_ = false;
    return true;
}

bool WaveDataSet::CanOpen(const std::string& path) const
{
    if (!addins_)
        return false;
    addin::AIWconv conv;
    if (addins_->waveEnabled && addin::FindConvAddin(addins_->converters, path, conv))
        return conv.GetDataSize(path.c_str()) > 0;
    addin::AIWio io;
    if (!addin::FindIoAddin(addins_->readersWriters, path, io))
        return false;
    const AIWord file = io.Open(path.c_str());
    if (file == 0)
        return false;
    io.Close(file);
    return true;
}

bool WaveDataSet::CanWriteBack() const
{
    addin::AIWio io;
    return addins_ && !path_.empty() && addin::FindIoAddin(addins_->readersWriters, path_, io);
}

bool WaveDataSet::SaveFile(const std::string& path, bool range, double from, double to)
{
    if (!WriteData(path, range, from, to)) {
        TellSaveFailed(path);
        return false;
    }
    if (path == path_)
        dataModified_ = false;
    return true;
}

bool WaveDataSet::WriteData(const std::string& path, bool range, double from, double to)
{
    addin::AIWio io;
    if (!addins_ || !addin::FindIoAddin(addins_->readersWriters, path, io))
        return false;
    std::vector<uint8_t*> blocks;
    for (WaveBuffer& buffer : buffers_)
        blocks.push_back(buffer.bytes.get());
    std::vector<std::vector<uint8_t>> serialised;
    std::vector<uint8_t*> records;
    for (const WaveChannelInfo& info : records_) {
        serialised.push_back(info.Serialize());
        records.push_back(serialised.back().data());
    }
    const addin::AIWioSaveSet set{blocks.size() & 0xFFFF, blocks.data(), records.size() & 0xFFFF, records.data()};
    // The add-in writes the file by name: it is given the staged file's, so
    // the target is replaced only when the whole write succeeded.
    win::StagedFile staged(path, ModeOf(path));
    if (!staged.IsOpen())
        return false;
    const char* name = staged.TemporaryPath().c_str();
    const int32_t result = range ? io.SaveRange(name, set, from, to) : io.SaveAll(name, set);
    return result != 0 && staged.Commit(win::StagedFile::Durability::SyncThenRename);
}

bool WaveDataSet::SaveComment(const std::string& path)
{
    if (!WriteComment(path)) {
        TellSaveFailed(path);
        return false;
    }
    commentModified_ = false;
    return true;
}

bool WaveDataSet::WriteComment(const std::string& path)
{
    addin::AIWio io;
    if (!addins_ || !addin::FindIoAddin(addins_->readersWriters, path, io))
        return false;
    // The add-in changes a file in place: it changes a staged copy, which
    // replaces the file only when the change and the close succeeded.
    win::StagedFile staged(path, ModeOf(path));
    if (!CopyInto(path, staged))
        return false;
    const AIWord file = io.Open(staged.TemporaryPath().c_str());
    if (file == 0)
        return false;
    const std::string escaped = EscapeComment(comment_);
    const bool written = io.SetUserInfo(file, "USER_INFO", "COMMENT", escaped.c_str()) != 0;
    const bool closed = io.Close(file) != 0;
    return written && closed && staged.Commit(win::StagedFile::Durability::SyncThenRename);
}

void WaveDataSet::TellSaveFailed(const std::string& path) const
{
    if (saveFailed_)
        saveFailed_(path);
}

void WaveDataSet::SetComment(const std::string& text, CBNLightDoc* sender)
{
    if (text == comment_)
        return;
    comment_ = text;
    for (CBNLightDoc* doc : docs_) {
        if (doc != sender)
            doc->RefreshWaveParts(4);
    }
    commentModified_ = true;
}

void WaveDataSet::UpdateAllDocs(int flags)
{
    for (CBNLightDoc* doc : docs_)
        doc->RefreshWaveParts(flags);
}

void WaveDataSet::RefreshViews()
{
    for (CBNLightDoc* doc : docs_) {
        if (WaveTabPort* tab = doc->GetWaveTabView())
            tab->RefreshFromDocument();
    }
}

void RefreshWaveViewsOfDocs(std::vector<CBNLightDoc*>& docs)
{
    std::vector<std::shared_ptr<WaveDataSet>> sets;
    for (CBNLightDoc* doc : docs) {
        auto set = doc ? std::dynamic_pointer_cast<WaveDataSet>(doc->GetCurWaveDataSet()) : nullptr;
        if (set && std::find(sets.begin(), sets.end(), set) == sets.end())
            sets.push_back(std::move(set));
    }
    for (const auto& set : sets)
        set->RefreshViews();
    docs.clear();
}

void WaveDataSet::Changed(int flags)
{
    UpdateAllDocs(flags);
    dataModified_ = true;
}

void WaveDataSet::SetOffsetTime(double milliseconds)
{
    for (WaveChannel& block : blocks_)
        block.SetOffset(SamplesFor(milliseconds, block.GetSampleRate()));
    Changed(3);
}

void WaveDataSet::ShiftOffsetTime(double milliseconds)
{
    for (WaveChannel& block : blocks_)
        block.SetOffset(block.Offset() + SamplesFor(milliseconds, block.GetSampleRate()));
    Changed(3);
}

void WaveDataSet::SetOffset(int32_t samples)
{
    for (WaveChannel& block : blocks_)
        block.SetOffset(samples);
    Changed(3);
}

void WaveDataSet::SetBlockOffset(int i, int32_t samples)
{
    if (i >= 0 && i < static_cast<int>(blocks_.size()))
        blocks_[static_cast<size_t>(i)].SetOffset(samples);
}

void WaveDataSet::ResetOffset()
{
    for (WaveChannel& block : blocks_)
        block.ResetOffset();
    Changed(3);
}

bool WaveDataSet::GetChannelTiming(int channel, int32_t& sampleRate, int64_t& firstSample,
                                   int64_t& lastSample) const
{
    const WaveChannel* block = GetChannelData(channel);
    if (!block)
        return false;
    sampleRate = block->GetSampleRate();
    firstSample = block->HeldFirst();
    lastSample = block->HeldLast();
    return true;
}

void WaveDataSet::SetChannelName(int channel, const std::string& name)
{
    if (blocks_.empty() || channel < 0 || static_cast<uint32_t>(channel) >= blocks_[0].GetChannelCount())
        return;
    blocks_[0].SetChannelName(static_cast<uint32_t>(channel), name);
}

const WaveChannel* WaveDataSet::GetChannelData(int i) const
{
    if (i < 0 || i >= GetChannelCount())
        return nullptr;
    return &blocks_[static_cast<size_t>(i)];
}

const WaveChannelInfo* WaveDataSet::GetChannelInfo(int i) const
{
    if (records_.empty())
        return nullptr;
    if (i < 0 || i >= GetChannelInfoCount())
        i = 0;
    return &records_[static_cast<size_t>(i)];
}

bool WaveDataSet::SetChannelInfo(int i, const WaveChannelInfo& info)
{
    if (i < 0 || i >= GetChannelInfoCount())
        return false;
    records_[static_cast<size_t>(i)] = info;
    Changed(3);
    return true;
}

std::string WaveDataSet::MakeUniqueFileName(const std::string& name) const
{
    // The extension is the last "." of the file's own name, not of a folder.
    const size_t slash = name.rfind('/');
    const size_t dot = name.rfind('.');
    const bool hasExtension = dot != std::string::npos && (slash == std::string::npos || dot > slash + 1);
    const std::string base = hasExtension ? name.substr(0, dot) : name;
    if (!Exists(base + ".zwf"))
        return base + ".zwf";
    for (int k = 0; k < kMaxUniqueNames; ++k) {
        const std::string candidate = base + "-" + std::to_string(k) + ".zwf";
        if (!Exists(candidate))
            return candidate;
    }
    return {};
}

std::string EscapeComment(const std::string& text)
{
    std::string out = text;
    ReplaceAll(out, "\\n", "\\\\n");
    ReplaceAll(out, "\r\n", "\\n");
    return out;
}

std::string UnescapeComment(const std::string& text)
{
    std::string out = text;
    ReplaceAll(out, "\\n", "\r\n");
    ReplaceAll(out, "\\\r\n", "\\n");
    return out;
}

std::string WaveDataSet::GetHeaderText() const { return WaveHeaderText(blocks_); }
