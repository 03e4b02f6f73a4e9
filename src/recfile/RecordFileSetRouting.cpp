// Positions: which part holds a frame, and the frame operations sent to it.

#include "recfile/RecordFileSet.h"

#include "recfile/TvrsConverter.h"

BlockFrame RecordFileSet::GetCurrentPosition() const
{
    return owner_ ? owner_->FileSetPosition() : BlockFrame{0, 0};
}

const TvrsFileData* RecordFileSet::FindPart(BlockFrame position) const
{
    if (files_.size() == 1)
        return &files_.front();
    if (files_.empty())
        return nullptr;
    // Burst recordings are addressed as block 0 with a running frame number.
    if (position.block == 0) {
        const SBILIST& recording = files_.front().recordingBlocks;
        if (recording.IsValid() && recording.IsBurstMode()) {
            for (int k = 0; k < recording.GetBlockCount(); ++k) {
                SbiBlock b;
                if (recording.FindBlock(static_cast<int16_t>(k), b) && b.IsValid() && b.first <= position.frame &&
                    position.frame <= b.last) {
                    position.block = static_cast<int16_t>(k);
                    break;
                }
            }
        }
    }
    for (const TvrsFileData& part : files_) {
        const SBILIST& own = part.ownBlocks;
        SbiBlock b;
        if (own.IsValid() && own.count >= position.block && own.FindBlock(position.block, b) && b.IsValid() &&
            b.rangeStart <= position.frame && position.frame <= b.rangeEnd)
            return &part;
    }
    return nullptr;
}

TvrsFileData* RecordFileSet::FindPart(BlockFrame position)
{
    return const_cast<TvrsFileData*>(std::as_const(*this).FindPart(position));
}

CTvrsConverter* RecordFileSet::FindFile(BlockFrame position) const
{
    const TvrsFileData* part = FindPart(position);
    return part ? part->converter.get() : nullptr;
}

CTvrsConverter* RecordFileSet::FindNearestFile(BlockFrame position) const
{
    if (files_.size() == 1)
        return files_.front().converter.get();
    // A position outside the recording moves to its nearest end; one between
    // two used blocks belongs to no part.
    const auto used = [](const SbiBlock& b) { return b.rangeStart != 0 || b.rangeEnd != -1; };
    const int n = combined_.GetBlockCount();
    BlockFrame first{-1, 0}, last{-1, 0};
    for (int k = 0; k < n && first.block < 0; ++k) {
        SbiBlock b;
        if (combined_.FindBlock(static_cast<int16_t>(k), b) && used(b))
            first = {static_cast<int16_t>(k), b.rangeStart};
    }
    for (int k = n - 1; k >= 0 && last.block < 0; --k) {
        SbiBlock b;
        if (combined_.FindBlock(static_cast<int16_t>(k), b) && used(b))
            last = {static_cast<int16_t>(k), b.rangeEnd};
    }
    if (first.block >= 0 && last.block >= 0) {
        if (first.block == last.block)
            position = position.frame > last.frame ? last : first;
        else if (position.block <= first.block)
            position = first;
        else if (position.block >= last.block)
            position = last;
        else
            position = {-1, 0};
    }
    return FindFile(position);
}

CTvrsConverter* RecordFileSet::FindFileOrNearest(BlockFrame position) const
{
    CTvrsConverter* c = FindFile(position);
    return c ? c : FindNearestFile(position);
}

int RecordFileSet::GetStartFrame() const
{
    if (!combined_.IsValid())
        return -1;
    for (int k = 0; k < combined_.GetBlockCount(); ++k) {
        SbiBlock b;
        if (combined_.FindBlock(static_cast<int16_t>(k), b) && b.IsValid())
            return b.rangeStart;
    }
    return -1;
}

int RecordFileSet::GetEndFrame()
{
    if (!combined_.IsValid())
        return -1;
    const int16_t stopAt = combined_.IsMultiTriggerMode() ? GetCurrentBlock() : int16_t{-1};
    int end = -1;
    for (int k = 0; k < combined_.GetBlockCount(); ++k) {
        SbiBlock b;
        if (!combined_.FindBlock(static_cast<int16_t>(k), b) || !b.IsValid())
            continue;
        end = b.rangeEnd;
        if (k == stopAt)
            break;
    }
    return end;
}

void RecordFileSet::RequestFrameImage(int16_t block, int32_t frame)
{
    if (CTvrsConverter* c = FindFile({block, frame}))
        c->RequestFrameImage();
}

int RecordFileSet::IsImageDelivered(int16_t block, int32_t frame) const
{
    const TvrsFileData* part = FindPart({block, frame});
    return part ? part->imageDelivered : 0;
}

void RecordFileSet::SetImageDelivered(int16_t block, int32_t frame)
{
    if (TvrsFileData* part = FindPart({block, frame}))
        part->imageDelivered = 1;
}

void RecordFileSet::ReadFrameData(int16_t block, int32_t frame, std::span<std::byte> buffer, int32_t size)
{
    if (CTvrsConverter* c = FindFile({block, frame}))
        c->ReadFrameData(buffer, size);
}

void RecordFileSet::ReadFrame(int16_t block, int32_t frame, std::span<std::byte> buffer)
{
    if (CTvrsConverter* c = FindFile({block, frame}))
        c->ReadFrame(buffer);
}

bool RecordFileSet::ReadFrameRows(int16_t block, int32_t frame, std::span<std::byte> rows, int32_t width,
                                  int32_t height, int32_t bitCount)
{
    CTvrsConverter* c = FindFile({block, frame});
    return c != nullptr && c->ReadFrameRows(rows, width, height, bitCount);
}

void RecordFileSet::ConvertToFile(const std::string& path, int16_t startBlock, int32_t startFrame, int16_t endBlock,
                                  int32_t endFrame)
{
    if (CTvrsConverter* c = CurrentPositionFile())
        c->ConvertToFile(path, startBlock, startFrame, endBlock, endFrame);
}

void RecordFileSet::QueryFrame142(int16_t block, int32_t frame, std::string* text1, std::string* text2,
                                  std::string* text3)
{
    if (CTvrsConverter* c = FindFileOrNearest({block, frame}))
        c->QueryFrame142(block, frame, text1, text2, text3);
}

void RecordFileSet::QueryFrame151(int16_t block, int32_t frame, std::string* text, int32_t* value1,
                                  int32_t* value2)
{
    if (CTvrsConverter* c = FindFileOrNearest({block, frame}))
        c->QueryFrame151(block, frame, text, value1, value2);
}

void RecordFileSet::QueryFrame196(int16_t block, int32_t frame, std::string* text, int32_t* value1,
                                  int32_t* value2)
{
    if (CTvrsConverter* c = FindFileOrNearest({block, frame}))
        c->QueryFrame196(block, frame, text, value1, value2);
}

void RecordFileSet::QueryFrame169(int16_t block, int32_t frame, int16_t* value)
{
    // The part of the current position answers for the frame asked about.
    if (CTvrsConverter* c = CurrentPositionFile())
        c->QueryFrame169(block, frame, value);
}

void RecordFileSet::SetCurrentBlockAtPosition(int16_t block)
{
    if (CTvrsConverter* c = CurrentPositionFile())
        GuardConverterCall(ConverterCatch::E5, "SetCurrentBlock", [&] { c->SetCurrentBlock(block); });
}

void RecordFileSet::SelectFrame(int16_t block, int32_t frame)
{
    if (CTvrsConverter* c = FindFile({block, frame}))
        c->SelectFrame(block, frame);
}

void RecordFileSet::SetTrigFrameAtPosition(int32_t value)
{
    if (CTvrsConverter* c = CurrentPositionFile())
        c->SetTrigFrame2(value);
}

int RecordFileSet::GetValue29AtPosition()
{
    CTvrsConverter* c = CurrentPositionFile();
    return c ? c->GetValue29() : 0;
}

void RecordFileSet::AdjustInputBlackLevel(int32_t* value)
{
    CTvrsConverter* c = CurrentPositionFile();
    if (!c || !GuardConverterCall(ConverterCatch::E5, "AdjustInputBlackLevel", [&] { c->AdjustInputBlackLevel(value); }))
        return;
    SetInputBlackLevel(c->GetInputBlackLevel());
}

int RecordFileSet::AdjustBrightnessContrast()
{
    CTvrsConverter* c = CurrentPositionFile();
    if (!c)
        return 0;
    const int result = c->AdjustBrightnessContrast();
    SetBrightness(c->GetBrightness());
    SetContrast(c->GetContrast());
    return result;
}

int RecordFileSet::AdjustCustomChroma()
{
    CTvrsConverter* c = CurrentPositionFile();
    if (!c)
        return 0;
    const int result = c->AdjustCustomChroma();
    SetHue(c->GetHue());
    SetChroma(c->GetChroma());
    return result;
}

int RecordFileSet::AdjustCustomLuminance()
{
    CTvrsConverter* c = CurrentPositionFile();
    if (!c)
        return 0;
    int result = 0;
    GuardConverterCall(ConverterCatch::E5, "AdjustCustomLuminance", [&] { result = c->AdjustCustomLuminance(); });
    if (result == 1) {
        SetCustomLutMin(c->GetCustomLutMin());
        SetCustomLutMax(c->GetCustomLutMax());
        SetCustomLutGamma(c->GetCustomLutGamma());
    }
    return result;
}

void RecordFileSet::AutoWhiteBalance()
{
    CTvrsConverter* c = CurrentPositionFile();
    if (!c)
        return;
    GuardConverterCall(ConverterCatch::E5, "AutoWhiteBalance", [&] { c->AutoWhiteBalance(); });
    const double r = c->GetWbRGain();
    const double b = c->GetWbBGain();
    const double yr = c->GetWbYRGain();
    const double yg = c->GetWbYGGain();
    const double yb = c->GetWbYBGain();
    // A negative gain is one the converter does not have for this file.
    const bool twoGains = r >= 0 && b >= 0;
    const bool threeGains = yr >= 0 && yg >= 0 && yb >= 0;
    const auto setTwo = [&] {
        SetWbRGain(r);
        SetWbBGain(b);
    };
    const auto setThree = [&] {
        SetWbYRGain(yr);
        SetWbYBGain(yb);
        SetWbYGGain(yg);
    };
    if (GetConvertType() == 1) {
        if (twoGains)
            setTwo();
        else if (threeGains)
            setThree();
    } else if (threeGains) {
        setThree();
    } else if (twoGains) {
        setTwo();
    }
}

bool RecordFileSet::QueryValue179At(int16_t block, int32_t frame, int16_t which, std::span<std::byte> buffer,
                                    int32_t* count)
{
    CTvrsConverter* c = FindFile({block, frame});
    if (!c || !count)
        return false;
    bool answered = false;
    GuardConverterCall(ConverterCatch::E5, "QueryValue179", [&] {
        c->QueryValue179(which, count, buffer);
        answered = *count > 0;
    });
    if (answered || which != 0)
        return answered;
    // The raw form falls back to the stored-sample query of the current part.
    if (*count == 0 && !QueryValue137({}, 0, count))
        return false;
    return QueryValue137(buffer, *count, count);
}

int RecordFileSet::QueryValue179(int16_t which)
{
    int32_t count = 0;
    const BlockFrame at = GetCurrentPosition();
    if (!QueryValue179At(at.block, at.frame, which, {}, &count) && which == 0)
        QueryValue137({}, 0, &count);
    return count;
}

void RecordFileSet::GetLutTableData(int32_t* value, std::span<uint16_t> table)
{
    if (CTvrsConverter* c = CurrentPositionFile())
        GuardConverterCall(ConverterCatch::E5, "GetLutTableData", [&] { c->GetLutTableData(value, table); });
}

void RecordFileSet::SetLutTableData(int32_t value, std::span<uint16_t> table)
{
    if (CTvrsConverter* c = CurrentPositionFile())
        GuardConverterCall(ConverterCatch::E5, "SetLutTableData", [&] { c->SetLutTableData(value, table); });
}
