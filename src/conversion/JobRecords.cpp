#include "conversion/JobRecords.h"

#include "conversion/ConversionStringIds.h"
#include "conversion/OutputTypes.h"
#include "foundation/SplitPath.h"
#include "platform/win/Format.h"
#include "platform/win/StringTable.h"

#include <cmath>
#include <mutex>

namespace conversion {
namespace {

std::mutex statusMutex;
std::vector<std::string> statusTexts;

} // namespace

std::string FCTypeParam::GetFileExt() const
{
    return FileExtOfType(type);
}

void BuildStatusTexts()
{
    const std::lock_guard lock(statusMutex);
    statusTexts.clear();
    for (win::UINT id : {IDS_STATUS_NOT_CONVERTING, IDS_STATUS_CONVERTING, IDS_STATUS_FINISHED, IDS_STATUS_FAILED,
                         IDS_STATUS_STOPPED, IDS_STATUS_BAD_RANGE})
        statusTexts.push_back(win::LoadStringText(id));
}

int32_t MsecToFrames(double ms, int32_t rate)
{
    if (rate == 0)
        return 0;
    const double frames = ms * rate / 1000.0;
    return static_cast<int32_t>(frames < 0 ? frames - 0.5 : frames + 0.5);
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
    const std::lock_guard lock(statusMutex);
    if (statusTexts.empty()) {
        for (win::UINT id : {IDS_STATUS_NOT_CONVERTING, IDS_STATUS_CONVERTING, IDS_STATUS_FINISHED,
                             IDS_STATUS_FAILED, IDS_STATUS_STOPPED, IDS_STATUS_BAD_RANGE})
            statusTexts.push_back(win::LoadStringText(id));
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

} // namespace conversion
