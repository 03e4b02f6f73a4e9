#include "conversion/JobRecords.h"

#include "common/Truncate.h"
#include "conversion/OutputTypes.h"
#include "foundation/SplitPath.h"
#include "platform/win/Format.h"
#include "platform/win/StringTable.h"
#include "strings/StringIds.h"

#include <climits>
#include <cmath>
#include <filesystem>
#include <mutex>

namespace conversion {
namespace {

std::mutex statusMutex;
std::vector<std::string> statusTexts;
win::WORD statusLanguage = 0; // the string language statusTexts were built in

} // namespace

std::string FCTypeParam::GetFileExt() const
{
    return FileExtOfType(type);
}

void BuildStatusTexts()
{
    const std::lock_guard lock(statusMutex);
    statusTexts.clear();
    statusLanguage = win::GetStringLanguage();
    for (win::UINT id : {IDS_STATUS_NOT_CONVERTING, IDS_STATUS_CONVERTING, IDS_STATUS_FINISHED, IDS_STATUS_FAILED,
                         IDS_STATUS_STOPPED, IDS_STATUS_BAD_RANGE})
        statusTexts.push_back(win::LoadStringText(id));
}

int32_t MsecToFrames(double ms, int32_t rate)
{
    if (rate == 0)
        return 0;
    const double frames = ms * rate / 1000.0;
    return TruncTo<int32_t>(frames < 0 ? frames - 0.5 : frames + 0.5);
}

void FCParam::SetSrcFile(const std::string& path)
{
    srcPath = path;
    std::string drive, folder, name, ext;
    SplitPath(path, drive, folder, name, ext);
    if (!name.empty())
        srcName = name;
}

void FCParam::SetDstFolder(const std::string& folder)
{
    dstFolder = folder;
    if (!dstFolder.empty() && dstFolder.back() == '/')
        dstFolder.pop_back();
    const auto slash = dstFolder.rfind('/');
    dstFolderName = slash == std::string::npos ? dstFolder : dstFolder.substr(slash + 1);
}

bool FCParam::IsImageSequence() const
{
    return IsImageSequenceType(typeParam.type);
}

std::string FCParam::GetStatusText() const
{
    std::unique_lock lock(statusMutex);
    if (statusTexts.empty() || statusLanguage != win::GetStringLanguage()) {
        lock.unlock();
        BuildStatusTexts();
        lock.lock();
    }
    if (status < 0 || static_cast<size_t>(status) >= statusTexts.size())
        return {};
    return statusTexts[static_cast<size_t>(status)];
}

std::string FCParam::GetDstPath() const
{
    std::string path = dstFolder;
    if (path.empty() || path.back() != '/')
        path += '/';
    return path + dstName;
}

std::string FCParam::GetFramePath(int32_t n) const
{
    if (!IsImageSequence())
        return GetDstPath();
    return GetDstPath() + "/"
        + win::FormatString(win::LoadStringText(IDS_FRAME_FILE_NAME).c_str(), dstName.c_str(), static_cast<long>(n),
                            GetFileExt().c_str());
}

int64_t FCParam::GetFrameCount() const
{
    const int32_t r = recRate;
    int32_t p = typeParam.type == kTypeRecorded ? 0 : typeParam.convPps;
    if (p == 0 || r < p)
        p = r;
    const bool every = p == r;
    const double x = every || r == 0 ? 1.0 : static_cast<double>(p) / r;
    int64_t total = 0;
    for (int i = 0; i < blocks.GetSegmentCount(); ++i) {
        int32_t begin = 0, end = 0;
        if (!blocks.GetFramesInTimeRange(r, blocks.GetBlock(i).number, rangeBegin, rangeEnd, begin, end))
            continue;
        total += every ? end - begin + 1
                       : static_cast<int64_t>(std::trunc(end * x)) - static_cast<int64_t>(std::trunc(begin * x)) + 1;
    }
    return total;
}

double FCParam::FrameToTime(int32_t frame) const
{
    if (blocks.IsValid() && blocks.IsBurstMode())
        return blocks.FrameToTime(recRate, 0, frame);
    return FrameToTimePrecise(recRate, frame);
}

int32_t FCParam::TimeToFrame(double time) const
{
    if (blocks.IsValid())
        return blocks.TimeToFrame(recRate, time);
    return MsecToFrames(time * 1000.0, recRate);
}

void FCParam::SetFirstFrame(int32_t frame)
{
    firstFrame = frame;
    firstTime = FrameToTime(frame);
}

void FCParam::SetLastFrame(int32_t frame)
{
    lastFrame = frame;
    lastTime = FrameToTime(frame);
}

void FCParam::SetBeginFrame(int32_t frame)
{
    beginFrame = frame;
    beginTime = frame == INT_MIN ? kNoBeginTime : FrameToTime(frame);
}

void FCParam::SetEndFrame(int32_t frame)
{
    endFrame = frame;
    endTime = frame == INT_MAX ? kNoEndTime : FrameToTime(frame);
}

void FCParam::SetBeginTime(double time, int32_t state)
{
    beginTime = time;
    beginState = state;
    beginFrame = time == kNoBeginTime ? INT_MIN : TimeToFrame(time);
}

void FCParam::SetEndTime(double time, int32_t state)
{
    endTime = time;
    endState = state;
    endFrame = time == kNoEndTime ? INT_MAX : TimeToFrame(time);
}

std::string FCParam::MakeDstName() const
{
    const std::string ext = GetFileExt();
    std::string drive, folder, name, typedExt;
    SplitPath(dstFolder + "/" + dstName, drive, folder, name, typedExt);
    const std::string base = drive + folder + name;
    if (!IsImageSequence()) {
        std::error_code ec;
        if (!dstName.empty() && !std::filesystem::exists(base + "." + ext, ec))
            return name + "." + ext;
        return MakeDefaultOutputName(srcName, dstFolder, ext);
    }
    const std::string sequence = typedExt.empty() ? dstName : name;
    std::error_code ec;
    if (!sequence.empty() && !std::filesystem::is_directory(drive + folder + sequence, ec))
        return sequence;
    return MakeDefaultOutputName(srcName, dstFolder, ext);
}

std::string MakeDefaultOutputName(const std::string& srcName, const std::string& folder, const std::string& ext)
{
    const int32_t type = ExtToOutputType(ext);
    const bool container = type == kTypeAvi || type == kTypeRecorded;
    const std::string suffix = container ? "." + ext : std::string();
    auto taken = [&](const std::string& candidate) {
        std::error_code ec;
        return std::filesystem::exists(std::filesystem::path(folder) / (candidate + suffix), ec);
    };
    if (!taken(srcName))
        return srcName + suffix;
    int32_t highest = 0;
    std::error_code ec;
    const std::string prefix = srcName + "-N";
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
        const std::string file = entry.path().filename().string();
        if (file.size() <= prefix.size() + suffix.size() || file.compare(0, prefix.size(), prefix) != 0
            || file.compare(file.size() - suffix.size(), suffix.size(), suffix) != 0)
            continue;
        const std::string digits = file.substr(prefix.size(), file.size() - prefix.size() - suffix.size());
        if (digits.find_first_not_of("0123456789") == std::string::npos && digits.size() <= 9)
            highest = std::max(highest, static_cast<int32_t>(std::stol(digits)));
    }
    return win::FormatString("%s-N%03d", srcName.c_str(), highest + 1) + suffix;
}

} // namespace conversion
