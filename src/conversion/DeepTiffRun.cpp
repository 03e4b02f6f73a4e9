#include "conversion/DeepTiffRun.h"

#include "conversion/OutputNaming.h"
#include "conversion/RemainingTime.h"
#include "conversion/SequenceWriters.h"
#include "obrLib/image/ZevTiffFile.h"
#include "platform/win/Format.h"
#include "platform/win/StringTable.h"
#include "platform/win/Tick.h"
#include "strings/StringIds.h"

#include <cerrno>
#include <cstdio>
#include <exception>
#include <new>
#include <vector>

namespace conversion {
namespace {

// The converter state that shapes frames, neutralised while it lives.
class NeutralConverter {
public:
    NeutralConverter(ConverterPort& converter, const DeepTiffSettings& settings)
        : converter_(converter), settings_(settings)
    {
        if (converter_.HasBinning()) {
            binning_ = converter_.GetBinning();
            converter_.SetBinning(0);
            binningSaved_ = true;
        }
        if (settings_.colorType == "BW") {
            chroma_ = converter_.GetChroma();
            if (chroma_ != 0) {
                converter_.SetChroma(0);
                chromaChanged_ = true;
            }
        }
        rotation_ = converter_.GetRotation();
        rotationSaved_ = true;
        converter_.SetRotation(0);
        if (settings_.cutoutOn)
            converter_.SetCutout({0, 0, static_cast<int16_t>(settings_.imageWidth - 1),
                                  static_cast<int16_t>(settings_.imageHeight - 1)});
    }
    ~NeutralConverter()
    {
        // Every step on its own: one that fails must not keep the others back.
        Restore([&] {
            if (binningSaved_)
                converter_.SetBinning(binning_);
        });
        Restore([&] {
            if (rotationSaved_)
                converter_.SetRotation(rotation_);
        });
        Restore([&] {
            if (settings_.cutoutOn)
                converter_.SetCutout(settings_.cutout);
        });
        Restore([&] {
            if (chromaChanged_)
                converter_.SetChroma(chroma_);
        });
    }
    NeutralConverter(const NeutralConverter&) = delete;
    NeutralConverter& operator=(const NeutralConverter&) = delete;

private:
    template <typename Step>
    static void Restore(Step step) noexcept
    {
        try {
            step();
        } catch (...) {
        }
    }

    ConverterPort& converter_;
    const DeepTiffSettings& settings_;
    bool binningSaved_ = false, chromaChanged_ = false, rotationSaved_ = false;
    int32_t binning_ = 0;
    int16_t chroma_ = 0, rotation_ = 0;
};

} // namespace

int16_t DeepTiffForm(int32_t bitDepth, const std::string& colorType)
{
    if (bitDepth == 16)
        return colorType == "RAW2" ? kFormRaw : kFormMono16;
    if (bitDepth == 48)
        return kFormColour48;
    return -1;
}

DeepTiffRun::DeepTiffRun(ConversionSource& source, ConverterPort& converter, DiskWatch* diskWatch,
                         DeepTiffSettings settings, ConversionCallbacks callbacks)
    : source_(source), converter_(converter), diskWatch_(diskWatch), settings_(std::move(settings)),
      callbacks_(std::move(callbacks))
{
}

ConversionOutcome DeepTiffRun::Write()
{
    ConversionOutcome outcome;
    bool selectedAny = false;
    const int64_t total = StartFramePlan(source_, settings_.outputPps, callbacks_, plan_, selectedAny);
    if (total == 0)
        return outcome;
    const int16_t form = DeepTiffForm(settings_.bitDepth, settings_.colorType);
    if (form < 0 || (form == kFormRaw && settings_.rawRestricted))
        return outcome;
    const auto refuse = [&](const std::string& why) {
        if (callbacks_.message)
            callbacks_.message(why);
        return outcome;
    };
    try {
        const NeutralConverter neutral(converter_, settings_);
        const int32_t frameBytes = converter_.FrameDataSize(form);
        if (frameBytes <= 0)
            return refuse(NoSamplesText(form));
        outcome = WriteFrames(form, frameBytes);
    } catch (const std::bad_alloc&) {
        return refuse(kMemoryAllocationFailed);
    } catch (...) {
        // The converter refused its state: nothing was written.
        return refuse(win::FormatString(win::LoadStringText(IDS_DEEP_TIFF_NOT_GIVEN).c_str(), settings_.bitDepth));
    }
    outcome.framesPlanned = total;
    if (outcome.result && !settings_.hiddenMode) {
        ConversionInfoInputs info;
        info.propertyText = source_.GetInfoText();
        info.recModeText = source_.GetRecModeText();
        info.outPath = settings_.outPath;
        info.outputRate = EffectiveOutputRate(source_.GetRecordRate(), settings_.outputPps);
        info.paramText = settings_.paramText;
        std::string error;
        outcome.result = WriteConversionInfoFile(info, plan_, settings_.hiddenMode, error);
        if (!outcome.result && callbacks_.message)
            callbacks_.message(error);
    }
    return outcome;
}

std::string DeepTiffRun::NoSamplesText(int16_t form)
{
    // The converter gives the samples of the other depth: the recording's
    // colour is what refuses the form.
    if (form == kFormColour48 && converter_.FrameDataSize(kFormMono16) > 0)
        return win::LoadStringText(IDS_DEEP_TIFF_NEEDS_COLOUR);
    if (form != kFormColour48 && converter_.FrameDataSize(kFormColour48) > 0)
        return win::LoadStringText(IDS_DEEP_TIFF_NEEDS_MONO);
    return win::FormatString(win::LoadStringText(IDS_DEEP_TIFF_NOT_GIVEN).c_str(), settings_.bitDepth);
}

ConversionOutcome DeepTiffRun::WriteFrames(int16_t form, int32_t frameBytes)
{
    ConversionOutcome outcome;
    std::vector<std::string> written;
    // A run without a result leaves nothing under the output's names.
    const auto removeWritten = [&] {
        for (const std::string& path : written)
            std::remove(path.c_str());
        outcome.outputRemoved = !written.empty();
    };
    const auto diskFull = [&] {
        if (callbacks_.status)
            callbacks_.status(settings_.outPath + " " + win::LoadStringText(IDS_CAUSE_DISK_FULL),
                              IDS_CONVERSION_ABORTED);
        outcome.outputLimitHit = true;
        outcome.diskFull = true;
        removeWritten();
        return outcome;
    };
    const OutputNaming naming(settings_.outPath, settings_.hiddenMode);
    const int16_t samples = settings_.bitDepth == 48 ? 3 : 1;
    std::vector<uint8_t> buffer(static_cast<size_t>(frameBytes));
    ZevTiffFile tiff;
    int64_t remaining = plan_.total;
    int32_t frameIndex = 0;
    RemainingTime estimate;
    int64_t lastTick = static_cast<int64_t>(win::GetTickCount64());
    bool result = false;
    for (const ConvFnoBlock& block : plan_.plan) {
        for (uint64_t i = 0; i < block.count; ++i) {
            if (diskWatch_ && diskWatch_->IsFull())
                return diskFull();
            const ConvFno entry = block.GetFno(i);
            try {
                converter_.SelectFrame(block.blockNo, entry.srcFrame);
            } catch (...) {
                --remaining; // no such frame: skipped, without a file number
                continue;
            }
            std::string error;
            bool ok = true;
            try {
                converter_.ReadFrameData(form, buffer.data(), frameBytes);
            } catch (...) {
                ok = false;
            }
            if (ok) {
                const std::string path = naming.MakeFrameFileName(frameIndex);
                errno = 0;
                ok = tiff.SetImage(settings_.imageWidth, settings_.imageHeight, samples,
                                   static_cast<int16_t>(settings_.bitDepth), buffer.data(), buffer.size()) &&
                     tiff.Save(path);
                if (ok) {
                    written.push_back(path);
                } else {
                    const int errorNumber = errno;
                    std::remove(path.c_str()); // a half-written frame is no frame
                    if (IsDiskFullError(errorNumber) || (diskWatch_ && diskWatch_->IsFull()))
                        return diskFull();
                    error = kCannotCreateFrame;
                }
            }
            ++frameIndex;
            result = ok;
            if (!ok) {
                if (!error.empty() && callbacks_.message)
                    callbacks_.message(error);
                break; // the next block follows
            }
            ++outcome.framesWritten;
            if (callbacks_.stepped)
                callbacks_.stepped(remaining);
            --remaining;
            const auto now = static_cast<int64_t>(win::GetTickCount64());
            const int64_t seconds = estimate.Step(now - lastTick, remaining);
            lastTick = now;
            if (callbacks_.timeText)
                callbacks_.timeText(RemainingTime::Text(seconds));
            if (cancelled_.load()) {
                outcome.cancelled = true;
                return outcome;
            }
        }
    }
    outcome.result = result;
    if (!result)
        removeWritten();
    return outcome;
}

} // namespace conversion
