#include "app/TestFolders.h"

#include "filedocs/SequenceFiles.h"
#include "foundation/FileKinds.h"
#include "foundation/FileSearch.h"
#include "foundation/NumberColour.h"
#include "foundation/PathHelpers.h"
#include "platform/win/FindFile.h"
#include "recfile/SplitPartListing.h"

#include <iterator>

const std::vector<int>& GetSupportedFileKinds()
{
    static const std::vector<int> kinds = {kFileKindRecordedData, kFileKindAvi, kFileKindWmv,
                                           kFileKindBmp,          kFileKindJpeg, kFileKindTiff};
    return kinds;
}

std::string SupportedFilePatterns(const std::string& separator)
{
    std::string patterns;
    for (int kind : GetSupportedFileKinds())
        patterns += (patterns.empty() ? "*" : separator + "*") + GetFileKindExt(kind);
    return patterns;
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

namespace {

// Which of `kinds` the name matches as the folder searches used to ask
// ("*.avi", any letter case): its index, or -1.
template <size_t N>
int KindIndexOf(const std::string& name, const int (&kinds)[N])
{
    for (size_t i = 0; i < N; ++i)
        if (win::MatchesPattern(name, "*" + GetFileKindExt(kinds[i])))
            return static_cast<int>(i);
    return -1;
}

} // namespace

int CollectTestFiles(const std::string& folder, std::vector<std::string>& out, const TestScanProgress& going)
{
    if (!IsExistingFolder(folder))
        return 0;
    static constexpr int kMovieKinds[] = {kFileKindAvi, kFileKindWmv, kFileKindRecordedData};
    static constexpr int kPictureKinds[] = {kFileKindTiff, kFileKindBmp, kFileKindJpeg};
    // One listing (sorted by name) split by kind; the subfolders in the same order.
    std::vector<std::string> movies[std::size(kMovieKinds)];
    std::vector<std::string> subfolders;
    for (const win::FoundFile& entry : win::FindFiles(folder, "*")) {
        if (entry.isDirectory) {
            subfolders.push_back(CombinePath(folder, entry.name));
        } else if (const int kind = KindIndexOf(entry.name, kMovieKinds); kind >= 0) {
            movies[kind].push_back(CombinePath(folder, entry.name));
        }
    }
    std::vector<std::string> found;
    for (size_t k = 0; k < std::size(kMovieKinds); ++k) {
        const bool recorded = kMovieKinds[k] == kFileKindRecordedData;
        // The parts of every recording are matched against this one listing:
        // a folder is never listed again per file or per part name.
        std::vector<std::string> names;
        if (recorded) {
            for (const std::string& file : movies[k]) {
                if (const std::string name = GetPathFileName(file); !name.starts_with('.'))
                    names.push_back(name);
            }
        }
        const SplitPartListing recordings(names);
        for (std::string& file : movies[k]) {
            // The recording's first file opens all its parts.
            if (recorded && recordings.IsLaterPart(file))
                continue;
            found.push_back(std::move(file));
        }
    }
    for (size_t done = 0; done < subfolders.size(); ++done) {
        if (going && !going(done, subfolders.size()))
            return -1;
        // The first picture of the first kind the subfolder holds, from one listing.
        std::string first[std::size(kPictureKinds)];
        for (const win::FoundFile& entry : win::FindFiles(subfolders[done], "*")) {
            const int kind = entry.isDirectory ? -1 : KindIndexOf(entry.name, kPictureKinds);
            if (kind >= 0 && first[kind].empty())
                first[kind] = CombinePath(subfolders[done], entry.name);
        }
        for (const std::string& picture : first) {
            if (!picture.empty()) {
                found.push_back(picture);
                break;
            }
        }
    }
    out.insert(out.end(), std::make_move_iterator(found.begin()), std::make_move_iterator(found.end()));
    return static_cast<int>(found.size());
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
