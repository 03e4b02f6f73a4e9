#include "camera/docs/CDevCtlDoc.h"

#include "camparam/CameraTypeTables.h"
#include "foundation/FileSearch.h"
#include "platform/win/DebugOutput.h"
#include "platform/win/Format.h"

#include <algorithm>
#include <cctype>
#include <cstdio>

// Where a camera's recording is saved: the save path, the names of
// downloads and one-shot images, and the start of one save.

namespace {

constexpr int32_t kRecordedDataType = 5;

// folder + "/" + name, with one "/" between them however folder ends.
std::string InFolder(const std::string& folder, const std::string& name)
{
    if (folder.empty() || folder.back() == '/')
        return folder + name;
    return folder + "/" + name;
}

// The nickname, and "-" and the title when there is one.
std::string CameraKey(CDevCtlDoc& doc)
{
    const std::string& title = doc.GetTitle();
    return title.empty() ? doc.GetNickname() : doc.GetNickname() + "-" + title;
}

std::string WithoutTvr(std::string base)
{
    for (size_t at = base.find(".tvr"); at != std::string::npos; at = base.find(".tvr", at))
        base.erase(at, 4);
    return base;
}

// "%dx%d"; 0 for a side that does not read.
void ReadSize(const std::string& text, int& width, int& height)
{
    width = 0;
    height = 0;
    std::sscanf(text.c_str(), "%dx%d", &width, &height);
}

} // namespace

SaveFileTypeInfo GetSaveFileTypeInfo(int32_t type)
{
    switch (type) {
    case 0: return {".bmp", 0, 3};
    case 1: return {".bmp", 1, 6};
    case 2: return {".tif", 2, 2};
    case 3: return {".tif", 3, 7};
    case 4: return {".jpg", 4, 4};
    default: return {"", -1, 5};
    }
}

void CDevCtlDoc::SetSaveFilePath(const std::string& path)
{
    const size_t slash = path.rfind('/');
    saveFolder_ = slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
    saveName_ = slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string CDevCtlDoc::GetSaveFilePath() const
{
    return InFolder(saveFolder_, saveName_);
}

void CDevCtlDoc::GetSaveFolderAndName(std::string& folder, std::string& name)
{
    folder = saveFolder_;
    name = saveName_;
}

std::string CDevCtlDoc::GetSaveFolderForScene()
{
    const std::optional<DownloadScene> scene = host_->FindDownloadScene(*this, GetCurrentSegment());
    if (!scene)
        return {};
    const std::string& folder = scene->outputFolder;
    return folder.empty() || folder.back() == '/' ? folder : folder + "/";
}

void CDevCtlDoc::MakeSplitName(const std::string& prefix, const std::string& folder, const std::string& base,
                               std::string& name, std::string& path)
{
    name = win::FormatString("%s_%s.tvr", prefix.c_str(), base.c_str());
    path = InFolder(folder, name);
}

void CDevCtlDoc::MakeSaveFileName(const std::string& prefix, const std::string& folder, const std::string& base,
                                  std::string& name, std::string& path)
{
    const int32_t mode = host_->DefaultConvType();
    if (mode == kRecordedDataType) {
        MakeSplitName(prefix, folder, base, name, path);
        return;
    }
    const bool avi = mode == 1 || mode == 11;
    name = win::FormatString("%s_%s%s", prefix.c_str(), WithoutTvr(base).c_str(), avi ? ".avi" : "");
    path = InFolder(folder, name);
    // Image sequences go into a folder named after the save.
    if (!avi)
        path = InFolder(path, name);
}

std::string CDevCtlDoc::GetSaveBaseName(const std::string& base)
{
    if (GetSaveFileTypeInfo(host_->OneShotImageType()).kindCode == 5)
        return MakeTempTvrsName(base);
    return AppendCameraSuffix(base);
}

std::string CDevCtlDoc::AppendCameraSuffix(const std::string& base) { return base + CameraKey(*this); }

std::string CDevCtlDoc::MakeNumberedImageName(const std::string& folder, const std::string& extension)
{
    const std::string key = CameraKey(*this);
    std::vector<std::string> names;
    EnumFiles(folder + key + "_*" + extension, names);
    int64_t next = 0;
    for (const std::string& file : names) {
        if (file.size() < 4)
            continue;
        const std::string stem = file.substr(0, file.size() - 4);
        const auto digits = std::find_if(stem.rbegin(), stem.rend(),
                                         [](unsigned char c) { return !std::isdigit(c); });
        const size_t count = static_cast<size_t>(digits - stem.rbegin());
        // A name that does not end in a number after the key is not one of ours.
        if (count == 0 || count > 18 || stem.substr(0, stem.size() - count) != key + "_")
            continue;
        next = std::max<int64_t>(next, std::stoll(stem.substr(stem.size() - count)) + 1);
    }
    return win::FormatString("%s%s_%08lld%s", folder.c_str(), key.c_str(), static_cast<long long>(next),
                             extension.c_str());
}

void CDevCtlDoc::PrepareOneShotSave(const std::string& baseFolder, int32_t type, int32_t flag)
{
    const SaveFileTypeInfo info = GetSaveFileTypeInfo(type);
    oneShot_.Value9 = 0;
    oneShot_.Value10 = info.formatCode;
    oneShot_.Value11 = static_cast<uint16_t>(flag);
    oneShot_.Value12 = GetRotationAngle();
    oneShot_.Value13 = IsReversedTopBottom() ? 1 : 0;
    oneShot_.Value14 = IsReversedLeftRight() ? 1 : 0;
    oneShot_.Text7 = GetSaveBaseName(baseFolder);
    oneShot_.Text8 = MakeNumberedImageName(baseFolder, info.extension);
    oneShot_.Owner = this;
}

int CDevCtlDoc::SaveStart()
{
    host_->WatchDiskOf(GetSaveFolderForScene());
    const std::optional<DownloadScene> scene = host_->FindDownloadScene(*this, GetCurrentSegment());
    const int32_t type = scene ? scene->outputType : kRecordedDataType;
    saving_.formatCode = OutputTypeToSaveFormat(type);

    if (type == kRecordedDataType) {
        // The camera writes its own format.
        win::OutputDebugString(win::FormatString("%s() [%s:%s:%s:%s] Time[%lu]\n", "CDevCtlDoc::SaveStart",
                                                 GetDevType().c_str(), GetCameraHead().c_str(), GetTitle().c_str(),
                                                 std::to_string(GetPlaySegment()).c_str(),
                                                 static_cast<unsigned long>(GetWaitContext().now())));
        return SendTextCommand(node_, 0, GetSaveFilePath());
    }

    // Converted during the transfer: one 24-bit frame with rows padded to 4.
    int width = 0;
    int height = 0;
    ReadSize(GetPlayFrameSizeStr(), width, height);
    int secondWidth = 0;
    int secondHeight = 0;
    ReadSize(GetPlayParam3506Text(), secondWidth, secondHeight);
    if (IsTableModelOver9999())
        height = std::min(height, secondHeight);
    const int64_t row = (static_cast<int64_t>(width) * 3 + 3) / 4 * 4;
    saving_.frameBytes = row * height;
    ApplyDisplayRecord(fcParams_);
    return FCSaveStart();
}
