#include "formats/AVI2.h"

#include "formats/ByteOrder.h"
#include "formats/CodecTable.h"
#include "formats/JpegCodec.h"
#include "formats/MjpegCodec.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr uint32_t ckRIFF = MakeFourCC("RIFF");
constexpr uint32_t ckLIST = MakeFourCC("LIST");
constexpr uint32_t ckIdx1 = MakeFourCC("idx1");
constexpr uint32_t ckIndx = MakeFourCC("indx");
constexpr uint32_t ckIx00 = MakeFourCC("ix00");
constexpr uint32_t ckJUNK = MakeFourCC("JUNK");
constexpr uint32_t ckMovi = MakeFourCC("movi");
constexpr uint32_t ck00dc = MakeFourCC("00dc");
constexpr uint32_t ck00db = MakeFourCC("00db");
constexpr uint32_t FlagsOwnFrame = 0x11; // key frame
constexpr uint32_t StdEntriesCap = 15000;
constexpr uint8_t PadByte = 0x3F;

} // namespace

AVI2::AVI2(const char* path, int32_t mode) : mode_(mode)
{
    const std::string name = path != nullptr ? path : "";
    if (mode == ModeRead) {
        auto input = std::make_unique<AviFileInput>(name);
        if (input->IsOpen())
            input_ = std::move(input);
    } else if (mode == ModeWrite || mode == ModeReadWrite) {
        auto output = std::make_unique<AviFileOutput>(name);
        if (output->IsOpen())
            output_ = std::move(output);
    }
}

AVI2::AVI2(std::unique_ptr<AviOutput> output, int32_t mode) : mode_(mode), output_(std::move(output)) {}

AVI2::AVI2(std::unique_ptr<AviInput> input) : mode_(ModeRead), input_(std::move(input)) {}

AVI2::~AVI2()
{
    FinishWrite();
}

bool AVI2::Put(const void* data, size_t size)
{
    return output_->Write(data, size);
}

bool AVI2::PutWord(uint32_t value)
{
    uint8_t bytes[4];
    byteorder::putU32(bytes, value, false);
    return Put(bytes, 4);
}

bool AVI2::PatchWord(int64_t offset, uint32_t value)
{
    return output_->Seek(offset) && PutWord(value);
}

int32_t AVI2::CreateVideoStream(const AviStreamInfo* streamInfo, uint32_t frameCount, int32_t openDml)
{
    return CreateVideoStream(streamInfo, frameCount, 0, nullptr, 0, 0, openDml, 0);
}

int32_t AVI2::CreateVideoStream(const AviStreamInfo* info, uint32_t frameCount, uint32_t textId, const void* text,
                                int32_t textLength, int32_t ownJpeg, int32_t openDml, int32_t gray8)
{
    if (!Usable() || created_ || info == nullptr || (mode_ != ModeWrite && mode_ != ModeReadWrite))
        return 0;
    try {
        created_ = true;
        streamInfo_ = *info;
        openDml_ = openDml != 0;
        riffThreshold_ = RiffThreshold;
        superCapacity_ = 256;
        entriesPerIndex_ = 8192;
        firstRiff_ = true;
        textOffset_ = -1;

        const int32_t width = info->rcFrame.right - info->rcFrame.left;
        const int32_t height = info->rcFrame.bottom - info->rcFrame.top;
        inputFormat_ = DibHeader();
        inputFormat_.biWidth = width;
        inputFormat_.biHeight = height;
        inputFormat_.biBitCount = 24;
        inputFormat_.biSizeImage = DibImageBytes(width, height, 24);
        if (width <= 0 || height <= 0 || inputFormat_.biSizeImage == 0)
            return 0;

        // The text is stored with an even length; an odd one gets a zero byte.
        std::vector<uint8_t> textBytes;
        if (textId != 0 && text != nullptr && textLength > 0) {
            const auto* t = static_cast<const uint8_t*>(text);
            textBytes.assign(t, t + textLength);
            if (textBytes.size() & 1)
                textBytes.push_back(0);
        }

        const uint32_t c = info->fccHandler;
        ownJpeg_ = ownJpeg != 0 && c == fccMJPG;
        if (ownJpeg_) {
            const auto block = MjpegFormatBlock(width, height, inputFormat_.biSizeImage, fccMJPG);
            outputFormat_.assign(block.begin(), block.end());
            const uint32_t q = info->dwQuality;
            const int32_t quality =
                q < 100 ? static_cast<int32_t>(q) : MjpegCodec::JpegQuality(q > 10000 ? -1 : static_cast<int32_t>(q));
            jpeg_ = std::make_unique<CJpeg2>();
            if (!jpeg_->Create(width, height, quality, JpegDctFloat)) {
                jpeg_.reset();
                outputFormat_.clear();
                return 0;
            }
            compressed_.resize(static_cast<size_t>(inputFormat_.biSizeImage) + 768);
        } else if (c == 0 || c == fccDIB) {
            if (gray8 != 0) {
                inputFormat_.biBitCount = 8;
                inputFormat_.biSizeImage = DibImageBytes(width, height, 8);
                inputFormat_.biClrUsed = 256;
            }
            outputFormat_.resize(DibHeader::Size + 4 * inputFormat_.biClrUsed);
            inputFormat_.Write(outputFormat_.data());
            for (uint32_t i = 0; i < inputFormat_.biClrUsed; ++i) {
                uint8_t* entry = outputFormat_.data() + DibHeader::Size + 4 * i;
                entry[0] = entry[1] = entry[2] = static_cast<uint8_t>(i);
            }
        } else {
            codec_ = CodecTable::Instance().Open(c);
            uint8_t input[DibHeader::Size];
            inputFormat_.Write(input);
            DibHeader out;
            if (codec_ == nullptr || !codec_->GetCompressFormat(input, sizeof input, outputFormat_) ||
                !DibHeader::Read(outputFormat_.data(), outputFormat_.size(), out) || out.biSizeImage == 0) {
                codec_.reset();
                return 0;
            }
        }
        DibHeader out;
        DibHeader::Read(outputFormat_.data(), outputFormat_.size(), out);
        chunkId_ = codec_ != nullptr ? ck00dc : ck00db;

        if (frameCount != 0) {
            if (inputFormat_.biSizeImage == 0)
                return 0;
            entriesPerIndex_ = std::min({0xFFFFFFFFu / inputFormat_.biSizeImage, StdEntriesCap, frameCount});
            superCapacity_ = frameCount / entriesPerIndex_ + 1;
        }
        const uint32_t S = superCapacity_;
        const auto formatSize = static_cast<uint32_t>(outputFormat_.size());
        uint32_t hdrlSize = formatSize + 152;
        uint32_t strlSize = formatSize + 76;
        if (!textBytes.empty()) {
            hdrlSize += static_cast<uint32_t>(textBytes.size()) + 8;
            strlSize += static_cast<uint32_t>(textBytes.size()) + 8;
        }
        if (openDml_) {
            hdrlSize += 16 * S + 300;
            strlSize += 16 * S + 32;
        }

        AviMainHeader main;
        const uint64_t micro = info->dwRate != 0
                                   ? (uint64_t(info->dwScale) * 1000000u + info->dwRate / 2) / info->dwRate
                                   : 0;
        main.dwMicroSecPerFrame = static_cast<uint32_t>(std::min<uint64_t>(micro, 0xFFFFFFFFu));
        main.dwFlags = AviMainHeader::AVIF_HASINDEX | AviMainHeader::AVIF_MUSTUSEINDEX |
                       AviMainHeader::AVIF_TRUSTCKTYPE;
        main.dwStreams = 1;
        main.dwSuggestedBufferSize = out.biSizeImage != 0 ? out.biSizeImage + 8 : 0;
        main.dwWidth = static_cast<uint32_t>(out.biWidth);
        main.dwHeight = static_cast<uint32_t>(out.biHeight);

        AviStreamHeader strh;
        strh.fccType = streamtypeVIDEO;
        strh.fccHandler = info->fccHandler;
        strh.dwFlags = info->dwFlags;
        strh.wPriority = info->wPriority;
        strh.wLanguage = info->wLanguage;
        strh.dwInitialFrames = info->dwInitialFrames;
        strh.dwScale = info->dwScale;
        strh.dwRate = info->dwRate;
        strh.dwStart = info->dwStart;
        strh.dwLength = info->dwLength;
        strh.dwSuggestedBufferSize = info->dwSuggestedBufferSize;
        strh.dwQuality = info->dwQuality;
        strh.dwSampleSize = info->dwSampleSize;
        strh.rcFrame[2] = static_cast<int16_t>(info->rcFrame.right);
        strh.rcFrame[3] = static_cast<int16_t>(info->rcFrame.bottom);

        uint8_t block[AviMainHeader::Size];
        bool ok = output_->Seek(0) && PutWord(ckRIFF);
        riffSizeOffset_ = 4;
        ok = ok && PutWord(0) && PutWord(MakeFourCC("AVI ")) && PutWord(ckLIST) && PutWord(hdrlSize) &&
             PutWord(MakeFourCC("hdrl"));
        riffSize_ = hdrlSize + 12;
        avihOffset_ = static_cast<uint32_t>(output_->Position());
        main.Write(block);
        ok = ok && PutWord(MakeFourCC("avih")) && PutWord(AviMainHeader::Size) && Put(block, sizeof block);
        ok = ok && PutWord(ckLIST) && PutWord(strlSize) && PutWord(MakeFourCC("strl"));
        strhOffset_ = static_cast<uint32_t>(output_->Position());
        strh.Write(block);
        ok = ok && PutWord(MakeFourCC("strh")) && PutWord(AviStreamHeader::Size) && Put(block, sizeof block);
        ok = ok && PutWord(MakeFourCC("strf")) && PutWord(formatSize) && Put(outputFormat_.data(), formatSize);
        if (!textBytes.empty()) {
            ok = ok && PutWord(textId) && PutWord(static_cast<uint32_t>(textBytes.size()));
            textOffset_ = output_->Position();
            textLength_ = static_cast<uint32_t>(textBytes.size());
            ok = ok && Put(textBytes.data(), textBytes.size());
        }
        if (openDml_) {
            uint8_t super[24] = {};
            byteorder::putU16(super, 4, false);
            byteorder::putU32(super + 8, chunkId_, false);
            ok = ok && PutWord(ckIndx) && PutWord(16 * S + 24) && Put(super, sizeof super);
            superEntriesOffset_ = static_cast<uint32_t>(output_->Position());
            const std::vector<uint8_t> zeros(16 * static_cast<size_t>(S), 0);
            ok = ok && Put(zeros.data(), zeros.size());
            ok = ok && PutWord(ckLIST) && PutWord(260) && PutWord(MakeFourCC("odml"));
            dmlhOffset_ = static_cast<uint32_t>(output_->Position());
            const std::vector<uint8_t> dmlh(248, 0);
            ok = ok && PutWord(MakeFourCC("dmlh")) && PutWord(248) && Put(dmlh.data(), dmlh.size());
        }
        superEntries_.assign(1, SuperEntry());
        currentSuper_ = 0;

        // The movi list starts on a 2048-byte boundary.
        const int64_t r = output_->Position() % 2048;
        if (r != 0) {
            const int64_t n = r > 2040 ? 4088 - r : 2040 - r;
            const std::vector<uint8_t> zeros(static_cast<size_t>(n), 0);
            ok = ok && PutWord(ckJUNK) && PutWord(static_cast<uint32_t>(n)) && Put(zeros.data(), zeros.size());
            riffSize_ += static_cast<uint32_t>(n) + 8;
        }
        ok = ok && PutWord(ckLIST);
        moviSizeOffset_ = output_->Position();
        ok = ok && PutWord(0) && PutWord(ckMovi);
        moviSize_ = 4;
        riffSize_ += 12;
        nextChunkOffset_ = 4;
        if (!ok) {
            broken_ = true;
            return 0;
        }
        writing_ = true;
        AviCompressOptions defaults;
        defaults.dwKeyFrameEvery = 1;
        defaults.dwQuality = info->dwQuality;
        return SetCompressOptions(&defaults);
    } catch (...) {
        broken_ = true;
        return 0;
    }
}

int32_t AVI2::SetCompressOptions(const AviCompressOptions* options)
{
    if (options == nullptr)
        return 0;
    if (codec_ != nullptr && codecStarted_)
        codec_->CompressEnd();
    codecStarted_ = false;
    compVars_ = CompVars();
    compVars_.cbSize = CompVars::RecordSize;
    compVars_.dwFlags = CompVars::ICMF_COMPVARS_VALID;
    compVars_.fccType = fccVIDC;
    compVars_.fccHandler = streamInfo_.fccHandler;
    compVars_.lKey = options->dwKeyFrameEvery != 0 ? static_cast<int32_t>(options->dwKeyFrameEvery) : 1;
    compVars_.lDataRate = static_cast<int32_t>(options->dwBytesPerSecond);
    compVars_.lQ = options->dwQuality != 0 ? static_cast<int32_t>(options->dwQuality) : -1;
    bool result = true;
    if (!options->parms.empty() && codec_ != nullptr)
        result = codec_->SetState(options->parms);
    if (codec_ == nullptr || ownJpeg_)
        return result ? 1 : 0;
    CodecSettings settings;
    settings.quality = compVars_.lQ > 10000 ? -1 : compVars_.lQ;
    settings.keyRate = compVars_.lKey;
    settings.dataRate = compVars_.lDataRate;
    settings.rate = streamInfo_.dwRate;
    settings.scale = streamInfo_.dwScale;
    uint8_t input[DibHeader::Size];
    inputFormat_.Write(input);
    codecStarted_ = codec_->CompressBegin(input, sizeof input, settings);
    return codecStarted_ ? 1 : 0;
}

int32_t AVI2::SetCodecState(const void* state, int32_t size)
{
    if (codec_ == nullptr)
        return 0;
    if (codecStarted_)
        codec_->CompressEnd();
    codecStarted_ = false;
    if (state != nullptr && size > 0) {
        const auto* bytes = static_cast<const uint8_t*>(state);
        if (!codec_->SetState(std::vector<uint8_t>(bytes, bytes + size)))
            return 0;
    }
    AviCompressOptions options;
    options.dwKeyFrameEvery = static_cast<uint32_t>(compVars_.lKey);
    options.dwQuality = static_cast<uint32_t>(compVars_.lQ);
    options.dwBytesPerSecond = static_cast<uint32_t>(compVars_.lDataRate);
    return SetCompressOptions(&options);
}

int32_t AVI2::WriteFrame(const void* pixels, int32_t size)
{
    uint32_t chunkSize = 0;
    uint64_t totalBytes = 0;
    return WriteFrame(pixels, size, &chunkSize, &totalBytes);
}

int32_t AVI2::WriteFrame(const void* pixels, int32_t size, uint32_t* chunkSize, uint64_t* totalBytes)
{
    if (!writing_ || failed_ || !Usable() || pixels == nullptr || size < 0)
        return 0;
    try {
        const void* data = pixels;
        uint32_t length = static_cast<uint32_t>(size);
        uint32_t flags = FlagsOwnFrame;
        std::vector<uint8_t> coded;
        if (ownJpeg_) {
            // A frame the encoder cannot take is not stored at all.
            if (static_cast<uint32_t>(size) < inputFormat_.biSizeImage)
                return 0;
            const int32_t n = jpeg_->Compress(static_cast<const uint8_t*>(pixels), compressed_.data(),
                                              compressed_.size());
            if (n <= 0)
                return 0;
            data = compressed_.data();
            length = static_cast<uint32_t>(n);
        } else if (codec_ != nullptr) {
            bool key = false;
            if (!codecStarted_ ||
                !codec_->Compress(static_cast<const uint8_t*>(pixels), static_cast<size_t>(size), coded, key))
                return 0;
            data = coded.data();
            length = static_cast<uint32_t>(coded.size());
            flags = key ? AVIIF_KEYFRAME : 0;
        }
        return StoreFrame(data, length, flags, chunkSize, totalBytes);
    } catch (...) {
        return 0;
    }
}

int32_t AVI2::WriteCompressedFrame(const void* data, int32_t size, uint32_t* chunkSize, uint64_t* totalBytes)
{
    if (!writing_ || failed_ || !Usable() || data == nullptr || size <= 0 || codec_ != nullptr)
        return 0;
    try {
        return StoreFrame(data, static_cast<uint32_t>(size), FlagsOwnFrame, chunkSize, totalBytes);
    } catch (...) {
        return 0;
    }
}

int32_t AVI2::StoreFrame(const void* data, uint32_t length, uint32_t flags, uint32_t* chunkSize, uint64_t* totalBytes)
{
    const int32_t result = WriteChunk(data, length, flags);
    if (result == 0)
        return 0;
    totalBytes_ += length;
    if (chunkSize != nullptr)
        *chunkSize = length;
    if (totalBytes != nullptr)
        *totalBytes = totalBytes_;
    return result;
}

int32_t AVI2::WriteChunk(const void* data, uint32_t size, uint32_t flags)
{
    if (data == nullptr || !writing_ || !Usable())
        return 0;
    const uint32_t pad = size & 1;
    if (openDml_) {
        const bool full = entriesPerIndex_ == 0 || stdEntries_.size() >= entriesPerIndex_;
        const bool nextRiff = riffSize_ > riffThreshold_;
        // Where this chunk's data would land: after a new RIFF part header
        // (and the first part's legacy index) when one comes first. Entries
        // hold 32-bit offsets from the index base, so the index ends before
        // the data of a chunk would pass that span; the previous chunk's own
        // size counts, as frames of a codec differ in size.
        const uint64_t riffHeader = nextRiff ? 24 + (firstRiff_ ? 8 + 16 * uint64_t(legacy_.size()) : 0) : 0;
        const uint64_t dataOffset = static_cast<uint64_t>(output_->Position()) + riffHeader + 8;
        const bool beyondSpan = haveStdHeader_ && dataOffset - stdBaseOffset_ + size > spanLimit_;
        const bool newIndex = haveStdHeader_ && (full || beyondSpan);
        // The super index was sized when the stream was made; a standard
        // index it has no entry for would be lost.
        if (newIndex && currentSuper_ + 1 >= superCapacity_)
            return 0;
        if (nextRiff && !StartNextRiff()) {
            broken_ = true;
            return 0;
        }
        if (newIndex) {
            if (!FlushStandardIndex()) {
                broken_ = true;
                return 0;
            }
            entriesPerIndex_ = superEntries_[currentSuper_].dwDuration;
            superEntries_.push_back(SuperEntry());
            ++currentSuper_;
            haveStdHeader_ = false;
        }
        if (!haveStdHeader_) {
            const uint32_t E = entriesPerIndex_;
            superEntries_[currentSuper_].qwOffset = static_cast<uint64_t>(output_->Position());
            uint8_t header[32] = {};
            byteorder::putU32(header, ckIx00, false);
            byteorder::putU32(header + 4, 8 * E + 24, false);
            byteorder::putU16(header + 8, 2, false);
            header[11] = 1;
            byteorder::putU32(header + 12, E, false);
            byteorder::putU32(header + 16, chunkId_, false);
            const std::vector<uint8_t> zeros(8 * static_cast<size_t>(E), 0);
            const AviOutput::Piece pieces[] = {{header, sizeof header}, {zeros.data(), zeros.size()}};
            stdEntriesOffset_ = output_->Position() + 32;
            if (!output_->Write(pieces, 2)) {
                broken_ = true;
                return 0;
            }
            haveStdHeader_ = true;
            stdBaseOffset_ = static_cast<uint64_t>(output_->Position());
            stdEntries_.clear();
            riffSize_ += 8 * E + 32;
            moviSize_ += 8 * E + 32;
            nextChunkOffset_ += 8 * E + 32;
        }
    }

    const int64_t start = output_->Position();
    uint8_t header[8];
    byteorder::putU32(header, chunkId_, false);
    byteorder::putU32(header + 4, size, false);
    const uint8_t padByte = PadByte;
    const AviOutput::Piece pieces[] = {{header, 8}, {data, size}, {&padByte, pad}};
    if (!output_->Write(pieces, 3)) {
        // Keep the file as it was before this frame.
        failed_ = true;
        if (!output_->Truncate(start))
            broken_ = true;
        return 0;
    }
    const uint64_t dataOffset = static_cast<uint64_t>(start) + 8;
    ++framesFile_;
    ++framesRiff_;
    if (firstRiff_)
        legacy_.push_back({chunkId_, flags, nextChunkOffset_, size});
    if (openDml_) {
        stdEntries_.push_back({static_cast<uint32_t>(dataOffset - stdBaseOffset_),
                               (flags & AVIIF_KEYFRAME) ? size : (size | 0x80000000u)});
        superEntries_[currentSuper_].dwDuration = static_cast<uint32_t>(stdEntries_.size());
        superEntries_[currentSuper_].dwSize = 8 * entriesPerIndex_ + 24 + 8;
    }
    riffSize_ += 8 + size + pad;
    moviSize_ += 8 + size + pad;
    nextChunkOffset_ += 8 + size + pad;
    return 1;
}

bool AVI2::WriteLegacyIndex()
{
    std::vector<uint8_t> table(8 + 16 * legacy_.size());
    byteorder::putU32(table.data(), ckIdx1, false);
    byteorder::putU32(table.data() + 4, static_cast<uint32_t>(16 * legacy_.size()), false);
    for (size_t i = 0; i < legacy_.size(); ++i) {
        uint8_t* e = table.data() + 8 + 16 * i;
        byteorder::putU32(e, legacy_[i].ckid, false);
        byteorder::putU32(e + 4, legacy_[i].dwFlags, false);
        byteorder::putU32(e + 8, legacy_[i].dwChunkOffset, false);
        byteorder::putU32(e + 12, legacy_[i].dwChunkLength, false);
    }
    if (!Put(table.data(), table.size()))
        return false;
    riffSize_ += static_cast<uint32_t>(16 * legacy_.size() + 8);
    legacy_.clear();
    legacy_.shrink_to_fit();
    return framesRiff_ == 0 || (output_->Seek(avihOffset_ + 24) && PutWord(framesRiff_));
}

bool AVI2::StartNextRiff()
{
    int64_t end = output_->Position();
    if (firstRiff_) {
        firstRiff_ = false;
        if (!WriteLegacyIndex())
            return false;
        end += 8 + 16 * int64_t(framesRiff_);
    }
    if (!PatchWord(riffSizeOffset_, riffSize_) || !PatchWord(moviSizeOffset_, moviSize_) || !output_->Seek(end))
        return false;
    riffSizeOffset_ = end + 4;
    moviSizeOffset_ = end + 16;
    if (!PutWord(ckRIFF) || !PutWord(0) || !PutWord(MakeFourCC("AVIX")) || !PutWord(ckLIST) || !PutWord(0) ||
        !PutWord(ckMovi))
        return false;
    moviSize_ = 4;
    framesAll_ += framesRiff_;
    framesRiff_ = 0;
    riffSize_ = 16;
    return true;
}

bool AVI2::FlushStandardIndex()
{
    if (!openDml_ || !writing_ || stdEntries_.empty() || !haveStdHeader_)
        return false;
    const int64_t back = output_->Position();
    std::vector<uint8_t> entries(8 * stdEntries_.size());
    for (size_t i = 0; i < stdEntries_.size(); ++i) {
        byteorder::putU32(entries.data() + 8 * i, stdEntries_[i].dwOffset, false);
        byteorder::putU32(entries.data() + 8 * i + 4, stdEntries_[i].dwSize, false);
    }
    uint8_t base[8];
    byteorder::putU64(base, stdBaseOffset_, false);
    const bool ok = PatchWord(stdEntriesOffset_ - 20, static_cast<uint32_t>(stdEntries_.size())) &&
                    output_->Seek(stdEntriesOffset_ - 12) && Put(base, 8) && output_->Seek(stdEntriesOffset_) &&
                    Put(entries.data(), entries.size()) && output_->Seek(back);
    stdEntries_.clear();
    return ok;
}

void AVI2::ReleaseCompression()
{
    legacy_.clear();
    inputFormat_ = DibHeader();
    outputFormat_.clear();
    if (codec_ != nullptr && codecStarted_)
        codec_->CompressEnd();
    codecStarted_ = false;
    codec_.reset();
    if (jpeg_ != nullptr)
        jpeg_->Release();
    jpeg_.reset();
    compressed_ = std::vector<uint8_t>();
}

int32_t AVI2::FinishWrite()
{
    if (mode_ == ModeRead) {
        for (size_t i = 0; i < videos_.size(); ++i)
            EndDecompress(i);
        videos_.clear();
        frameBuffer_ = std::vector<uint8_t>();
        return 1;
    }
    if (!writing_ || output_ == nullptr)
        return 0;
    bool ok = !broken_;
    try {
        const int64_t end = output_->Position();
        framesAll_ += framesRiff_;
        if (ok && firstRiff_)
            ok = output_->Seek(end) && WriteLegacyIndex();
        ok = ok && PatchWord(riffSizeOffset_, riffSize_) && PatchWord(strhOffset_ + 40, framesFile_);
        if (ok && openDml_) {
            // The current index counts only when it holds a frame.
            const bool current = haveStdHeader_ && !stdEntries_.empty();
            const uint32_t used = currentSuper_ + (superEntries_[currentSuper_].dwDuration > 0 ? 1 : 0);
            std::vector<uint8_t> entries(16 * static_cast<size_t>(used));
            for (uint32_t i = 0; i < used; ++i) {
                byteorder::putU64(entries.data() + 16 * i, superEntries_[i].qwOffset, false);
                byteorder::putU32(entries.data() + 16 * i + 8, superEntries_[i].dwSize, false);
                byteorder::putU32(entries.data() + 16 * i + 12, superEntries_[i].dwDuration, false);
            }
            ok = PatchWord(superEntriesOffset_ - 20, used) && output_->Seek(superEntriesOffset_) &&
                 Put(entries.data(), entries.size());
            if (ok && current)
                ok = FlushStandardIndex();
            else if (ok && haveStdHeader_)
                ok = PatchWord(stdEntriesOffset_ - 20, 0);
            ok = ok && PatchWord(dmlhOffset_ + 8, framesAll_);
        }
        ok = ok && PatchWord(moviSizeOffset_, moviSize_);
        haveStdHeader_ = false;
        ok = ok && output_->Commit();
    } catch (...) {
        ok = false;
    }
    if (!ok) {
        output_->Discard();
        failed_ = true;
    }
    writing_ = false;
    ReleaseCompression();
    return ok && !failed_ ? 1 : 0;
}

int32_t AVI2::ReplaceText(const void* text, int32_t length)
{
    if (mode_ != ModeWrite && mode_ != ModeReadWrite)
        return 3;
    if (!writing_)
        return 1;
    if (!Usable())
        return 3;
    if (textOffset_ < 0)
        return 6;
    if (text == nullptr || length < 0)
        return 8;
    if (static_cast<uint32_t>(length) > textLength_)
        return 7;
    try {
        const int64_t back = output_->Position();
        if (!output_->Seek(textOffset_))
            return 4;
        if (!Put(text, static_cast<size_t>(length)))
            return 5;
        if (!output_->Seek(back))
            return 4;
        return 0;
    } catch (...) {
        return 8;
    }
}
