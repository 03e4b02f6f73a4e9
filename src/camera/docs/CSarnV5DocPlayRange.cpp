#include "camera/docs/CSarnV5Doc.h"

#include "camera/docs/SarnV5ChipRules.h"
#include "foundation/StringSplit.h"

#include <cstdio>
#include <cstdlib>

// The camera's play position and the play and save ranges of its blocks:
// one "%d %ld %ld" entry per block of the block list, (0, -1) for a block
// outside the range.

namespace {

constexpr int32_t kSizeTableParam = 4003;

} // namespace

// Writes the position unless the camera holds it (3001); the document
// follows once the camera took it.
bool CSarnV5Doc::MoveToPosition(const BlockFrame& position)
{
    if (!IsConnected())
        return false;
    std::string text;
    // A text of another shape is still read.
    GetCurrentFrameText(text);
    if (text.empty())
        return false;
    int block = 0;
    long frame = 0;
    std::sscanf(text.c_str(), "%d,%ld", &block, &frame);
    if (block == position.block && frame == position.frame)
        return true;
    const int written = SetCameraCurrentFrame(position);
    if (written != 0)
        SetPosition(position);
    return written != 0;
}

// The save range of a camera with several chips: per chip (3521 or
// 3012) unless the camera keeps chip ranges (1573), which then take the
// whole list.
bool CSarnV5Doc::ApplySaveRange(const BlockFrame& start, const BlockFrame& end)
{
    if (IsPlayDataUnavailable() || !IsMultiChip())
        return false;
    const bool wasSetting = settingRange_;
    SetSettingRange(true);
    const bool result = ranges_.WriteChipSaveRange(start, end, sarnv5chips::SelectedChip(chipSel_, GetTitle()));
    SetSettingRange(wasSetting);
    return result;
}

// A size-table record (4003) of at least five words with a as its
// second and b as its fourth word.
bool CSarnV5Doc::FindParam4003Record(const std::string& a, const std::string& b)
{
    const std::string text = IsConnected() ? GetParamText(kSizeTableParam) : std::string();
    std::vector<std::string> records;
    SplitString(text, ',', records);
    for (const std::string& record : records) {
        std::vector<std::string> words;
        SplitString(record, ' ', words);
        if (words.size() >= 5 && words[1] == a && words[3] == b)
            return true;
    }
    return false;
}
