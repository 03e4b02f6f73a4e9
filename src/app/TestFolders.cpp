#include "app/TestFolders.h"

#include "filedocs/SequenceFiles.h"
#include "foundation/FileKinds.h"
#include "foundation/FileSearch.h"
#include "foundation/NumberColour.h"
#include "foundation/PathHelpers.h"
#include "recfile/SplitPartListing.h"

const std::vector<int>& GetSupportedFileKinds()
{
    static const std::vector<int> kinds = {kFileKindRecordedData, kFileKindAvi, kFileKindWmv,
                                           kFileKindBmp,          kFileKindJpeg, kFileKindTiff};
    return kinds;
}

bool IsSupportedFileKind(const std::string& path)
{
    for (int kind : GetSupportedFileKinds())
        if (HasFileKindExt(path, kind))
            return true;
    return false;
}

bool IsImageSequenceFile(const std::string& path)
{
    return IsTiffFile(path) || IsBmpFile(path) || IsJpegFile(path);
}

std::string GetTestNameFromPath(const std::string& path)
{
    std::string folder = GetPathFolder(path);
    if (IsImageSequenceFile(path))
        folder = GetPathFolder(folder);
    const std::string name = GetPathFileName(folder);
    return name.empty() ? folder : name;
}

std::string GetRecordingName(const std::string& path)
{
    return IsImageSequenceFile(path) ? GetPathFileName(GetPathFolder(path)) : GetPathTitle(path);
}

std::string GetEntryTitle(const std::string& path)
{
    return GetRecordingName(path) + " [" + GetTestNameFromPath(path) + "]";
}

std::string GetSearchKey(const std::string& path)
{
    if (IsRecordedDataFile(path) || IsAviFile(path) || IsWmvFile(path))
        return path;
    if (!IsImageSequenceFile(path))
        return {};
    std::string leading;
    std::string number;
    SplitNameNumber(GetPathTitle(path), leading, number, false);
    return GetPathFolder(path) + "/" + leading;
}

win::COLORREF GetTestColor(const std::string& testName)
{
    unsigned sum = 0;
    for (char c : testName)
        sum += static_cast<unsigned>(static_cast<int>(static_cast<signed char>(c)));
    return NumberToColour(sum);
}

int CollectTestFiles(const std::string& folder, std::vector<std::string>& out)
{
    if (!IsExistingFolder(folder))
        return 0;
    int count = 0;
    for (int kind : {kFileKindAvi, kFileKindWmv, kFileKindRecordedData}) {
        std::vector<std::string> files;
        FindFilesInFolder(folder, "*" + GetFileKindExt(kind), files);
        // The parts of every recording are matched against this one listing:
        // a folder is never listed again per file or per part name.
        std::vector<std::string> names;
        if (kind == kFileKindRecordedData) {
            for (const std::string& file : files) {
                if (const std::string name = GetPathFileName(file); !name.starts_with('.'))
                    names.push_back(name);
            }
        }
        const SplitPartListing recordings(names);
        for (std::string& file : files) {
            // The recording's first file opens all its parts.
            if (kind == kFileKindRecordedData && recordings.IsLaterPart(file))
                continue;
            out.push_back(std::move(file));
            ++count;
        }
    }
    std::vector<std::string> subfolders;
    FindFoldersInFolder(folder, "*", subfolders);
    for (const std::string& sub : subfolders) {
        for (int kind : {kFileKindTiff, kFileKindBmp, kFileKindJpeg}) {
            std::vector<std::string> images;
            if (FindFilesInFolder(sub, "*" + GetFileKindExt(kind), images) > 0) {
                out.push_back(images.front());
                ++count;
                break;
            }
        }
    }
    return count;
}

bool HasTestInfoSection(const std::string& iniPath)
{
    return IniHasSection(iniPath, "TestInformation") || IniHasSection(iniPath, "TestInfomation");
}

int CollectTestInfoFiles(const std::string& folder, std::vector<std::string>& out)
{
    if (!IsExistingFolder(folder))
        return 0;
    std::vector<std::string> inis;
    FindFilesInFolder(folder, "*.ini", inis);
    int count = 0;
    for (const std::string& ini : inis) {
        if (HasTestInfoSection(ini)) {
            out.push_back(ini);
            ++count;
        }
    }
    return count;
}

int CollectWaveFiles(const std::string& folder, std::vector<std::string>& out)
{
    if (!IsExistingFolder(folder))
        return 0;
    return FindFilesInFolder(folder, "*.csv", out) + FindFilesInFolder(folder, "*.zwf", out);
}
