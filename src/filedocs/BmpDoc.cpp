#include "filedocs/BmpDoc.h"

#include "docview/DocPathNames.h"
#include "filedocs/FileDocSettings.h"
#include "filedocs/ImageFileReaders.h"
#include "filedocs/InfoText.h"
#include "foundation/FileSearch.h"
#include "platform/win/DebugOutput.h"
#include "platform/win/StringTable.h"
#include "strings/StringIds.h"

#include <fcntl.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>

CBmpDoc::CBmpDoc() { extension = "bmp"; }

CBmpDoc::~CBmpDoc()
{
    FreeBitmap();
    if (firstFileHandle >= 0)
        ::close(firstFileHandle);
}

std::shared_ptr<const Bitmap> CBmpDoc::ReadFrameFile(const std::string& path, uint32_t& error)
{
    return ReadBmpImage(path, error);
}

std::shared_ptr<const Bitmap> CJpegDoc::ReadFrameFile(const std::string& path, uint32_t& error)
{
    return ReadJpegImage(path, error);
}

std::shared_ptr<const Bitmap> CTiffDoc::ReadFrameFile(const std::string& path, uint32_t& error)
{
    return ReadTiffImage(path, error);
}

bool CBmpDoc::OnOpenDocument(const std::string& pathIn)
{
    std::string path = pathIn;
    if (path.find('/') == std::string::npos)
        path = std::filesystem::current_path().string() + "/" + path;
    SetPathParts(path, true);
    std::string number;
    SplitNameNumber(fileTitle, displayName, number, false);

    uint32_t error = 0;
    if (!ReadFrameFile(path, error)) {
        if (error != 0)
            ShowOpenError(error, path);
        return false;
    }
    LoadInfoText();
    std::vector<std::string> names;
    if (EnumSequenceFiles(drive + folder + fileTitle, dotExtension, names) < 0 || names.empty())
        return false;
    int32_t first = 0;
    BuildFrameMap(drive + folder, names, frameMap, first);
    SetFirstFileNumber(first);
    if (!frameMap.empty())
        firstFileHandle = ::open(frameMap.begin()->second.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (FramePorts().window == nullptr)
        return false;
    opened = 1;
    ApplyInfoText();
    SetPositionsFromBlocks();
    SetCurFrame(GetFirstFrame());
    return CFileCtrlDoc::OnOpenDocument(path);
}

bool CBmpDoc::LoadInfoText()
{
    std::vector<std::string> lines;
    if (!ReadInfoTextLines(GetInfoTextPath(), lines)) {
        infoText = win::LoadStringText(IDS_NO_INFORMATION);
        return true;
    }
    infoText.clear();
    for (const std::string& line : lines)
        infoText += line + "\n";
    infoLines = lines;
    return true;
}

std::string CBmpDoc::GetInfoText() const
{
    return infoLineText.empty() ? win::LoadStringText(IDS_NO_INFORMATION) : infoLineText;
}

std::string CBmpDoc::GetFileTitle() const
{
    std::string title = displayName;
    if (!title.empty() && title.back() == '_')
        title.pop_back();
    return title;
}

void CBmpDoc::BuildSingleBlockListShifted(int32_t offset)
{
    SBILIST list;
    if (!frameMap.empty())
        list.SetSingleBlock(frameMap.begin()->first - offset, frameMap.rbegin()->first - offset, std::string(), 1);
    SetBlockList(list);
    blockListCopy = SBILIST();
}

SBILIST* CBmpDoc::GetBlockListPtr()
{
    if (!blockListCopy.IsValid()) {
        blockListCopy = SBILIST();
        blockListCopy.count = blockList.count;
        blockList.CopyValidBlocks(blockListCopy);
    }
    return &blockListCopy;
}

std::shared_ptr<const Bitmap> CBmpDoc::DecodeFrame(const BlockFrame& position, uint32_t& error)
{
    int32_t index = 0;
    if (!FileFrameIndex(position, 0, index))
        return nullptr;
    return ReadFrame(index, error);
}

std::shared_ptr<const Bitmap> CBmpDoc::ReadFrame(int32_t frame, uint32_t& error)
{
    const auto found = frameMap.find(frame);
    if (found == frameMap.end())
        return nullptr; // a gap in the numbering
    try {
        return ReadFrameFile(found->second, error);
    } catch (const std::exception&) {
        win::OutputDebugString("Error CBmpDoc::ReadFrame\n");
        return nullptr;
    }
}

int CBmpDoc::GetDocumentFiles(std::vector<std::string>& out) const
{
    out.clear();
    for (const auto& entry : frameMap)
        out.push_back(entry.second);
    const std::string sidecar = GetInfoTextPath();
    if (FileExists(sidecar))
        out.push_back(sidecar);
    return IsOpened();
}

void CBmpDoc::GetRelatedFileNames(const std::string& ext, std::vector<std::string>& list) const
{
    std::string folderPath;
    GetPathFolderNoSlash(filePath, folderPath);
    if (folderPath.empty())
        throw std::invalid_argument("an image sequence without a folder has no output names");
    BuildOutputFileName(false, folderPath, ext, list);
}

std::string CBmpDoc::GetSourceFilePath() const
{
    return frameMap.empty() ? std::string() : frameMap.begin()->second;
}

bool CBmpDoc::CheckConvertSource(uint32_t& messageId) const
{
    const std::shared_ptr<const Bitmap> source = GetSourceBitmap();
    if (!source || source->bitCount() < 24) {
        messageId = IDS_NOT_BMP24;
        return false;
    }
    if (source->width() % 4 != 0 || source->height() % 4 != 0) {
        messageId = IDS_NOT_MULTIPLE_OF_FOUR;
        return false;
    }
    return true;
}

bool CBmpDoc::CheckConvertSetting(uint32_t& messageId) const
{
    const int type = FileDocSettings().GetDefaultConversionType();
    if (type == 1 || type == 11)
        return true;
    messageId = IDS_CONV_TYPE_UNSUPPORTED;
    return false;
}
