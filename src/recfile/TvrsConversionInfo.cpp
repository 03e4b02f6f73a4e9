#include "recfile/TvrsConversionInfo.h"

PropertyEntry ConversionBlocksEntry(const SBILIST& blocks)
{
    PropertyEntry e;
    e.Set(std::to_string(blocks.GetBlockCount()));
    return e;
}

PropertyEntry ConversionBlockInfoEntry(const SBILIST& blocks, const SBILIST& sourceBlocks)
{
    PropertyEntry e;
    if (sourceBlocks.IsValid())
        e.Set(sourceBlocks.GetBlockSummaryText() + "\nBlockInfoUS:" + blocks.GetBlockSummaryText());
    else
        e.Set(blocks.GetBlockSummaryText());
    return e;
}
