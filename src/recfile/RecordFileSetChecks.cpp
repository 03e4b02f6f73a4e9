// Whether the parts of a set form one recording.

#include "recfile/RecordFileSet.h"

#include "foundation/FileSearch.h"
#include "recfile/FileNameAna.h"
#include "recfile/SplitPartListing.h"
#include "recfile/TvrsConverter.h"

#include <algorithm>
#include <cctype>

namespace {

void List(std::vector<std::string>& list, const std::string& path)
{
    if (std::find(list.begin(), list.end(), path) == list.end())
        list.push_back(path);
}

std::string LowerStem(const std::string& path)
{
    std::string stem = FileNameAna(path).stem;
    std::transform(stem.begin(), stem.end(), stem.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return stem;
}

bool IsUsed(const SbiBlock& b)
{
    return b.first != 0 || b.last != -1;
}

} // namespace

int RecordFileSet::CheckSplitSet(std::string& text)
{
    std::vector<std::string> list;
    int code = kSplitOk;
    if (mode_ == kSplitOverLimit && files_.size() == 1) {
        List(list, files_.front().path);
        code = kSplitOverLimit;
    } else if (!CheckPartNames(list)) {
        code = kSplitNames;
    } else if (mode_ != 0) {
        code = mode_;
    } else if (!CheckPartsExist(list)) {
        code = kSplitMissingPart;
    } else if (!CheckFrameContinuity(list)) {
        code = kSplitDiscontinuous;
    } else if (!CheckSameRecording(list)) {
        code = kSplitOtherRecording;
    }
    text.clear();
    for (const std::string& name : list)
        text += name + "\r\n";
    return code;
}

bool RecordFileSet::CheckPartNames(std::vector<std::string>& list) const
{
    bool ok = true;
    for (size_t i = 1; i < files_.size(); ++i) {
        for (const TvrsFileData& other : files_) {
            if (LowerStem(files_[i].path) != LowerStem(other.path)) {
                List(list, files_[i].path);
                ok = false;
            }
        }
    }
    return ok;
}

bool RecordFileSet::CheckPartsExist(std::vector<std::string>& list) const
{
    if (files_.empty())
        return false;
    if (files_.size() == 1) {
        if (FileExists(files_.front().path))
            return true;
        List(list, files_.front().path);
        return false;
    }
    const FileNameAna first(files_.front().path);
    const SplitPartListing folder(first.folder);
    bool ok = true;
    for (size_t i = 0; i < files_.size(); ++i) {
        const std::string name = first.MakePartName(static_cast<int>(i));
        if (name.empty() || !folder.Contains(name)) {
            List(list, name);
            ok = false;
        }
    }
    return ok;
}

bool RecordFileSet::CheckFrameContinuity(std::vector<std::string>& list) const
{
    bool ok = true;
    for (size_t i = 0; i < files_.size(); ++i) {
        for (size_t j = i + 1; j < files_.size(); ++j) {
            const SBILIST mine = files_[i].ownBlocks;
            const SBILIST theirs = files_[j].ownBlocks;
            // Part j repeats a frame that part i holds.
            bool overlap = false;
            for (int k = 0; k < mine.GetBlockCount() && !overlap; ++k) {
                SbiBlock b;
                int32_t index = 0;
                const int16_t block = static_cast<int16_t>(k);
                overlap = theirs.FindBlock(block, b) && b.IsValid() &&
                          (mine.BlockFrameToIndex(block, b.first, index) || mine.BlockFrameToIndex(block, b.last, index));
            }
            if (overlap) {
                List(list, files_[j].path);
                ok = false;
                continue;
            }
            if (j != i + 1)
                continue;
            // Part j starts right after part i ends: the next frame of the same
            // block, or the first frame of the next block.
            SbiBlock lastOfMine, firstOfTheirs;
            bool haveLast = false, haveFirst = false;
            for (int k = mine.GetBlockCount() - 1; k >= 0 && !haveLast; --k)
                haveLast = mine.FindBlock(static_cast<int16_t>(k), lastOfMine) && IsUsed(lastOfMine);
            for (int k = 0; k < theirs.GetBlockCount() && !haveFirst; ++k)
                haveFirst = theirs.FindBlock(static_cast<int16_t>(k), firstOfTheirs) && IsUsed(firstOfTheirs);
            bool continuous = false;
            if (haveLast && haveFirst) {
                const int16_t a = lastOfMine.number, c = firstOfTheirs.number;
                const int32_t b = lastOfMine.last, d = firstOfTheirs.first;
                SbiBlock next;
                continuous = (c == a && d == b + 1) ||
                             (c == a + 1 && files_[j].recordingBlocks.FindBlock(c, next) && next.first == d);
            }
            if (!continuous) {
                List(list, files_[j].path);
                ok = false;
            }
        }
    }
    return ok;
}

bool RecordFileSet::CheckSameRecording(std::vector<std::string>& list) const
{
    bool ok = true;
    for (size_t i = 0; i < files_.size(); ++i) {
        for (size_t j = i + 1; j < files_.size(); ++j) {
            CTvrsConverter* a = files_[i].converter.get();
            CTvrsConverter* b = files_[j].converter.get();
            const bool same = a && b && a->GetCameraTypeText() == b->GetCameraTypeText() &&
                              a->GetValue27() == b->GetValue27() && a->GetText117() == b->GetText117() &&
                              a->GetImageSize() == b->GetImageSize() && a->GetValue153() == b->GetValue153() &&
                              a->GetValue167() == b->GetValue167();
            if (!same) {
                List(list, files_[j].path);
                ok = false;
            }
        }
    }
    return ok;
}
