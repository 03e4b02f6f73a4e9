#include "recdoc/TvrsConversionSource.h"

#include "common/AbsTime.h"
#include "foundation/SplitPath.h"
#include "recdoc/TvrsDoc.h"

#include <algorithm>
#include <cctype>

TvrsConversionSource::TvrsConversionSource(CTvrsDoc& doc, const BlockFrame& start, const BlockFrame& end,
                                           std::string codecName)
    : DocConversionSource(doc, true, start, end), tvrs_(doc), planBlocks_(doc.GetConversionBlockList()),
      codecName_(std::move(codecName)), recModeText_(doc.GetRecModeText()), look_(doc.ReadLook(true))
{
    doc.GetFrameNumberList(events_);
}

std::shared_ptr<const Bitmap> TvrsConversionSource::ReadFrame(const BlockFrame& position) const
{
    return OpenReader(1)->Read(position);
}

std::unique_ptr<FrameReader> TvrsConversionSource::OpenReader(unsigned readers) const
{
    return tvrs_.OpenFrameReader(true, readers, look_);
}

std::vector<int32_t> TvrsConversionSource::GetEventFrames() const { return events_; }

std::optional<SBILIST> TvrsConversionSource::GetModeZeroBlockList() const { return tvrs_.ReadModeZeroBlockList(); }

std::vector<ConvBlockPlan> ConvBlockPlans(const conversion::ConvFnoAllBlock& plan)
{
    std::vector<ConvBlockPlan> blocks;
    blocks.reserve(plan.size());
    for (const conversion::ConvFnoBlock& block : plan) {
        ConvBlockPlan out;
        out.blockNo = block.blockNo;
        out.frames.reserve(static_cast<size_t>(block.count));
        for (uint64_t i = 0; i < block.count; ++i) {
            const conversion::ConvFno entry = block.GetFno(i);
            out.frames.push_back({entry.outFrame, entry.srcFrame});
        }
        blocks.push_back(std::move(out));
    }
    return blocks;
}

std::string TvrsConversionSource::GetFileInformation(const conversion::PlanOutputs& plan, const std::string& outPath,
                                                     int32_t fourCC, int32_t quality, int flag) const
{
    std::string drive, folder, name, ext;
    SplitPath(outPath, drive, folder, name, ext);
    std::string type = ext.empty() ? ext : ext.substr(1);
    std::transform(type.begin(), type.end(), type.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    // The conversion's list: the recording's blocks, a converted one cut to
    // the range the run converts, the others without a range.
    SBILIST blocks = GetBlockList();
    for (SbiBlock& block : blocks.blocks) {
        block.rangeStart = 0;
        block.rangeEnd = -1;
        block.rangeStartSet = block.rangeEndSet = 0;
        for (const BlockRange& range : GetSelectedRanges()) {
            if (range.block != block.number || range.end < range.start)
                continue;
            block.first = block.rangeStart = range.start;
            block.last = block.rangeEnd = range.end;
            block.rangeStartSet = block.rangeEndSet = 1;
        }
    }
    // The recording's property text of the converted range heads the file
    // information.
    ConversionRange range;
    range.blocks = blocks;
    // A recording of the two-state converter mode reports its mode-0 blocks.
    range.sourceBlocks = plan.modeList.IsValid() ? plan.modeList : GetBlockList();
    range.eventOutputFrames = plan.outMarkTexts;
    range.eventSourceFrames = plan.srcMarkTexts;
    std::string text = tvrs_.BuildConversionPropertyText(range);
    if (!text.empty() && text.back() != '\n')
        text += '\n';
    try {
        return text + tvrs_.GetFileInformationText(blocks, GetBlockList(), plan.outMarkTexts, plan.srcMarkTexts,
                                            ConvBlockPlans(plan.plan), type, codecName_, fourCC,
                                            static_cast<uint32_t>(quality), flag, plan.awbOutFrame);
    } catch (const AbsTime::Invalid_arg&) {
        // A time the converter gives that does not read: the conversion's
        // own lines stand instead.
        return {};
    }
}
