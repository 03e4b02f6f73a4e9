#include "conversion/ui/DocJobFactory.h"

#include "conversion/ConversionSetup.h"
#include "conversion/DeepTiffRun.h"
#include "conversion/DocConversionSource.h"
#include "conversion/DocJobSource.h"
#include "conversion/JobFrames.h"
#include "conversion/OutputTypes.h"
#include "conversion/RecordedFileWriter.h"
#include "conversion/TvrsConverterPort.h"
#include "docview/BNLightDoc.h"
#include "recdoc/TvrsConversionSource.h"
#include "recdoc/TvrsDoc.h"
#include "recfile/RecordFileSet.h"
#include "recfile/TvrsFileData.h"

#include <algorithm>
#include <filesystem>
#include <mutex>

namespace conversion {
namespace {

// Cancel may come before the run exists or while it runs; the lock keeps
// the run from going away under it.
class CancelSlot {
public:
    void Cancel()
    {
        const std::lock_guard lock(mutex_);
        cancelled_ = true;
        if (cancel_)
            cancel_();
    }
    // False when the job was cancelled before it began.
    bool Arm(std::function<void()> cancel)
    {
        const std::lock_guard lock(mutex_);
        cancel_ = std::move(cancel);
        return !cancelled_;
    }
    void Disarm()
    {
        const std::lock_guard lock(mutex_);
        cancel_ = nullptr;
    }

private:
    std::mutex mutex_;
    std::function<void()> cancel_;
    bool cancelled_ = false;
};

class DocJobTask : public FcJobTask {
public:
    DocJobTask(std::shared_ptr<CBNLightDoc> doc, std::unique_ptr<ConversionSource> source, ConversionSetup setup,
               ConversionRequest request, std::string output, BlockFrame start, BlockFrame end, bool burstWriteTvr)
        : doc_(std::move(doc)), source_(std::move(source)), setup_(std::move(setup)), request_(std::move(request)),
          output_(std::move(output)), start_(start), end_(end), burstWriteTvr_(burstWriteTvr)
    {
    }

    ConversionOutcome Write(const ConversionCallbacks& callbacks) override
    {
        ConversionOutcome cancelled;
        cancelled.cancelled = true;
        if (setup_.writer) {
            ConversionRun run(*source_, *setup_.composite, *setup_.writer, setup_.diskWatch.get(), setup_.settings,
                              callbacks);
            if (!cancel_.Arm([&run] { run.Cancel(); }))
                return cancelled;
            ConversionOutcome outcome = run.Write();
            cancel_.Disarm();
            return outcome;
        }
        auto* recording = dynamic_cast<CTvrsDoc*>(doc_.get());
        CTvrsConverter* converter = recording ? recording->FileSet().FindFile(start_) : nullptr;
        if (!converter)
            return {};
        TvrsConverterPort port(*converter);
        if (setup_.kind == WriterKind::Recorded) {
            RecordedFileRequest recorded;
            recorded.outPath = setup_.settings.outPath;
            recorded.start = start_;
            recorded.end = end_;
            recorded.burstWriteAllowed = burstWriteTvr_;
            if (callbacks.started)
                callbacks.started(1);
            ConversionOutcome outcome
                = WriteRecordedFile(port, recording->GetBlockList(), recorded, setup_.diskWatch.get(), callbacks);
            if (outcome.result && callbacks.stepped)
                callbacks.stepped(1);
            return outcome;
        }
        DeepTiffSettings deep;
        deep.outPath = setup_.settings.outPath;
        deep.outputPps = setup_.settings.outputPps;
        deep.hiddenMode = true;
        deep.bitDepth = request_.outputDepth;
        deep.colorType = *recording->GetColorTypeTextRef();
        deep.imageWidth = request_.imageWidth;
        deep.imageHeight = request_.imageHeight;
        DeepTiffRun run(*source_, port, setup_.diskWatch.get(), deep, callbacks);
        if (!cancel_.Arm([&run] { run.Cancel(); }))
            return cancelled;
        ConversionOutcome outcome = run.Write();
        cancel_.Disarm();
        return outcome;
    }

    void Cancel() override { cancel_.Cancel(); }
    std::string OutputPath() const override { return output_; }

private:
    std::shared_ptr<CBNLightDoc> doc_;
    std::unique_ptr<ConversionSource> source_;
    ConversionSetup setup_;
    ConversionRequest request_;
    std::string output_;
    BlockFrame start_;
    BlockFrame end_;
    bool burstWriteTvr_;
    CancelSlot cancel_;
};

} // namespace

std::unique_ptr<FcJobTask> DocJobFactory::Prepare(const FCParam& job, FcJobRefusal& refusal, std::string& message)
{
    refusal = FcJobRefusal::Failed;
    const auto* source = dynamic_cast<const DocJobSource*>(job.source.get());
    std::shared_ptr<CBNLightDoc> doc = source ? source->Document() : nullptr;
    int32_t width = 0, height = 0;
    if (!doc || doc->IsOpened() == 0 || !doc->GetImageSize(width, height) || width <= 0 || height <= 0)
        return nullptr;
    const int32_t first = job.beginTime == kNoBeginTime ? job.firstFrame : job.beginFrame;
    const int32_t last = job.endTime == kNoEndTime ? job.lastFrame : job.endFrame;
    if (last < first) {
        refusal = FcJobRefusal::RangeInvalid;
        return nullptr;
    }
    const BlockFrame start = JobStart(job, first), end = JobEnd(job, last);

    const FCTypeParam& type = job.typeParam;
    const std::string ext = job.GetFileExt();
    std::string output = job.GetDstPath();
    ConversionRequest request;
    request.outPath = output;
    // The frames of a sequence go into a folder named after the output.
    if (job.IsImageSequence())
        request.outPath = output + "/" + job.dstName + "." + ext;
    request.outputPps = type.type == kTypeRecorded ? 0 : type.convPps;
    request.quality = type.quality;
    request.outputDepth = GetOutputBitDepth(type.type);
    request.imageWidth = width;
    request.imageHeight = height;
    request.choice.softMjpeg = type.softMjpeg != 0;
    request.choice.imageDepth = request.outputDepth;
    request.effectiveRecordRate = job.recRate;
    request.hiddenMode = true;
    request.avi2 = type.avi2 != 0;
    request.fpsScale = type.fpsScale;
    request.fpsRate = type.fpsRate;
    request.recRateAvi = type.recRateAvi != 0;
    request.recordRate = job.recRate;
    request.codecHandler = type.fourcc;
    request.keyFrameEvery = type.keyFrame;
    request.bytesPerSecond = type.bitRate;
    request.codecState = type.compState;
    request.diskMarginBytes = options_.diskMarginBytes;
    request.workers = options_.workers;
    std::optional<ConversionSetup> setup = PrepareConversion(request, message);
    if (!setup)
        return nullptr;
    auto* recording = dynamic_cast<CTvrsDoc*>(doc.get());
    if ((setup->kind == WriterKind::Recorded || setup->kind == WriterKind::TiffDeep) && !recording) {
        message = "not support conversiontype " + ext;
        return nullptr;
    }
    if (job.IsImageSequence()) {
        std::error_code error;
        std::filesystem::create_directories(output, error);
        if (error) {
            message = output + " : " + error.message();
            return nullptr;
        }
    }
    std::unique_ptr<ConversionSource> frames;
    if (recording) {
        try {
            frames = std::make_unique<TvrsConversionSource>(*recording, start, end, type.compStr);
        } catch (const InvalidBlockTime& e) {
            message = e.what();
            return nullptr;
        }
    } else
        frames = std::make_unique<DocConversionSource>(*doc, true, start, end);
    refusal = FcJobRefusal::None;
    return std::make_unique<DocJobTask>(std::move(doc), std::move(frames), std::move(*setup), std::move(request),
                                        std::move(output), start, end, options_.burstWriteTvr);
}

} // namespace conversion
