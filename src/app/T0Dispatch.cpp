#include "app/T0Dispatch.h"

#include "app/CollectedMessages.h"
#include "foundation/TextFormat.h"
#include "platform/app/MessageBox.h"
#include "strings/StringIds.h"

#include <algorithm>
#include <limits>

namespace {

uint32_t OldFormatText(T0Mode mode)
{
    return mode == T0Mode::Set           ? IDS_T0_SET_OLD_FORMAT
           : mode == T0Mode::FrameNumber ? IDS_FRAME_NUMBER_OLD_FORMAT
                                         : IDS_T0_RESET_OLD_FORMAT;
}

uint32_t BurstText(T0Mode mode)
{
    return mode == T0Mode::Set           ? IDS_T0_SET_BURST
           : mode == T0Mode::FrameNumber ? IDS_FRAME_NUMBER_BURST
                                         : IDS_T0_RESET_BURST;
}

uint32_t BurstQuestion(T0Mode mode)
{
    return mode == T0Mode::Set           ? IDS_T0_SET_BURST_QUESTION
           : mode == T0Mode::FrameNumber ? IDS_FRAME_NUMBER_BURST_QUESTION
                                         : IDS_T0_RESET_BURST_QUESTION;
}

uint32_t OldFormatQuestion(T0Mode mode)
{
    return mode == T0Mode::Set           ? IDS_T0_SET_OLD_FORMAT_QUESTION
           : mode == T0Mode::FrameNumber ? IDS_FRAME_NUMBER_OLD_FORMAT_QUESTION
                                         : IDS_T0_RESET_OLD_FORMAT_QUESTION;
}

bool FitsRange(const T0Document& doc, bool allBlocks, int32_t number)
{
    int32_t first = 0, last = 0;
    doc.FrameRange(allBlocks, first, last);
    return T0ShiftFitsRange(first, last, doc.CurrentPosition().frame, number);
}

// The wave data follows the block's new T=0.
void ShiftWaveData(T0Document& doc, int16_t block, int32_t offset)
{
    T0WaveData* wave = doc.CurrentWaveData();
    if (!wave)
        return;
    const int32_t t0 = doc.GetBlockT0Frame(block);
    if (doc.IsEstSyncOn())
        wave->SetOffset(t0 + offset);
    else
        wave->SetOffsetTime(doc.FrameToTime(offset) + doc.FrameToTime(t0));
}

// Every open recording that can take the setting gets it; a recording whose
// frames would leave the range is named in the collected messages.
void ApplyToAllFiles(T0Document& requester, const T0Arguments& args, const std::vector<T0Document*>& openDocuments,
                     CollectedMessages& messages)
{
    const bool reset = args.type == static_cast<int>(T0Request::ResetAllFiles);
    const int32_t offset =
        static_cast<int32_t>(static_cast<int64_t>(args.number) - requester.CurrentPosition().frame);
    for (T0Document* doc : openDocuments) {
        if (!doc || doc->IsLayout() || !doc->SupportsT0() || doc->IsBurst() || doc->HasNoBlocks())
            continue;
        if (reset) {
            doc->ResetT0AllBlocks();
        } else {
            // Each recording's current frame moves by the requester's shift.
            const int32_t number = static_cast<int32_t>(
                std::clamp<int64_t>(static_cast<int64_t>(doc->CurrentPosition().frame) + offset,
                                    std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
            if (!FitsRange(*doc, true, number)) {
                messages.AddCollectedMessage(doc->Name() + ": " + LoadResString(IDS_T0_OUT_OF_RANGE));
                continue;
            }
            doc->SetT0AllBlocks(doc->CurrentPosition(), offset, number);
        }
        doc->ApplyT0Change();
        doc->RefreshWaveViews();
    }
    if (requester.IsLayout())
        requester.RefreshPlayBar(args.number);
}

} // namespace

bool T0ShiftFitsRange(int32_t first, int32_t last, int32_t current, int32_t number)
{
    const int64_t shift = static_cast<int64_t>(number) - current;
    return static_cast<int64_t>(first) + shift >= std::numeric_limits<int32_t>::min() &&
           static_cast<int64_t>(last) + shift <= std::numeric_limits<int32_t>::max();
}

bool RefusesT0(const T0Document& doc, const T0Arguments& args)
{
    switch (static_cast<T0Request>(args.type)) {
    case T0Request::SetBlock:
    case T0Request::SetAllBlocks:
        if (!FitsRange(doc, args.type == static_cast<int>(T0Request::SetAllBlocks), args.number))
            return true;
        [[fallthrough]];
    case T0Request::ResetBlock:
    case T0Request::ResetAllBlocks: return !doc.SupportsT0() || doc.IsBurst();
    case T0Request::Refused: return true;
    default: return false;
    }
}

void SetT0ForDoc(T0Document* doc, const T0Arguments& args, const std::vector<T0Document*>& openDocuments,
                 CollectedMessages& messages)
{
    if (!doc)
        return;
    const bool burst = doc->IsBurst();
    const bool supported = doc->SupportsT0();
    const BlockFrame position = doc->CurrentPosition();
    const int32_t offset = static_cast<int32_t>(static_cast<int64_t>(args.number) - position.frame);
    messages.Clear();

    switch (static_cast<T0Request>(args.type)) {
    case T0Request::SetBlock:
        if (supported && !burst) {
            if (!FitsRange(*doc, false, args.number)) {
                ui::MessageBox(IDS_T0_OUT_OF_RANGE, ui::MB_OK);
                return;
            }
            ShiftWaveData(*doc, position.block, offset);
            doc->SetT0Block(position, offset, args.number);
        }
        break;
    case T0Request::SetAllBlocks:
        // The range is tested before the format.
        if (!FitsRange(*doc, true, args.number)) {
            ui::MessageBox(IDS_T0_OUT_OF_RANGE, ui::MB_OK);
            return;
        }
        if (supported && !burst)
            doc->SetT0AllBlocks(position, offset, args.number);
        break;
    case T0Request::ResetBlock:
        if (supported && !burst) {
            if (T0WaveData* wave = doc->CurrentWaveData()) {
                wave->ResetOffset();
                doc->MoveWaveViewToStart();
            }
            doc->ResetT0Block(position);
        }
        break;
    case T0Request::ResetAllBlocks:
        if (supported && !burst)
            doc->ResetT0AllBlocks();
        break;
    case T0Request::SetAllFiles:
    case T0Request::ResetAllFiles: {
        if (doc->IsLayout() && args.type == static_cast<int>(T0Request::ResetAllFiles)) {
            ui::MessageBox(IDS_SYNC_DISPLAY_RESET, ui::MB_OK | ui::MB_ICONWARNING);
        } else {
            bool go = true;
            if (args.anyBurst)
                go = ui::MessageBox(LoadResString(BurstText(args.mode)) + LoadResString(BurstQuestion(args.mode)),
                                    ui::MB_OKCANCEL | ui::MB_ICONWARNING) == ui::IDOK;
            else if (args.anyUnsupported)
                go = ui::MessageBox(LoadResString(OldFormatText(args.mode)) +
                                        LoadResString(OldFormatQuestion(args.mode)),
                                    ui::MB_OKCANCEL | ui::MB_ICONWARNING) == ui::IDOK;
            if (go)
                ApplyToAllFiles(*doc, args, openDocuments, messages);
        }
        messages.ShowCollectedMessages(LoadResString(IDS_T0_FAILURE_HEADING));
        return;
    }
    case T0Request::Refused:
    default: break;
    }

    if (!supported)
        ui::MessageBox(OldFormatText(args.mode), ui::MB_OK | ui::MB_ICONWARNING);
    else if (burst || args.type == static_cast<int>(T0Request::Refused))
        ui::MessageBox(BurstText(args.mode), ui::MB_OK | ui::MB_ICONWARNING);
    else if (!doc->HasNoBlocks()) {
        doc->ApplyT0Change();
        doc->RefreshWaveViews();
    }
    messages.ShowCollectedMessages(LoadResString(IDS_T0_FAILURE_HEADING));
}
