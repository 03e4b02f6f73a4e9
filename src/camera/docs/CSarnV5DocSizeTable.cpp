#include "camera/docs/CSarnV5Doc.h"

#include "platform/win/Format.h"
#include "recfile/SbiList.h"

#include <algorithm>
#include <cstdlib>

// The camera's size table (4003): entries "index rate rateText size ..."
// separated by ','; entry 0 is the custom one. A table is made for one use
// from the camera's text and dropped after it.

namespace {

constexpr int32_t kSizeIndexParam = 2002;

// The entries of the table text; runs of separators make no empty entry.
std::vector<std::string> TableEntries(const std::string& text)
{
    std::vector<std::string> pieces;
    SplitString(text, ',', pieces);
    pieces.erase(std::remove(pieces.begin(), pieces.end(), std::string()), pieces.end());
    return pieces;
}

std::vector<std::string> Words(const std::string& entry)
{
    std::vector<std::string> words;
    SplitString(entry, ' ', words);
    return words;
}

bool IsCustom(const std::string& text)
{
    return text.find('*') != std::string::npos;
}

// Table entries first, custom ones after, each group in its order.
void CustomEntriesLast(std::vector<std::string>& list)
{
    std::stable_partition(list.begin(), list.end(), [](const std::string& entry) { return !IsCustom(entry); });
}

} // namespace

bool CSarnV5Doc::FillSizeTableManager(CIFSZDataManeger& manager, bool skipFirst, bool skipSecond)
{
    const std::vector<std::string> entries = TableEntries(GetSizeTableText());
    for (size_t i = skipFirst ? 1 : 0; i < entries.size(); ++i) {
        if (i == 1 && skipSecond)
            continue;
        const CIFSZData entry(entries[i]);
        // An entry that does not read is no combination.
        if (entry.IsParsed())
            manager.Add(entry, false);
    }
    return !entries.empty();
}

std::unique_ptr<CIFSZDataManeger> CSarnV5Doc::FilledSizeTable(std::unique_ptr<CIFSZDataManeger> manager,
                                                              bool skipFirst)
{
    if (!FillSizeTable(*manager, skipFirst))
        return nullptr;
    return manager;
}

std::unique_ptr<CIFSZDataManeger> CSarnV5Doc::CreateSizeTable(bool skipFirst)
{
    return FilledSizeTable(std::make_unique<CIFSZDataManeger>(), skipFirst);
}

// Entry 1 is at 25 frames per second.
bool CSarnV5Doc::IsFirstTableRate25()
{
    const std::vector<std::string> entries = TableEntries(GetSizeTableText());
    if (entries.size() < 2)
        return false;
    const std::vector<std::string> words = Words(entries[1]);
    return words.size() >= 2 && words[1] == "25";
}

// The rate and size of entry 0 marked custom ('*'); false, both empty,
// without an entry 0 of four words.
bool CSarnV5Doc::GetCustomRateAndSizeText(std::string& rate, std::string& size)
{
    rate.clear();
    size.clear();
    const std::vector<std::string> entries = TableEntries(GetSizeTableText());
    if (entries.empty())
        return false;
    const std::vector<std::string> words = Words(entries[0]);
    if (words.size() < 4)
        return false;
    rate = words[1] + "*";
    size = words[3] + "*";
    return true;
}

// The index of (rate, size) over the whole table; 0 when it is not there.
int32_t CSarnV5Doc::LookupSizeTableIndex(int32_t rate, const std::string& sizeText)
{
    const std::unique_ptr<CIFSZDataManeger> table = CreateSizeManager(false);
    return table ? table->FindSize(rate, sizeText) : 0;
}

// The rate and size of the first entry with the index; false, the
// outputs untouched, without one.
bool CSarnV5Doc::FindSizeTableEntry(int32_t& rate, std::string& sizeText, int32_t index)
{
    const std::unique_ptr<CIFSZDataManeger> table = CreateSizeManager(true);
    if (!table)
        return false;
    CIFSZData entry;
    for (int i = 0; table->GetEntry(i, entry); ++i) {
        if (entry.Index == index) {
            rate = static_cast<int32_t>(std::strtol(entry.RateText.c_str(), nullptr, 10));
            sizeText = entry.SizeText;
            return true;
        }
    }
    return false;
}

// "%d" of the table index of (rate, size); empty when the table does
// not know the pair.
std::string CSarnV5Doc::GetSizeTableIndexText(const std::string& rate, const std::string& size)
{
    const std::unique_ptr<CIFSZDataManeger> table = CreateSizeManager(true);
    if (!table)
        return {};
    // The table answers 0 for a pair it does not hold; 0 is the custom entry.
    const int32_t index = table->FindSize(static_cast<int32_t>(std::strtol(rate.c_str(), nullptr, 10)), size);
    return index > 0 ? win::FormatString("%d", index) : std::string();
}

// The selected combination (2002); empty offline.
std::string CSarnV5Doc::GetSizeTableIndex()
{
    return IsConnected() ? GetParamText(kSizeIndexParam) : std::string();
}

// The table's rates for a size and sizes for a rate, custom ('*')
// entries last, "CUSTOM" when a custom size is kept; 0 for an empty list.
int CSarnV5Doc::ListRatesForSize(std::vector<std::string>& list, int32_t /*rate*/, const std::string& sizeText)
{
    list.clear();
    const std::unique_ptr<CIFSZDataManeger> table = CreateSizeManager(true);
    if (table)
        table->GetRateTextsForSize(sizeText, list, false);
    CustomEntriesLast(list);
    if (HasCustomFrameSize())
        list.push_back("CUSTOM");
    return list.empty() ? 0 : 1;
}

int CSarnV5Doc::ListSizesForRate(std::vector<std::string>& list, int32_t rate, const std::string& /*sizeText*/)
{
    list.clear();
    const std::unique_ptr<CIFSZDataManeger> table = CreateSizeManager(true);
    if (table)
        table->GetSizeTextsForRate(rate, list);
    CustomEntriesLast(list);
    if (HasCustomFrameSize())
        list.push_back("CUSTOM");
    return list.empty() ? 0 : 1;
}

bool CSarnV5Doc::IsOnlySizeCustom(const std::string& rateText, const std::string& sizeText)
{
    return !IsCustom(rateText) && IsCustom(sizeText);
}

// The video output: 768x576 for "PAL", else 640x480.
void CSarnV5Doc::GetVideoFrameSize(int32_t& width, int32_t& height)
{
    const bool pal = GetVideoSystem() == "PAL";
    width = pal ? 768 : 640;
    height = pal ? 576 : 480;
}
