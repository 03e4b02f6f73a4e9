#include "recfile/SbiList.h"

#include "foundation/StringSplit.h"
#include "platform/win/Format.h"

#include <algorithm>
#include <cfloat>
#include <climits>
#include <cmath>
#include <stdexcept>

namespace {

// Numbers in block strings read as atol does; frame numbers keep 32 bits and
// block numbers 16 (the low bits, as the recording files were written).
int32_t ReadInt32(const std::string& piece) { return static_cast<int32_t>(win::ParseLeadingInt(piece)); }
int16_t ReadInt16(const std::string& piece) { return static_cast<int16_t>(win::ParseLeadingInt(piece)); }

constexpr double kSecondsNudge = 9.999999960041972e-12;

double Nudged(double value)
{
    if (value == DBL_MAX || value == -DBL_MAX)
        return value;
    if (value > 0)
        return value + kSecondsNudge;
    if (value < 0)
        return value - kSecondsNudge;
    return value;
}

// Frames in a span of signed nanoseconds at a rate, rounded half away from
// zero. Limited far beyond any 32-bit frame number, so that adding a frame
// number to it cannot overflow; callers clamp to 32 bits afterwards.
int64_t FramesIn(int64_t ns, int32_t rate)
{
    constexpr __int128 kLimit = int64_t{1} << 40;
    const __int128 magnitude = ns < 0 ? -static_cast<__int128>(ns) : static_cast<__int128>(ns);
    const __int128 frames = std::min((magnitude * rate + 500000000) / 1000000000, kLimit);
    return static_cast<int64_t>(ns < 0 ? -frames : frames);
}

// a - b, held at the 64-bit limits: a time far before or after a list whose
// first valid block lies years from the first stored block must still land
// on the right end.
int64_t SaturatedDifference(int64_t a, int64_t b)
{
    int64_t d = 0;
    if (__builtin_sub_overflow(a, b, &d))
        return a < b ? INT64_MIN : INT64_MAX;
    return d;
}

int64_t SpanNs(int32_t rate, int64_t frames) { return RelTime(rate, frames, 0).TotalNanoseconds(); }

int32_t Clamp32(int64_t v)
{
    return static_cast<int32_t>(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX));
}

void ReadFrames(const std::string& part, int32_t& first, int32_t& last)
{
    std::vector<std::string> pieces;
    SplitString(part, '.', pieces);
    if (pieces.size() < 2)
        throw std::invalid_argument("block item without a frame range");
    first = ReadInt32(pieces[0]);
    last = ReadInt32(pieces[1]);
}

// The selected range becomes the whole block.
void SelectWholeBlock(SbiBlock& b)
{
    b.rangeStart = b.first;
    b.rangeEnd = b.last;
    b.rangeStartSet = 1;
    b.rangeEndSet = 1;
}

void ClearRange(SbiBlock& b)
{
    b.rangeStart = 0;
    b.rangeEnd = -1;
    b.rangeStartSet = 0;
    b.rangeEndSet = 0;
}

} // namespace

void SplitString(const std::string& text, char separator, std::vector<std::string>& pieces)
{
    SplitCString(text, separator, pieces, false);
}

// ---- SbiBlock ----------------------------------------------------------------

SbiBlock::SbiBlock(const std::string& item, int32_t timeFormat)
{
    std::vector<std::string> parts;
    SplitString(item, ' ', parts);
    if (parts.size() != 5 && parts.size() != 6)
        throw std::invalid_argument("block item needs 5 or 6 parts");
    number = ReadInt16(parts[0]);
    const bool six = parts.size() == 6;
    time = AbsTime::FromParts(parts[1], parts[2], parts[3], six ? parts[4] : std::string(), 0, timeFormat == 1);
    ReadFrames(six ? parts[5] : parts[4], first, last);
    SelectWholeBlock(*this);
}

void SbiBlock::ResetFrames()
{
    first = 0;
    last = -1;
    ClearRange(*this);
}

void SbiBlock::SetFrameOffset(int32_t rate, int32_t newOffset)
{
    const int32_t d = newOffset - frameOffset;
    first += d;
    last += d;
    refFrame += d;
    frameOffset = newOffset;
    try {
        time = AbsTime::AbsTimePlusFrames(time, rate, -static_cast<int64_t>(d), 2);
    } catch (const std::exception&) {
        // A block without a usable time stamp keeps the one it has.
    }
    if (IsRangeValid()) {
        rangeStart += d;
        rangeEnd += d;
    }
}

// ---- BlockRangeList ------------------------------------------------------------

int16_t BlockRangeList::FirstUsedBlock() const
{
    for (const BlockRange& r : *this) {
        if (r.start != 0 || r.end != -1)
            return r.block;
    }
    return -1;
}

int16_t BlockRangeList::LastUsedBlock() const
{
    for (auto it = rbegin(); it != rend(); ++it) {
        if (it->start != 0 || it->end != -1)
            return it->block;
    }
    return -1;
}

BlockRange ParseBlockRange(const std::string& item, int32_t timeFormat)
{
    std::vector<std::string> parts;
    SplitString(item, ' ', parts);
    if (parts.size() < 5)
        throw std::invalid_argument("range item needs at least 5 parts");
    const bool six = parts.size() == 6;
    // Only validated: an item with a broken time stamp yields no range.
    AbsTime::FromParts(parts[1], parts[2], parts[3], six ? parts[4] : std::string("0"), 0, timeFormat == 1);
    BlockRange range;
    range.block = ReadInt16(parts[0]);
    ReadFrames(six ? parts[5] : parts[4], range.start, range.end);
    return range;
}

BlockRangeList ParseBlockRangeList(const std::string& text, int32_t timeFormat)
{
    BlockRangeList list;
    std::vector<std::string> fields;
    SplitString(text, '/', fields);
    if (fields.empty())
        return list;
    const long long n = win::ParseLeadingInt(fields[0]);
    for (long long i = 1; i <= n && i < static_cast<long long>(fields.size()); ++i) {
        try {
            list.push_back(ParseBlockRange(fields[static_cast<size_t>(i)], timeFormat));
        } catch (const std::exception&) {
        }
    }
    return list;
}

// ---- SBILIST: parsing and building -----------------------------------------------

SBILIST::SBILIST(int32_t mode_, const std::string& infoString, int32_t timeFormat_) : timeFormat(timeFormat_)
{
    Parse(mode_, infoString, timeFormat_);
}

bool SBILIST::NotifyBlockRange(int16_t tag, int16_t block, int32_t start, int32_t end)
{
    return listener ? listener->OnBlockRange(tag, block, start, end) : true;
}

bool SBILIST::NotifyRangeStart(int16_t tag, int16_t block, int32_t start)
{
    return listener ? listener->OnRangeStart(tag, block, start) : true;
}

bool SBILIST::NotifyRangeEnd(int16_t tag, int16_t block, int32_t end)
{
    return listener ? listener->OnRangeEnd(tag, block, end) : true;
}

bool SBILIST::Parse(int32_t mode_, const std::string& s, int32_t timeFormat_)
{
    timeFormat = timeFormat_;
    blocks.clear();
    Reindex();
    count = -1;
    firstBlock = -1;
    lastBlock = -1;
    if (s.empty()) {
        count = 0;
        mode = 0;
        return false;
    }
    mode = mode_;
    std::vector<std::string> fields;
    SplitString(s, '/', fields);
    if (fields.size() < 2) {
        mode = 0;
        return false;
    }
    const long long announced = win::ParseLeadingInt(fields[0]);
    if (announced > INT16_MAX) {
        // The count is 16-bit: a larger one would wrap to a small or negative
        // count that disagrees with the blocks.
        count = 0;
        mode = 0;
        return false;
    }
    count = static_cast<int16_t>(std::max<long long>(announced, INT16_MIN));
    if (announced <= 0) {
        mode = 0;
        return false;
    }
    if (!IsBurstMode() && announced >= 2)
        mode = 2;

    int16_t smallest = 63;
    int16_t largest = 0;
    for (long long i = 1; i <= announced; ++i) {
        // Items announced but missing from the string count as dropped.
        if (i >= static_cast<long long>(fields.size())) {
            count = static_cast<int16_t>(count - (announced - i + 1));
            break;
        }
        try {
            SbiBlock b(fields[static_cast<size_t>(i)], timeFormat);
            if (b.IsValid()) {
                smallest = std::min(smallest, b.number);
                largest = std::max(largest, b.number);
            }
            blocks.push_back(std::move(b));
        } catch (const std::exception&) {
            --count;
        }
    }

    Reindex();
    if (!blocks.empty()) {
        const AbsTime base = blocks.front().time;
        for (SbiBlock& b : blocks) {
            b.relTime = timeFormat == 1 ? RelTime::Difference(b.time, base) : RelTime::PhaseDifference(b.time, base);
        }
    }

    firstBlock = smallest;
    lastBlock = largest;
    if (smallest > largest) {
        count = 0;
        firstBlock = 0;
        lastBlock = 0;
    }
    return true;
}

void SBILIST::SetRanges(const BlockRangeList& ranges)
{
    int16_t smallest = 63;
    int16_t largest = 0;
    int accepted = 0;
    for (const BlockRange& r : ranges) {
        if (r.block < 0 || r.block >= count || r.block >= GetBlockCount())
            continue;
        SbiBlock& b = GetBlock(r.block);
        if (r.start > r.end) {
            b.rangeStart = 0;
            b.rangeEnd = -1;
            continue;
        }
        b.rangeStart = r.start;
        b.rangeEnd = r.end;
        b.rangeStartSet = 1;
        b.rangeEndSet = 1;
        smallest = std::min(smallest, r.block);
        largest = std::max(largest, r.block);
        ++accepted;
    }
    if (accepted > 0) {
        firstBlock = smallest;
        lastBlock = largest;
    }
}

void SBILIST::SetSingleBlock(int32_t first, int32_t last, const std::string& timeText, int yearMode)
{
    SbiBlock b;
    const bool placeholder = timeText.empty() || timeText.find("----/--/-- --:--:--") != std::string::npos ||
                             timeText.find("****/**/** **:**:**") != std::string::npos;
    if (!placeholder) {
        if (timeText.size() < 4)
            throw std::out_of_range("time text too short");
        if (timeText[timeText.size() - 4] == ' ')
            b.time = AbsTime(timeText, yearMode, 3, false);
        else
            b.time = AbsTime::FromFracText(timeText, 0, 3);
    }
    b.number = 0;
    b.first = first;
    b.last = last;
    SelectWholeBlock(b);
    blocks.clear();
    count = 0;
    AddBlock(b);
    firstBlock = 0;
    lastBlock = 0;
}

void SBILIST::AddBlock(const SbiBlock& block)
{
    const bool wasIndexed = indexed_ == blocks.size();
    blocks.push_back(block);
    count = static_cast<int16_t>(blocks.size());
    if (wasIndexed)
        IndexLastBlock();
    else
        Reindex();
}

void SBILIST::IndexLastBlock()
{
    const int16_t number = blocks.back().number;
    if (number >= 0) {
        const auto at = static_cast<size_t>(number);
        if (positionOf_.size() <= at)
            positionOf_.resize(at + 1, -1);
        if (positionOf_[at] < 0)
            positionOf_[at] = static_cast<int32_t>(blocks.size() - 1);
    }
    indexed_ = blocks.size();
}

void SBILIST::Reindex()
{
    positionOf_.clear();
    indexed_ = 0;
    const size_t n = blocks.size();
    for (size_t i = 0; i < n; ++i) {
        const int16_t number = blocks[i].number;
        if (number < 0)
            continue;
        const auto at = static_cast<size_t>(number);
        if (positionOf_.size() <= at)
            positionOf_.resize(at + 1, -1);
        if (positionOf_[at] < 0)
            positionOf_[at] = static_cast<int32_t>(i);
    }
    indexed_ = n;
}

int SBILIST::CopyValidBlocks(SBILIST& target) const
{
    target.blocks.clear();
    target.count = 0;
    target.timeFormat = timeFormat;
    int copied = 0;
    for (const SbiBlock& b : blocks) {
        if (b.IsValid()) {
            target.AddBlock(b);
            ++copied;
        }
    }
    target.firstBlock = firstBlock;
    target.lastBlock = lastBlock;
    return copied;
}

// ---- lookup ------------------------------------------------------------------

const SbiBlock* SBILIST::FirstOfNumber(int16_t number) const
{
    if (indexed_ == blocks.size() && number >= 0) {
        const auto at = static_cast<size_t>(number);
        const int32_t position = at < positionOf_.size() ? positionOf_[at] : -1;
        // A number the index misses, or a position that holds another
        // number (the vector was refilled around the list), is searched.
        if (position >= 0 && blocks[static_cast<size_t>(position)].number == number)
            return &blocks[static_cast<size_t>(position)];
    }
    for (const SbiBlock& b : blocks) {
        if (b.number == number)
            return &b;
    }
    return nullptr;
}

const SbiBlock* SBILIST::FindBlockPtr(int16_t number) const
{
    return CountMatchesBlocks() ? FirstOfNumber(number) : nullptr;
}

SbiBlock* SBILIST::FindBlockPtr(int16_t number)
{
    return const_cast<SbiBlock*>(static_cast<const SBILIST*>(this)->FindBlockPtr(number));
}

bool SBILIST::FindBlock(int16_t number, SbiBlock& out) const
{
    const SbiBlock* b = FindBlockPtr(number);
    if (!b)
        return false;
    out = *b;
    return true;
}

bool SBILIST::BlockPair(int16_t block, FramePair pair, bool (SBILIST::*burstSpan)(int32_t&, int32_t&) const,
                        int32_t& lo, int32_t& hi) const
{
    if (!IsValid())
        return false;
    if (mode == 0) {
        lo = blocks.front().*pair.lo;
        hi = blocks.front().*pair.hi;
        return true;
    }
    if (IsBurstMode())
        return (this->*burstSpan)(lo, hi);
    const SbiBlock* b = FindBlockPtr(block);
    if (!b || b->*pair.hi < b->*pair.lo)
        return false;
    lo = b->*pair.lo;
    hi = b->*pair.hi;
    return true;
}

bool SBILIST::GetFrameRange(int16_t block, int32_t& first, int32_t& last) const
{
    return BlockPair(block, {&SbiBlock::first, &SbiBlock::last}, &SBILIST::GetTotalRange, first, last);
}

bool SBILIST::GetTotalRange(int32_t& first, int32_t& last) const
{
    first = INT32_MAX;
    last = INT32_MIN;
    bool any = false;
    for (const SbiBlock& b : blocks) {
        if (!b.IsValid())
            continue;
        first = std::min(first, b.first);
        last = std::max(last, b.last);
        any = true;
    }
    return any;
}

void SBILIST::GetFirstLastPosition(BlockFrame& start, BlockFrame& end) const
{
    const SbiBlock* firstValid = nullptr;
    const SbiBlock* lastValid = nullptr;
    for (const SbiBlock& b : blocks) {
        if (!b.IsValid())
            continue;
        if (!firstValid)
            firstValid = &b;
        lastValid = &b;
    }
    if (!firstValid)
        return;
    start = BlockFrame(firstValid->number, firstValid->first);
    end = BlockFrame(lastValid->number, lastValid->last);
}

bool SBILIST::GetBlockBounds(int position, BlockFrame& start, BlockFrame& end) const
{
    if (IsValid() && IsBurstMode()) {
        int32_t first = 0;
        int32_t last = 0;
        GetTotalRange(first, last);
        start = BlockFrame(0, first);
        end = BlockFrame(0, last);
        return true;
    }
    if (position < 1 || position > GetBlockCount())
        return false;
    const SbiBlock& b = GetBlock(position - 1);
    start = BlockFrame(static_cast<int16_t>(position), b.first);
    end = BlockFrame(static_cast<int16_t>(position), b.last);
    return true;
}

int32_t SBILIST::ClampFrame(int16_t block, int32_t frame) const
{
    const SbiBlock* b = FindBlockPtr(block);
    if (!b)
        return 0;
    return std::max(b->first, std::min(frame, b->last));
}

bool SBILIST::ClipRange(int16_t block, int32_t start, int32_t end, int32_t& clippedStart,
                        int32_t& clippedEnd) const
{
    clippedStart = 0;
    clippedEnd = -1;
    int32_t first = 0;
    int32_t last = 0;
    if (!GetFrameRange(block, first, last))
        return false;
    const bool inputUsable = (start == 0 && end == -1) || end >= start;
    const bool blockUsable = (first == 0 && last == -1) || last >= first;
    const int32_t lo = std::max(first, start);
    const int32_t hi = std::min(end, last);
    if (!inputUsable || !blockUsable || hi < lo)
        return false;
    clippedStart = lo;
    clippedEnd = hi;
    return true;
}

// ---- running index -------------------------------------------------------------

bool SBILIST::BlockFrameToIndex(int16_t block, int32_t frame, int32_t& index) const
{
    if (!IsValid())
        return false;
    int64_t sum = 0;
    for (const SbiBlock& b : blocks) {
        if (!b.IsValid())
            continue;
        if (b.number == block) {
            index = Clamp32(sum + frame - b.first);
            return b.first <= frame && frame <= b.last;
        }
        sum += static_cast<int64_t>(b.last) - b.first + 1;
    }
    return false;
}

bool SBILIST::IndexToBlockFrame(int32_t index, int16_t& block, int32_t& frame) const
{
    if (!IsValid())
        return false;
    int64_t i = index;
    const SbiBlock* lastValid = nullptr;
    for (const SbiBlock& b : blocks) {
        if (!b.IsValid())
            continue;
        const int64_t span = static_cast<int64_t>(b.last) - b.first;
        if (i - span <= 0) {
            block = b.number;
            frame = Clamp32(i + b.first);
            return true;
        }
        i -= span + 1;
        lastValid = &b;
    }
    const int position = std::min<int>(count, GetBlockCount()) - 1;
    block = GetBlock(position).number;
    frame = Clamp32((lastValid ? static_cast<int64_t>(lastValid->last) : 0) + i + 1);
    return false;
}

bool SBILIST::GetSelectedIndexRange(int32_t& startIndex, int32_t& endIndex) const
{
    if (!IsValid())
        return false;
    const SbiBlock* first = FindBlockPtr(firstBlock);
    const SbiBlock* last = FindBlockPtr(lastBlock);
    if (!first || !last)
        return false;
    BlockFrameToIndex(firstBlock, first->rangeStart, startIndex);
    BlockFrameToIndex(lastBlock, last->rangeEnd, endIndex);
    return true;
}

// ---- selected ranges -------------------------------------------------------------

bool SBILIST::GetSelectedRange(BlockFrame& start, BlockFrame& end) const
{
    if (!IsValid() || IsEmpty())
        return false;
    if (IsBurstMode())
        return GetBurstRangeSpan(start.frame, end.frame);
    const int16_t number =
        firstBlock >= 0 && firstBlock < GetBlockCount() ? GetBlock(firstBlock).number : blocks.front().number;
    start = BlockFrame(number, 0);
    end = BlockFrame(number, -1);
    bool seen = false;
    for (const SbiBlock& b : blocks) {
        if (!b.IsRangeValid())
            continue;
        if (!seen)
            start = BlockFrame(b.number, b.rangeStart);
        seen = true;
        end = BlockFrame(b.number, b.rangeEnd);
    }
    return true;
}

bool SBILIST::GetBurstRangeSpan(int32_t& start, int32_t& end) const
{
    if (IsMultiTriggerMode())
        return false;
    bool any = false;
    for (const SbiBlock& b : blocks) {
        if (!b.IsRangeValid())
            continue;
        start = any ? std::min(start, b.rangeStart) : b.rangeStart;
        end = any ? std::max(end, b.rangeEnd) : b.rangeEnd;
        any = true;
    }
    return any;
}

bool SBILIST::GetRangeFrames(int16_t block, int32_t& start, int32_t& end) const
{
    return BlockPair(block, {&SbiBlock::rangeStart, &SbiBlock::rangeEnd}, &SBILIST::GetBurstRangeSpan, start, end);
}

bool SBILIST::SetRangeStart(int16_t tag, int16_t block, int32_t frame)
{
    bool result = true;
    for (SbiBlock& b : blocks) {
        if (b.number < block) {
            ClearRange(b);
            result = NotifyBlockRange(tag, b.number, 0, -1) && result;
        } else if (b.number == block) {
            firstBlock = block;
            int32_t f = frame;
            if (f < b.first || f > b.last) {
                f = std::max(b.first, std::min(f, b.last));
            } else if (!b.IsRangeValid() || b.rangeEnd < f) {
                b.rangeEnd = b.last;
                b.rangeEndSet = 1;
            }
            b.rangeStart = f;
            b.rangeStartSet = 1;
            result = NotifyBlockRange(tag, b.number, f, b.rangeEnd) && result;
        } else if (b.number < lastBlock) {
            SelectWholeBlock(b);
            result = NotifyBlockRange(tag, b.number, b.first, b.last) && result;
        } else if (b.number == lastBlock) {
            b.rangeStart = b.first;
            result = NotifyBlockRange(tag, b.number, b.first, b.rangeEnd) && result;
        }
    }
    return result;
}

bool SBILIST::SetRangeEnd(int16_t tag, int16_t block, int32_t frame)
{
    bool result = true;
    for (SbiBlock& b : blocks) {
        if (b.number > block) {
            ClearRange(b);
            result = NotifyBlockRange(tag, b.number, 0, -1) && result;
        } else if (b.number == block) {
            lastBlock = block;
            int32_t f = frame;
            if (f < b.first || f > b.last) {
                f = std::max(b.first, std::min(f, b.last));
            } else if (!b.IsRangeValid() || b.rangeStart > f) {
                b.rangeStart = b.first;
                b.rangeStartSet = 1;
            }
            b.rangeEnd = f;
            b.rangeEndSet = 1;
            result = NotifyBlockRange(tag, b.number, b.rangeStart, f) && result;
        } else if (b.number > firstBlock) {
            SelectWholeBlock(b);
            result = NotifyBlockRange(tag, b.number, b.first, b.last) && result;
        } else if (b.number == firstBlock) {
            b.rangeEnd = b.last;
            result = NotifyBlockRange(tag, b.number, b.rangeStart, b.last) && result;
        }
    }
    return result;
}

void SBILIST::SetBlockRangeStart(int16_t tag, int16_t position, int32_t frame)
{
    if (position < 0 || position >= GetBlockCount())
        return;
    GetBlock(position).rangeStart = frame;
    GetBlock(position).rangeStartSet = 1;
    NotifyRangeStart(tag, position, frame);
}

void SBILIST::SetBlockRangeEnd(int16_t tag, int16_t position, int32_t frame)
{
    if (position < 0 || position >= GetBlockCount())
        return;
    GetBlock(position).rangeEnd = frame;
    GetBlock(position).rangeEndSet = 1;
    NotifyRangeEnd(tag, position, frame);
}

// ---- offsets and reference frames ---------------------------------------------------

bool SBILIST::SetBlockFrameOffset(int32_t rate, int16_t block, int32_t newOffset)
{
    if (IsBurstMode())
        return false;
    const SbiBlock* b = FirstOfNumber(block);
    if (!b)
        return false;
    blocks[static_cast<size_t>(b - blocks.data())].SetFrameOffset(rate, newOffset);
    return true;
}

int32_t SBILIST::GetBlockFrameOffset(int16_t block) const
{
    const SbiBlock* b = FindBlockPtr(block);
    return b ? b->frameOffset : 0;
}

bool SBILIST::SetBlockRefFrame(int16_t, int16_t block, int32_t frame)
{
    if (IsBurstMode())
        return false;
    SbiBlock* b = FindBlockPtr(block);
    if (!b)
        return false;
    b->refFrame = frame;
    return true;
}

int32_t SBILIST::GetBlockRefFrame(int16_t block) const
{
    const SbiBlock* b = FindBlockPtr(block);
    return b ? b->refFrame : 0;
}

// ---- times ---------------------------------------------------------------------

double RelTimeSeconds(const RelTime& t)
{
    // The nanosecond count and 1e9 are exact doubles, so the quotient is the
    // correctly rounded value of the decimal text "ssss.mmmuuunnn".
    return Nudged(static_cast<double>(t.TotalNanoseconds()) / 1e9);
}

double FrameToTime(int32_t rate, int32_t frame) { return RelTimeSeconds(RelTime(rate, frame, 0)); }

double FrameToTimePrecise(int32_t rate, int32_t frame)
{
    if (rate == 0)
        return 0.0;
    // Down to a tenth of a microsecond, rounded half up on the magnitude as
    // the seven-decimal time text rounds its last digit.
    const int64_t ns = RelTime(rate, frame, 0).TotalNanoseconds();
    const int64_t tenths = (ns < 0 ? -ns + 50 : ns + 50) / 100;
    return Nudged(static_cast<double>(ns < 0 ? -tenths : tenths) / 1e7);
}

double SBILIST::FrameToTime(int32_t rate, int16_t, int32_t frame) const
{
    if (IsBurstMode())
        return RelTimeSeconds(FrameTimeText(rate, frame));
    return ::FrameToTime(rate, frame);
}

RelTime SBILIST::FrameTimeText(int32_t rate, int32_t frame) const
{
    for (const SbiBlock& b : blocks) {
        if (b.first <= frame && frame <= b.last)
            return RelTime::Sum(b.relTime, RelTime(rate, static_cast<int64_t>(frame) - b.first, 0));
    }
    return RelTime();
}

RelTime SBILIST::BlockFrameTimeText(int32_t rate, int16_t block, int32_t frame) const
{
    const SbiBlock* b = FindBlockPtr(block);
    if (b && b->first <= frame && frame <= b->last)
        return RelTime(rate, frame, 0);
    return RelTime();
}

std::string SBILIST::FramePositionTimeText(int32_t rate, int16_t block, int32_t frame, int layout) const
{
    RelTime t = IsBurstMode() ? FrameTimeText(rate, frame) : BlockFrameTimeText(rate, block, frame);
    return t.Format(layout);
}

std::string FrameTimeTextOf(const SBILIST& list, int32_t rate, int16_t block, int32_t frame)
{
    return list.FramePositionTimeText(rate, block, frame, 1);
}

std::string FrameTimeTextOfFine(const SBILIST& list, int32_t rate, int16_t block, int32_t frame)
{
    return list.FramePositionTimeText(rate, block, frame, 9);
}

int32_t SBILIST::TimeToFrame(int32_t rate, double seconds) const
{
    const auto truncated = [&] { return Clamp32(static_cast<int64_t>(std::clamp(seconds, -2.2e9, 2.2e9))); };
    if (rate == 0 || !std::isfinite(seconds))
        return truncated();
    // Whole nanoseconds, truncated toward zero; kept inside what 64 bits hold.
    const int64_t t = static_cast<int64_t>(std::clamp(seconds, -9.0e9, 9.0e9) * 1e9);
    if (!IsValid() || IsMultiTriggerMode() || blocks.empty())
        return Clamp32(FramesIn(t, rate));

    BlockFrame aPos;
    BlockFrame zPos;
    GetFirstLastPosition(aPos, zPos);
    const SbiBlock* a = FindBlockPtr(aPos.block);
    const SbiBlock* z = FindBlockPtr(zPos.block);
    if (!a || !z)
        return Clamp32(FramesIn(t, rate));

    const int64_t aRel = a->relTime.TotalNanoseconds();
    const int64_t zEnd = z->relTime.TotalNanoseconds() + SpanNs(rate, static_cast<int64_t>(z->last) - z->first);
    if (t <= aRel)
        return Clamp32(a->first - FramesIn(SaturatedDifference(aRel, t), rate));
    if (t >= zEnd)
        return Clamp32(z->last + FramesIn(SaturatedDifference(t, zEnd), rate));

    int64_t prevEnd = aRel + SpanNs(rate, a->last);
    int32_t prevLast = a->last;
    for (const SbiBlock& b : blocks) {
        const int64_t bRel = b.relTime.TotalNanoseconds();
        const int64_t bEnd = bRel + SpanNs(rate, static_cast<int64_t>(b.last) - b.first);
        if (bRel <= t && t <= bEnd)
            return Clamp32(std::min<int64_t>(b.last, b.first + FramesIn(t - bRel, rate)));
        if (prevEnd < t && t < bRel) {
            // A time in the gap goes to the nearer block; the midpoint to the earlier one.
            const int64_t midUs = (prevEnd / 1000 + bRel / 1000) / 2;
            return midUs < t / 1000 ? b.first : prevLast;
        }
        prevEnd = bEnd;
        prevLast = b.last;
    }
    return truncated();
}

AbsTime SBILIST::FrameAbsTime(int32_t rate, int16_t block, int32_t frames, int layout) const
{
    const SbiBlock* b = FirstOfNumber(block);
    if (!b)
        return AbsTime();
    try {
        return AbsTime::AbsTimePlusFrames(b->time, rate, frames, layout);
    } catch (const std::exception&) {
        return AbsTime();
    }
}

bool SBILIST::RefFrameTimeText(int32_t rate, int16_t block, std::string& text, int layout) const
{
    const SbiBlock* found = FindBlockPtr(block);
    if (!found)
        return false;
    // The reference frame is read from the block stored at the position the
    // number names; a number outside the list uses the found block's own.
    const int32_t ref = block >= 0 && block < GetBlockCount() ? GetBlock(block).refFrame : found->refFrame;
    text = FrameAbsTime(rate, block, ref, layout).Format(layout);
    return true;
}

bool SBILIST::GetFramesInTimeRange(int32_t rate, int16_t block, double t0, double t1, int32_t& start,
                                   int32_t& end) const
{
    int32_t first = 0;
    int32_t last = 0;
    if (!GetFrameRange(block, first, last)) {
        start = 0;
        end = -1;
        return false;
    }
    int32_t rs = 0;
    int32_t re = -1;
    if (!GetRangeFrames(block, rs, re)) {
        rs = 0;
        re = -1;
    }
    const double tFirst = FrameToTime(rate, block, first);
    const double tLast = FrameToTime(rate, block, last);
    const bool rangeUsable = (t0 == 0.0 && t1 == -1.0) || t1 >= t0;
    const bool spanUsable = (tFirst == 0.0 && tLast == -1.0) || tLast >= tFirst;
    const double hi = std::min(t1, tLast);
    const double lo = std::max(t0, tFirst);
    if (rangeUsable && spanUsable && hi >= lo) {
        // The two marker values stand for the block's selected start and end.
        start = t0 == -1073.741824 ? (rs > re ? first : rs) : TimeToFrame(rate, lo);
        end = t1 == 1073.7418235 ? (rs > re ? last : re) : TimeToFrame(rate, hi);
        return true;
    }
    if (tFirst > t0) {
        start = first;
        end = first;
    }
    if (t1 > tLast) {
        start = last;
        end = last;
    }
    return false;
}

int64_t MapFrameBySwitch(int64_t frame, int64_t factor, int64_t switchFrame)
{
    if (factor <= 0)
        return frame;
    if (frame < 0)
        return frame * factor;
    if (frame >= switchFrame)
        return factor * (frame - switchFrame) + switchFrame;
    return frame;
}

// ---- texts -------------------------------------------------------------------

std::string SBILIST::BuildText(bool withSecondFraction, bool ranges, int timeFlag) const
{
    if (!CountMatchesBlocks())
        return {};
    std::string text = win::FormatString("%d", count);
    for (const SbiBlock& b : blocks) {
        AbsTime t = b.time;
        if (timeFlag >= 0)
            t.microsecondMode = timeFlag == 1;
        text += win::FormatString("/%d ", b.number);
        text += t.FormatCompact(withSecondFraction);
        text += win::FormatString(" %ld..%ld", static_cast<long>(ranges ? b.rangeStart : b.first),
                                  static_cast<long>(ranges ? b.rangeEnd : b.last));
    }
    return text;
}

std::string SBILIST::GetBlockSummaryText() const { return BuildText(false, false, -1); }
std::string SBILIST::GetBlockSummaryTextFull() const { return BuildText(true, false, -1); }
std::string SBILIST::GetRangeSummaryText() const { return BuildText(false, true, -1); }
std::string SBILIST::GetRangeSummaryTextFull() const { return BuildText(true, true, -1); }
std::string SBILIST::GetBlockListText(int timeFlag) const { return BuildText(false, false, timeFlag == 1 ? 1 : 0); }

void ConversionRangeLabel(int n, std::string& text)
{
    const int16_t k = static_cast<int16_t>(n);
    text = k == 0 ? std::string("Conversion Range :") : win::FormatString("Conversion Range%d :", k + 1);
}

void FileT0Label(int n, std::string& text)
{
    text = n == 0 ? std::string("File T0 :") : win::FormatString("File T0 %d :", n + 1);
}
