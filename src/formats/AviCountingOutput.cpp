#include "formats/AviCountingOutput.h"

#include "formats/ByteOrder.h"

#include <algorithm>

bool AviCountingOutput::Write(const Piece* pieces, size_t count)
{
    if (committed_ || discarded_)
        return false;
    for (size_t i = 0; i < count; ++i) {
        const auto* bytes = static_cast<const uint8_t*>(pieces[i].data);
        const auto size = static_cast<int64_t>(pieces[i].size);
        if (size == 0)
            continue;
        Run run{position_, size, {}};
        if (pieces[i].size <= keepLimit_)
            run.bytes.assign(bytes, bytes + size);
        runs_.push_back(std::move(run));
        longestRun_ = std::max(longestRun_, size);
        sorted_ = false;
        position_ += size;
        bytesWritten_ += pieces[i].size;
        size_ = std::max(size_, position_);
    }
    return true;
}

bool AviCountingOutput::Seek(int64_t offset)
{
    if (offset < 0)
        return false;
    position_ = offset;
    ++seeks_;
    return true;
}

bool AviCountingOutput::Truncate(int64_t size)
{
    if (size < 0)
        return false;
    position_ = size;
    size_ = size;
    std::erase_if(runs_, [size](const Run& run) { return run.offset >= size; });
    sorted_ = false;
    for (Run& run : runs_) {
        if (run.offset + run.size > size) {
            run.size = size - run.offset;
            if (!run.bytes.empty())
                run.bytes.resize(static_cast<size_t>(run.size));
        }
    }
    return true;
}

bool AviCountingOutput::Commit()
{
    if (discarded_)
        return false;
    committed_ = true;
    return true;
}

bool AviCountingOutput::ReadBack(int64_t offset, size_t size, std::vector<uint8_t>& out) const
{
    const int64_t end = offset + static_cast<int64_t>(size);
    if (offset < 0 || end > size_)
        return false;
    if (!sorted_) {
        byOffset_.resize(runs_.size());
        for (size_t i = 0; i < runs_.size(); ++i)
            byOffset_[i] = i;
        std::stable_sort(byOffset_.begin(), byOffset_.end(),
                         [this](size_t a, size_t b) { return runs_[a].offset < runs_[b].offset; });
        sorted_ = true;
    }
    // The runs that may overlap start at most one longest run before `offset`.
    auto first = std::lower_bound(byOffset_.begin(), byOffset_.end(), offset - longestRun_,
                                  [this](size_t i, int64_t at) { return runs_[i].offset < at; });
    std::vector<size_t> overlapping;
    for (auto it = first; it != byOffset_.end() && runs_[*it].offset < end; ++it)
        if (runs_[*it].offset + runs_[*it].size > offset)
            overlapping.push_back(*it);
    // Later writes win.
    std::sort(overlapping.begin(), overlapping.end());
    out.assign(size, 0);
    std::vector<bool> known(size, false);
    for (const size_t i : overlapping) {
        const Run& run = runs_[i];
        const int64_t from = std::max(run.offset, offset);
        const int64_t to = std::min(run.offset + run.size, end);
        for (int64_t p = from; p < to; ++p) {
            const auto at = static_cast<size_t>(p - offset);
            known[at] = !run.bytes.empty();
            if (known[at])
                out[at] = run.bytes[static_cast<size_t>(p - run.offset)];
        }
    }
    return std::all_of(known.begin(), known.end(), [](bool k) { return k; });
}

uint32_t AviCountingOutput::ReadU32(int64_t offset) const
{
    std::vector<uint8_t> bytes;
    return ReadBack(offset, 4, bytes) ? byteorder::le32(bytes.data()) : 0xFFFFFFFFu;
}
