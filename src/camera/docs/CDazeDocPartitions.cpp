#include "camera/docs/CDazeDoc.h"

#include "camparam/MemorySizeText.h"

#include <functional>

namespace {

// The one choice of a camera without a partition table: its memory in one
// segment, then "CUSTOM" when it is partitioned by hand.
int FillSegmentChoices(CLCamBaseDoc& doc, std::vector<std::string>& list,
                       const std::function<std::string(int32_t mib)>& format)
{
    if (doc.IsOpened() == 0 || !doc.IsConnected())
        return 1;
    list.push_back(format(doc.GetMemorySizeValue()));
    if (doc.GetCamParam1137().IsCustom())
        list.push_back("CUSTOM");
    return 1;
}

} // namespace

int CLCamBaseDoc::GetPartitionChoices(std::vector<std::string>& list)
{
    if (partitionTable_)
        return CSarnV5Doc::GetPartitionChoices(list);
    return FillSegmentChoices(*this, list, [](int32_t mib) { return SegmentSizeTextExact(mib, 1); });
}

int CLCamBaseDoc::GetFactorList(std::vector<std::string>& list)
{
    if (partitionTable_)
        return CSarnV5Doc::GetFactorList(list);
    return FillSegmentChoices(*this, list, [](int32_t) { return std::string("x1"); });
}
