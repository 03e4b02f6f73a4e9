// Frame positions: frame/time conversions, the next position of a playback
// step, per-block T=0 offsets and trigger frames, frame marks and their texts.

#include "docview/BNLightDoc.h"

#include "docview/DocMessages.h"
#include "foundation/DocPositionHelpers.h"
#include "foundation/StringSplit.h"
#include "platform/win/Format.h"

#include <cctype>
#include <climits>
#include <cmath>

namespace {

// The thumbnail layout converts in seconds; every other kind in milliseconds.
double KindScale(const CBNLightDoc& doc) { return doc.GetDocType() == kDocThumbnail ? 1000.0 : 1.0; }

// The conversions of the root document on a published value, for the
// player's step: they read nothing the user-interface thread may be changing.
double StateFrameToTime(const PlaybackState& s, int32_t frame, int32_t rate)
{
    return s.blocks->FrameToTime(rate, 0, frame) * 1000.0;
}

int32_t StateTimeToFrame(const PlaybackState& s, double milliseconds, int32_t rate)
{
    return s.blocks->TimeToFrame(rate, milliseconds / 1000.0);
}

int32_t StateTimeToFrameFloor(const PlaybackState& s, double milliseconds)
{
    int32_t f = StateTimeToFrame(s, milliseconds, s.recordRate);
    while (f > INT32_MIN && RelTime(s.recordRate, f, 0).ToMilliseconds() > milliseconds)
        --f;
    return f;
}

// A step along the wave's time moves the frame number alone: past the end
// (before the start) of the position's block it goes on at the next block's
// first (the previous block's last) frame, as a frame step does, so that it
// never runs on over frames no block holds. Past the last block it stays
// beyond it, where the end rule stops or loops.
void KeepWaveStepInBlocks(const SBILIST& blocks, int step, BlockFrame& next)
{
    if (blocks.IsBurstMode() || !blocks.IsValid())
        return;
    const std::vector<SbiBlock>& list = blocks.blocks;
    for (size_t i = 0; i < list.size(); ++i) {
        const SbiBlock& block = list[i];
        if (!block.IsValid() || block.number != next.block)
            continue;
        if (step > 0 && next.frame > block.last) {
            for (size_t j = i + 1; j < list.size(); ++j)
                if (list[j].IsValid()) {
                    next = BlockFrame(list[j].number, list[j].first);
                    return;
                }
        } else if (step < 0 && next.frame < block.first) {
            for (size_t j = i; j-- > 0;)
                if (list[j].IsValid()) {
                    next = BlockFrame(list[j].number, list[j].last);
                    return;
                }
        }
        return;
    }
}

} // namespace

int32_t CBNLightDoc::TimeToFrame(double milliseconds, int32_t rate) const
{
    return blockList.TimeToFrame(rate, milliseconds / 1000.0);
}

double CBNLightDoc::FrameToTime(int32_t frame, int32_t rate) const
{
    return blockList.FrameToTime(rate, 0, frame) * 1000.0;
}

double GetFrameTime(const BlockFrame& position, const CBNLightDoc& doc)
{
    return doc.FrameToTime(position.frame, doc.GetRecordRate()) * KindScale(doc);
}

double CBNLightDoc::PublishedFrameTime(const BlockFrame& position) const
{
    const PlaybackStatePtr state = PlaybackSnapshot();
    return StateFrameToTime(*state, position.frame, state->recordRate) * KindScale(*this);
}

int32_t CBNLightDoc::TimeToFrameFloor(double milliseconds) const
{
    const int32_t rate = GetRecordRate();
    int32_t f = TimeToFrame(milliseconds, rate);
    // Rounding to the nearest frame may land one frame late; never later.
    while (f > INT32_MIN && RelTime(rate, f, 0).ToMilliseconds() > milliseconds)
        --f;
    return f;
}

bool CBNLightDoc::SetCurFrameFwd(const BlockFrame& position) { return SetDocFrame(this, position); }

// ---- stepping ----------------------------------------------------------------

int CBNLightDoc::ClampToRecording(BlockFrame& next, int direction) const
{
    const PlaybackStatePtr state = PlaybackSnapshot();
    return ClampToRange(*state, next, direction);
}

int ClampToRange(const PlaybackState& s, BlockFrame& next, int direction)
{
    if (direction == 1) {
        if (!(next > s.last))
            return 1;
        if (s.cur == s.last)
            return 0;
        next = s.last;
        return 1;
    }
    if (!(next < s.first))
        return 1;
    if (s.cur == s.first)
        return 0;
    next = s.first;
    return 1;
}

double CBNLightDoc::WaveSyncStep(BlockFrame& next, int32_t delta, double waveTime, bool& endFlag) const
{
    const PlaybackStatePtr state = PlaybackSnapshot();
    return WaveSyncStepIn(*state, next, delta, waveTime, endFlag);
}

double CBNLightDoc::WaveSyncStepIn(const PlaybackState& s, BlockFrame& next, int32_t delta, double waveTime,
                                   bool& endFlag) const
{
    endFlag = false;
    const WaveDataPtr set = GetCurWaveDataSet();
    int32_t sampleRate = 0;
    int64_t firstSample = 0;
    int64_t lastSample = 0;
    if (!set || !set->GetChannelTiming(0, sampleRate, firstSample, lastSample))
        return waveTime;
    const double scale = KindScale(*this);
    const int64_t target = static_cast<int64_t>(StateTimeToFrame(s, waveTime / scale, sampleRate)) + delta;
    const double t = StateFrameToTime(s, static_cast<int32_t>(target), sampleRate) * scale;
    next.frame = StateTimeToFrameFloor(s, t);
    if (delta > 0) {
        // Just past the end, so that the end rule of NextFrame sees it.
        if (t > StateFrameToTime(s, s.end.frame, s.recordRate))
            ++next.frame;
        if (lastSample < target)
            endFlag = true;
    } else {
        if (StateFrameToTime(s, s.start.frame, s.recordRate) > t)
            --next.frame;
        if (firstSample > target)
            endFlag = true;
    }
    return t;
}

int CBNLightDoc::NextFrame(const BlockFrame& position, BlockFrame& next, double& milliseconds)
{
    // One published value for the whole step: the user-interface thread may
    // publish another meanwhile, and the step must not mix the two.
    const PlaybackStatePtr state = PlaybackSnapshot();
    const PlaybackState& s = *state;
    const SBILIST& blocks = *s.blocks;
    const double scale = KindScale(*this);
    const auto frameTime = [&](const BlockFrame& p) { return StateFrameToTime(s, p.frame, s.recordRate) * scale; };

    const int step = s.step;
    const int32_t delta = s.stepSize * step;
    next = position;

    bool waveSync = false;
    bool endFlag = false;
    double waveTime = 0.0;
    if (!s.tickMaster && WaveCursorTimeIn(s, waveTime)) {
        waveSync = true;
        milliseconds = WaveSyncStepIn(s, next, delta, waveTime, endFlag);
        const BlockFrame along = next;
        KeepWaveStepInBlocks(blocks, step, next);
        if (next != along)
            milliseconds = frameTime(next);
    } else {
        int32_t index = INT32_MIN;
        if (!blocks.IsBurstMode()) {
            blocks.BlockFrameToIndex(next.block, next.frame, index);
            if (index != INT32_MIN)
                blocks.IndexToBlockFrame(index + delta, next.block, next.frame);
        }
        // A burst list, or a position outside any block: the frame number moves.
        if (index == INT32_MIN)
            next.frame += delta;
        milliseconds = frameTime(next);
    }

    const bool timeCheck = blocks.mode == 0 && !IsEstSyncOn(s.estMode);
    const BlockFrame first = s.first;
    const BlockFrame last = s.last;
    const BlockFrame start = s.start;
    const BlockFrame end = s.end;
    int result = 1;
    bool changed = false;

    if (step > 0) {
        if (timeCheck) {
            const double firstTime = frameTime(first);
            if (firstTime > milliseconds) {
                milliseconds = firstTime;
                next.frame = first.frame;
                return 1;
            }
        }
        if (s.limitToRecording && !(waveSync && !(next > last))) {
            result = ClampToRange(s, next, 1);
            changed = result == 1;
        }
        if (result == 1 && next > end && (position <= end || next > last)) {
            if (s.loopPlay) {
                next = start;
                changed = true;
            } else if (position == end || position == last) {
                result = 0;
            } else {
                next = position < end ? end : last;
                changed = true;
            }
        }
    } else {
        if (timeCheck) {
            const double lastTime = frameTime(last);
            if (milliseconds > lastTime) {
                milliseconds = lastTime;
                next.frame = last.frame;
                return 1;
            }
        }
        if (s.limitToRecording && !(waveSync && !(next < first))) {
            result = ClampToRange(s, next, 0);
            changed = result == 1;
        }
        if (result == 1 && next < start && (position >= start || next < first)) {
            if (s.loopPlay) {
                next = end;
                changed = true;
            } else if (position == start || position == first) {
                result = 0;
            } else {
                next = position > start ? start : first;
                changed = true;
            }
        }
    }

    if (waveSync && s.loopPlay && !s.limitToRecording && endFlag)
        result = 0;
    if (changed)
        milliseconds = frameTime(next);
    if (result == 0) {
        // The wave graph is a window: from the player it hears of the end
        // through its frame.
        if (OnOwnerThread()) {
            ReinitWaveGraph();
        } else if (const std::shared_ptr<ui::MessageTarget> target = GetFrameTarget()) {
            target->PostMessage(kMsgPlaybackEnded);
        }
    }
    return result;
}

// ---- T=0 offsets and trigger frames -----------------------------------------------

int32_t CBNLightDoc::SetBlockFrameOffset(int16_t block, int32_t value, bool absolute)
{
    auto [it, inserted] = blockFrameOffsets.emplace(block, value);
    if (!inserted)
        it->second = absolute ? value : it->second + value;
    return it->second;
}

int32_t CBNLightDoc::SetT0ToBlock(int16_t block, int32_t value)
{
    const int32_t c = SetBlockFrameOffset(block, value, false);
    int32_t d = 0;
    for (const BlockFrame& t : blockTrigFrames) {
        if (t.block == block)
            d = t.frame;
    }
    // Every other block is aligned so that its trigger frame gets the same
    // T=0-relative number as the given block's.
    for (const SbiBlock& b : blockList.blocks) {
        if (!b.IsValid() || b.number == block)
            continue;
        for (const BlockFrame& t : blockTrigFrames) {
            if (t.block == b.number)
                blockFrameOffsets[b.number] = d + c - t.frame;
        }
    }
    return c;
}

void CBNLightDoc::SetBlockT0AtTrigger(int16_t block)
{
    for (const BlockFrame& t : blockTrigFrames) {
        if (t.block == block)
            blockFrameOffsets[block] = -t.frame;
    }
}

void CBNLightDoc::SetAllT0AtTrigger()
{
    for (const SbiBlock& b : blockList.blocks) {
        if (b.IsValid())
            SetBlockT0AtTrigger(b.number);
    }
}

win::BOOL CBNLightDoc::GetTrigFrame(int16_t block, int32_t& frame) const
{
    for (const BlockFrame& t : blockTrigFrames) {
        if (t.block == block) {
            frame = t.frame;
            return win::TRUE;
        }
    }
    return win::FALSE;
}

int32_t CBNLightDoc::GetTrigFrameWithOffset(int16_t block) const
{
    int32_t trigger = 0;
    GetTrigFrame(block, trigger);
    const auto it = blockFrameOffsets.find(block);
    return it != blockFrameOffsets.end() ? trigger + it->second : trigger;
}

int32_t CBNLightDoc::BlockFrameOffset(int16_t block) { return GetBlockListPtr()->GetBlockFrameOffset(block); }

int32_t CBNLightDoc::ApplyOffsetsToList(SBILIST& list, const std::map<int16_t, int32_t>& offsets) const
{
    if (!list.IsMultiTriggerMode() || offsets.empty())
        return 0;
    int32_t change = 0;
    for (const auto& [block, offset] : offsets) {
        const int32_t before = list.GetBlockFrameOffset(block);
        list.SetBlockFrameOffset(GetRecordRate(), block, offset);
        change = list.GetBlockFrameOffset(block) - before;
    }
    return change;
}

BlockFrame CBNLightDoc::ApplyBlockOffsets()
{
    const BlockFrame cur = GetCurFrame();
    const int32_t previousOffset = blockList.GetBlockFrameOffset(cur.block);
    const int32_t change = ApplyOffsetsToList(blockList, blockFrameOffsets);
    ApplyMarkOffset(blockList, change);
    SyncBlockListCopy();
    SetFrameMarkState(0);
    BuildImageMarks();
    return BlockFrame(cur.block, previousOffset);
}

void CBNLightDoc::ApplyMarkOffset(const SBILIST& list, int32_t delta)
{
    if (list.mode == 2) {
        BuildBlockMarks(list);
        return;
    }
    // The marks follow the frame numbers, so that they keep marking the
    // same pictures; a mark on frame 0 (the T=0 frame) is no mark of its own.
    FrameMarkSet moved;
    frameMarks.Clear();
    for (const BlockFrame& mark : savedFrameMarks) {
        const BlockFrame position(mark.block, mark.frame + delta);
        moved.Insert(position);
        if (position.frame != 0)
            frameMarks.Insert(position);
    }
    savedFrameMarks = moved;
    PublishFrameMarks();
}

int CBNLightDoc::RefreshT0(bool notify)
{
    const BlockFrame previous = ApplyBlockOffsets();
    // Lines and sidecar follow the T=0 settings; a document whose file
    // brought no lines has no sidecar to keep in step.
    if (!infoLines.empty()) {
        RebuildInfoText();
        WriteInfoTextFile();
    }
    RefreshPositions(previous.block, previous.frame, notify);
    return 1;
}

void CBNLightDoc::RefreshPositions(int16_t previousBlock, int32_t previousOffset, bool notify)
{
    PlaybarFeedPort* frame = mainFramePorts.playbars;
    if (!frame)
        return;
    // The current position keeps pointing at the same picture.
    BlockFrame cur = GetCurFrame();
    cur.frame += blockList.GetBlockFrameOffset(previousBlock) - previousOffset;
    BlockFrame start = GetStartFrame();
    BlockFrame end = GetEndFrame();
    BlockFrame first = GetFirstFrame();
    BlockFrame last = GetLastFrame();
    blockList.GetSelectedRange(start, end);
    blockList.GetFirstLast(first, last);
    // The player gets the list, its offsets and the positions as one value;
    // then the kinds' setters run, which may refuse or adjust a position.
    PublishPositions(first, last, start, end, cur);
    SetFirstFrame(first);
    SetLastFrame(last);
    SetStartFrame(start);
    SetEndFrame(end);
    SetCurFrame(cur);
    if (!notify)
        return;
    frame->ToolbarSetBlockList(blockList.mode, *GetBlockListPtr());
    const LayoutQueryPort* layout = mainFramePorts.layout;
    if (layout && layout->GetLayoutFlag() == 1 && AppSettings().GetLayoutMode() == 2) {
        frame->ToolbarSetSliderRange(GetFirstFrame(), GetLastFrame());
        frame->ToolbarSetRange(GetStartFrame(), GetEndFrame());
        frame->ToolbarSetPos(GetCurFrame());
    }
    if (IsMultiBlock())
        frame->SetToolbarSliderText(GetTrigMarksText());
    else
        frame->ToolbarSetFrameMarks(GetFrameMarkText());
}

void GetBlockRange(const SBILIST& list, BlockFrame& first, BlockFrame& last)
{
    const int count = list.GetBlockCount();
    const bool indexed = list.firstBlock >= 0 && list.firstBlock < count && list.lastBlock >= 0 &&
                         list.lastBlock < count;
    if (!indexed || list.IsEmpty() || !list.IsValid()) {
        first = BlockFrame(0, 0);
        last = BlockFrame(0, 0);
        return;
    }
    const SbiBlock& a = list.GetBlock(list.firstBlock);
    const SbiBlock& z = list.GetBlock(list.lastBlock);
    first.frame = a.first;
    last.frame = z.last;
    if (list.mode == 2) {
        first.block = a.number;
        last.block = z.number;
    }
}

void CBNLightDoc::GetBlockRange(BlockFrame& first, BlockFrame& last) const { ::GetBlockRange(blockList, first, last); }

bool FrameToRunningIndex(const SBILIST& list, int32_t& frame)
{
    if (!list.IsValid() || !list.IsBurstMode())
        return true;
    const auto hasRange = [](const SbiBlock& b) { return !(b.first == 0 && b.last == -1); };
    int64_t f = frame;
    for (const SbiBlock& b : list.blocks) {
        if (hasRange(b)) {
            f += b.first;
            break;
        }
    }
    int64_t sum = 0;
    for (const SbiBlock& b : list.blocks) {
        if (!hasRange(b))
            continue;
        if (b.first <= f && f <= b.last) {
            frame = static_cast<int32_t>(sum + f - b.first);
            return true;
        }
        if (b.last < f)
            sum += static_cast<int64_t>(b.last) - b.first + 1;
    }
    return false;
}

bool CBNLightDoc::IsImageMarked(const BlockFrame& position) const
{
    return imageMarkSet.Contains(position) && AppSettings().GetShowFrameMark();
}

bool CBNLightDoc::IsInBlockRange(const BlockFrame& position) const
{
    if (!blockList.IsValid() || blockList.mode != 2)
        return true;
    SbiBlock b;
    return blockList.FindBlock(position.block, b) && b.first <= position.frame && position.frame <= b.last;
}

// ---- frame marks ---------------------------------------------------------------

std::string CBNLightDoc::GetFrameMarkText() const
{
    std::string text;
    for (const BlockFrame& m : frameMarks)
        text += win::FormatString("%ld ", static_cast<long>(m.frame));
    return text;
}

bool CBNLightDoc::LoadFrameMarkText(const std::string& text)
{
    std::vector<std::string> pieces;
    SplitCString(TrimText(text), ' ', pieces, false);
    frameMarks.Clear();
    savedFrameMarks.Clear();
    for (const std::string& piece : pieces) {
        // A camera without a mark list answers "---": no frame is marked.
        const size_t digit = piece[0] == '-' || piece[0] == '+' ? 1 : 0;
        if (digit >= piece.size() || std::isdigit(static_cast<unsigned char>(piece[digit])) == 0)
            continue;
        const BlockFrame mark(0, static_cast<int32_t>(win::ParseLeadingInt(piece)));
        frameMarks.Insert(mark);
        savedFrameMarks.Insert(mark);
    }
    PublishFrameMarks();
    if (frameMarks.IsEmpty())
        return false;
    frameMarkState = 0;
    return true;
}

void CBNLightDoc::GetFrameMarkSet(FrameMarkSet& out) const
{
    if (&out != &frameMarks)
        out = frameMarks;
}

std::string CBNLightDoc::BuildMarkText() const
{
    if (frameMarks.IsEmpty())
        return "0";
    std::set<int32_t> frames{0};
    for (const BlockFrame& m : frameMarks)
        frames.insert(m.frame);
    std::string text;
    for (int32_t f : frames)
        text += win::FormatString(" %ld", static_cast<long>(f));
    return text.substr(1);
}

std::string CBNLightDoc::GetBlockFrameText() const
{
    const SBILIST burst(1, GetBlockInfoText(), blockTextFormat);
    std::string text;
    for (const SbiBlock& b : burst.blocks) {
        if (b.IsValid())
            text += win::FormatString("%d ", b.first);
    }
    if (!text.empty())
        text.pop_back();
    return text;
}

void CBNLightDoc::BuildImageMarks()
{
    if (!blockList.IsValid())
        return;
    if (blockList.IsBurstMode()) {
        imageMarkSet.ParseList(GetBlockFrameText());
    } else if (blockList.mode == 2) {
        imageMarkSet.Clear();
        for (const SbiBlock& b : blockList.blocks) {
            if (!b.IsValid())
                continue;
            imageMarkSet.Insert(BlockFrame(b.number, 0));
            for (const BlockFrame& t : blockTrigFrames) {
                if (t.block == b.number && t.frame != 0)
                    imageMarkSet.Insert(BlockFrame(b.number, t.frame + blockList.GetBlockFrameOffset(b.number)));
            }
        }
    } else {
        imageMarkSet.ParseList(BuildMarkText());
    }
}

void BuildBlockMarkSet(const SBILIST& list, FrameMarkSet& out, const std::set<BlockFrame>& trigFrames)
{
    bool firstValid = true;
    for (const SbiBlock& b : list.blocks) {
        if (!b.IsValid())
            continue;
        if (!firstValid) {
            const int32_t f = b.first > 0 ? b.first : (b.last < 0 ? b.last : 0);
            out.Insert(BlockFrame(b.number, f));
        }
        firstValid = false;
        if (b.refFrame != 0 && trigFrames.count(BlockFrame(b.number, 0)))
            out.Insert(BlockFrame(b.number, b.refFrame));
    }
}

int CBNLightDoc::BuildBlockMarks(const SBILIST& list)
{
    if (list.mode != 2)
        return 0;
    frameMarks.Clear();
    BuildBlockMarkSet(list, frameMarks, blockTrigFrames);
    for (const SbiBlock& b : list.blocks) {
        if (!b.IsValid())
            continue;
        for (const BlockFrame& t : blockTrigFrames) {
            if (t.block != b.number)
                continue;
            frameMarks.Insert(BlockFrame(b.number, 0));
            if (t.frame != 0)
                frameMarks.Insert(BlockFrame(b.number, t.frame + list.GetBlockRefFrame(b.number)));
        }
    }
    PublishFrameMarks();
    if (frameMarks.IsEmpty())
        return 0;
    frameMarkState = 0;
    return 1;
}

std::string CBNLightDoc::GetTrigMarksText() const
{
    if (!blockList.IsValid())
        return {};
    std::set<BlockFrame> marks;
    auto trig = blockTrigFrames.begin();
    for (const SbiBlock& b : blockList.blocks) {
        if (trig == blockTrigFrames.end())
            break;
        const BlockFrame t = *trig++;
        const int32_t frame = t.frame + b.refFrame;
        if (t.block == b.number && frame != 0)
            marks.insert(BlockFrame(b.number, frame));
    }
    std::string text;
    for (const BlockFrame& m : marks)
        text += win::FormatString("%d:%ld ", m.block, static_cast<long>(m.frame));
    if (!text.empty())
        text.pop_back();
    return text;
}

std::string BlockBoundaryFramesText(const SBILIST& list)
{
    if (!list.IsValid())
        return {};
    std::string text;
    int32_t nextStart = 0;
    for (size_t i = 0; i < list.blocks.size(); ++i) {
        const SbiBlock& b = list.blocks[i];
        const bool hasRange = !(b.first == 0 && b.last == -1);
        const int32_t startFrame = hasRange ? b.first : nextStart;
        if (i > 0) {
            if (!text.empty())
                text += ' ';
            text += win::FormatString("%d", startFrame);
        }
        if (hasRange)
            nextStart = b.last + 1;
    }
    return text;
}

std::string CBNLightDoc::GetBlockBoundaryText() const { return BlockBoundaryFramesText(blockList); }

// ---- trigger time texts ------------------------------------------------------------

std::string CBNLightDoc::GetTriggerTimeText(int16_t block, int layout) const
{
    std::string text = block >= 0 ? trigTimeList.GetTimeText(static_cast<size_t>(block), layout) : std::string();
    if (text.empty() && blockList.IsValid() && block >= 0 && block < blockList.GetBlockCount())
        text = blockList.GetBlock(block).time.Format(layout);
    return text;
}

std::string CBNLightDoc::GetBlockDateTimeText(int16_t block) const { return GetTriggerTimeText(block, 2); }

namespace {

// Date-time layout of the displayed block times: with 100-ns digits when the
// application asks for them.
int DisplayTimeLayout() { return CBNLightDoc::AppSettings().GetDispTime100ns() ? 6 : 2; }

} // namespace

std::string CBNLightDoc::GetBlockDisplayTimeText(int16_t block) const
{
    return GetTriggerTimeText(block, DisplayTimeLayout());
}

std::string CBNLightDoc::GetCurBlockTimeText(int layout) const
{
    const int16_t block = (!blockList.IsEmpty() && blockList.mode == 2) ? GetCurFrame().block : int16_t(0);
    return GetTriggerTimeText(block, layout);
}

std::string CBNLightDoc::GetTimeText() const { return GetCurBlockTimeText(2); }

std::string CBNLightDoc::GetDisplayTimeText() const { return GetCurBlockTimeText(DisplayTimeLayout()); }

AbsTime GetBlockTriggerTime(int16_t block, CBNLightDoc* doc)
{
    if (!doc)
        return {};
    std::string text = doc->GetBlockDateTimeText(block);
    if (text.empty()) {
        const SBILIST* list = doc->GetBlockListPtr();
        if (list && list->GetBlockCount() > 0)
            text = list->GetBlock(0).time.Format(2);
    }
    try {
        return AbsTime::FromFracText(text, 0, 2);
    } catch (const std::exception&) {
        return {};
    }
}

// ---- exposure centre offset ---------------------------------------------------------

double TimeOffsetInFrame(const std::string& firstTime, const std::string& secondTime, const std::string& shutter,
                         const std::string& rateText)
{
    const auto unusable = [](const std::string& t) {
        return t.empty() || t.find("--") != std::string::npos || t.find("__") != std::string::npos;
    };
    if (unusable(firstTime) || unusable(secondTime))
        return -13.0;
    AbsTime a;
    AbsTime b;
    try {
        a = AbsTime::FromFracText(firstTime, 0, 2);
        b = AbsTime::FromFracText(secondTime, 0, 2);
    } catch (const std::exception&) {
        return -13.0;
    }
    const double rate = std::trunc(win::ParseLeadingDouble(rateText));
    if (rate == 0)
        return -14.0;
    const double period = 1.0 / rate;

    double exposure = 0;
    if (shutter == "OPEN") {
        exposure = period;
    } else if (shutter.find('k') != std::string::npos) {
        const double n = std::trunc(win::ParseLeadingDouble(shutter));
        if (n == 0)
            return -14.0;
        exposure = 1.0 / (n * 1000.0);
    } else if (shutter.find("us") != std::string::npos) {
        exposure = std::trunc(win::ParseLeadingDouble(shutter)) / 1000000.0;
    } else {
        return -11.0;
    }

    // Time of day only; a stamp just after midnight against one just before
    // it counts its hour as 24.
    int ha = a.date.hour;
    int hb = b.date.hour;
    if (ha == 0 && hb == 23)
        ha = 24;
    else if (hb == 0 && ha == 23)
        hb = 24;
    const auto seconds = [](int h, const AbsTime& t) {
        return h * 3600.0 + t.date.minute * 60.0 + t.date.second + t.ms / 1e3 + t.us / 1e6;
    };
    const double offset = seconds(ha, a) - seconds(hb, b) + exposure * 0.5;
    if (offset > period * 1.2 || offset < 0)
        return -12.0;
    return offset;
}
