#include "conversion/ui/DocConvertCommand.h"

#include "conversion/ConversionEnding.h"
#include "conversion/ConversionSetup.h"
#include "conversion/DeepTiffRun.h"
#include "conversion/DocConversionSource.h"
#include "conversion/DocSizeCheckDoc.h"
#include "conversion/OutputTypes.h"
#include "conversion/RecordedFileWriter.h"
#include "conversion/TvrsConverterPort.h"
#include "conversion/ui/ConvFileSave.h"
#include "conversion/ui/ConvertingDlg.h"
#include "docview/BNLightDoc.h"
#include "foundation/DebugTrace.h"
#include "foundation/SplitPath.h"
#include "platform/app/MessageBox.h"
#include "platform/win/StringTable.h"
#include "recdoc/TvrsConversionSource.h"
#include "recdoc/TvrsDoc.h"
#include "recfile/RecordFileSet.h"
#include "recfile/TvrsFileData.h"
#include "strings/StringIds.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <memory>

namespace conversion {
namespace {

int64_t SelectedFrameCount(const ConversionSource& source)
{
    int64_t count = 0;
    for (const auto& range : source.GetSelectedRanges())
        if (range.block != -1 && range.end >= range.start)
            count += static_cast<int64_t>(range.end) - range.start + 1;
    return count;
}

// Recorded-data and deep TIFF output go through the converter of the file
// that holds the recording's position.
ConversionOutcome ConvertThroughConverter(CTvrsDoc& recording, ConversionSetup& setup, ConversionSource& source,
                                          const ConvSaveSettings& settings, const BlockFrame& start,
                                          const BlockFrame& end, int32_t bitDepth, const std::string& colourText,
                                          ConvertingDlg& progress)
{
    CTvrsConverter* converter = recording.FileSet().FindFile(recording.GetCurFrame());
    if (!converter)
        return {};
    TvrsConverterPort port(*converter);
    if (setup.kind == WriterKind::Recorded) {
        RecordedFileRequest request;
        request.outPath = setup.settings.outPath;
        request.start = start;
        request.end = end;
        request.burstWriteAllowed = settings.burstWriteTvr;
        const SBILIST blocks = recording.GetBlockList();
        return progress.ExecuteWhole(
            [&] { return WriteRecordedFile(port, blocks, request, setup.diskWatch.get(), progress.Callbacks()); },
            SelectedFrameCount(source));
    }
    int32_t width = 0, height = 0;
    recording.GetImageSize(width, height);
    DeepTiffSettings deep;
    deep.outPath = setup.settings.outPath;
    deep.outputPps = setup.settings.outputPps;
    deep.hiddenMode = setup.settings.hiddenMode;
    deep.bitDepth = bitDepth;
    deep.colorType = colourText;
    deep.imageWidth = width;
    deep.imageHeight = height;
    deep.paramText = setup.settings.paramText;
    DeepTiffRun run(source, port, setup.diskWatch.get(), deep, progress.Callbacks());
    return progress.Execute([&] { return run.Write(); }, [&] { run.Cancel(); });
}

uint64_t DiskMarginBytes(const ConvSaveSettings& settings)
{
    return static_cast<uint64_t>(std::max<int64_t>(settings.dloadMargin, 0)) << 20;
}

// One run, whether the user chose it in the save dialog or the recording
// keeps it: the request, the range, and whether the user is there to be
// told what went wrong.
struct RunChoice {
    ConversionRequest request;
    BlockFrame start, end;
    std::string codecName;  // named in the recording's file information
    std::string colourText; // of a deep TIFF's frames
    bool interactive = true;
};

// A run without the user is traced instead.
void Tell(const RunChoice& run, const std::string& text, uint32_t type)
{
    if (run.interactive)
        ui::MessageBox(text, type);
    else
        DebugTrace(text.c_str(), 0);
}

struct RunEnd {
    bool converted = false;
    bool recordingClosed = false;
    bool told = false; // the run said why it ended as it did
    bool cancelled = false;
};

// `end` null: the run ends with its output (a conversion without the user).
RunEnd RunConversion(CBNLightDoc& doc, const RunChoice& run, const ConvSaveSettings& settings, QWidget* parent,
                     const ConversionEndOptions* end)
{
    RunEnd ended;
    const auto say = [&](const std::string& text, uint32_t type) {
        ended.told = true;
        Tell(run, text, type);
    };
    std::string error;
    std::optional<ConversionSetup> setup = PrepareConversion(run.request, error);
    if (!setup) {
        say(error, ui::MB_OK | ui::MB_ICONERROR);
        return ended;
    }
    // A recording's frames carry its superimposed information, and its file
    // information goes beside the output.
    auto* recording = dynamic_cast<CTvrsDoc*>(&doc);
    if (!recording && (setup->kind == WriterKind::Recorded || setup->kind == WriterKind::TiffDeep)) {
        std::string drive, folder, name, ext;
        SplitPath(run.request.outPath, drive, folder, name, ext);
        say("not support conversiontype " + ext.substr(ext.empty() ? 0 : 1), ui::MB_OK | ui::MB_ICONERROR);
        return ended;
    }
    // However the run ends, the next one starts without its flag.
    struct ClearFlag {
        CTvrsDoc* recording;
        ~ClearFlag()
        {
            if (recording)
                recording->SetConversionFlag(0);
        }
    } clearFlag{recording};
    std::unique_ptr<DocConversionSource> source;
    if (recording) {
        try {
            source = std::make_unique<TvrsConversionSource>(*recording, run.start, run.end, run.codecName);
        } catch (const InvalidBlockTime& e) {
            say(e.what(), ui::MB_OK | ui::MB_ICONERROR);
            return ended;
        }
    } else
        source = std::make_unique<DocConversionSource>(doc, true, run.start, run.end);
    ConvertingDlg progress(parent);
    ConversionOutcome outcome;
    if (setup->writer) {
        ConversionRun conversion(*source, *setup->composite, *setup->writer, setup->diskWatch.get(),
                                 setup->settings, progress.Callbacks());
        outcome = progress.Execute(conversion);
    } else {
        outcome = ConvertThroughConverter(*recording, *setup, *source, settings, run.start, run.end,
                                          run.request.outputDepth, run.colourText, progress);
    }
    if (recording && outcome.outputLimitHit && !outcome.outputRemoved)
        recording->SetConversionFlag(1);
    // What went wrong and, for a run that ended short of its output, how far
    // it got: one box.
    std::string told;
    for (const QString& text : progress.Messages())
        told += text.toStdString() + "\n";
    const std::string ending = ConversionEndingText(outcome, run.request.outPath);
    if (!ending.empty()) {
        const bool cancelledOnly = told.empty() && outcome.cancelled;
        say(told + ending, ui::MB_OK | (cancelledOnly ? ui::MB_ICONINFORMATION : ui::MB_ICONEXCLAMATION));
    } else if (!told.empty()) {
        told.pop_back();
        say(told, ui::MB_OK | ui::MB_ICONEXCLAMATION);
    }
    if (run.interactive)
        ShowDeleteFailures(outcome.deleteFailures);
    else if (!outcome.deleteFailures.empty())
        DebugTrace(outcome.deleteFailures.c_str(), 0);
    ended.converted = outcome.result;
    ended.cancelled = outcome.cancelled;
    if (!end)
        return ended;
    FinishedConversion finished;
    finished.outPath = run.request.outPath;
    finished.recorded = setup->kind == WriterKind::Recorded;
    // A deep TIFF sequence is the converter's own and opens as nothing.
    if (setup->writer)
        finished.resultPath = setup->writer->ResultPath();
    else if (finished.recorded)
        finished.resultPath = run.request.outPath;
    finished.waveComposite = run.request.choice.waveComposite;
    finished.start = run.start;
    finished.end = run.end;
    const ConversionEndReport report = EndConversion(doc, outcome, finished, *end);
    for (const std::string& text : report.messages)
        say(text, ui::MB_OK | ui::MB_ICONEXCLAMATION);
    ended.recordingClosed = report.recordingClosed;
    return ended;
}

// The checks of a recording's conversion before it starts: a j-Cam
// 640 x 416 recording has no raw TIFF form, and the process must have the
// memory the output type takes. False when the user was told why not.
bool RecordingMayConvert(CTvrsDoc& recording, int32_t outputType, const std::string& outPath)
{
    if (outputType == kTypeTiff16Raw && recording.IsNCam640x416()) {
        ui::MessageBox(win::LoadStringText(IDS_DEEP_TIFF_NCAM), ui::MB_OK | ui::MB_ICONEXCLAMATION);
        return false;
    }
    std::string drive, folder, name, ext;
    SplitPath(outPath, drive, folder, name, ext);
    std::string type = ext.empty() ? ext : ext.substr(1);
    std::transform(type.begin(), type.end(), type.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (recording.EstimateConversionMemory(type) == 2) {
        ui::MessageBox(win::LoadStringText(IDS_CONVERSION_NO_MEMORY), ui::MB_OK | ui::MB_ICONEXCLAMATION);
        return false;
    }
    return true;
}

} // namespace

ConvertCommandResult ConvertWithDialog(CBNLightDoc& doc, ConvSaveSettings& settings, QWidget* parent,
                                           const ConversionEndOptions& end)
{
    int32_t width = 0, height = 0;
    if (!doc.GetImageSize(width, height) || width <= 0 || height <= 0)
        return ConvertCommandResult::Failed;
    const int32_t rate = doc.GetRecordRate();
    FCParam job;
    job.SetSrcFile(doc.GetFilePath());
    job.recRate = rate;
    std::string drive, folder, name, ext;
    SplitPath(doc.GetFilePath(), drive, folder, name, ext);

    const DocSizeCheckDoc sizeDoc(doc);
    CConvFileSave dialog(parent, job, settings);
    dialog.SetFullRange(doc.GetFirstFrame(), doc.GetLastFrame());
    dialog.SetSelRange(doc.GetStartFrame(), doc.GetEndFrame());
    dialog.SetDocBlockList(doc.GetBlockListCopy());
    dialog.SetFileBlockList(doc.GetBlockList());
    dialog.SetCompStr(settings.compStr);
    dialog.SetQuality(settings.quality);
    dialog.SetFourcc(settings.fourcc);
    dialog.SetKeyFrame(settings.keyFrame);
    dialog.SetBitRate(settings.bitRate);
    dialog.SetCompState(settings.compState);
    dialog.SetFpsScaleRate(settings.aviFpsScale, settings.aviFpsRate);
    dialog.m_srcFrameBytes = width * height * 3;
    dialog.m_softMjpeg = settings.softMjpeg;
    dialog.m_avi2 = settings.avi2;
    dialog.m_width = width;
    dialog.m_height = height;
    dialog.SelectDefaultFormat(ext);
    dialog.SetFrameRate(settings.convPps);
    dialog.m_maxConvRate = rate > 0 ? rate : 2147483647;
    dialog.m_sourceRate = rate;
    dialog.m_sourceDoc = &sizeDoc;
    doc.GetDocumentFiles(dialog.m_sourcePaths);
    std::error_code gone;
    const bool lastFolder = !settings.outFolder.empty() && std::filesystem::is_directory(settings.outFolder, gone);
    dialog.SetInitialFolder(lastFolder ? settings.outFolder : drive + folder);
    dialog.SetInitialName(name);
    // A recording's reads get ready while the user chooses: the run's
    // frames mapped and its workers' threads each with the first frame read
    // meanwhile, so the run starts as a repeated one would. Held through the
    // run; cancelled, the threads linger as after a run and the frames go
    // once the share's hold after a run passes.
    CTvrsDoc::ConversionWarmup warmed;
    if (auto* recording = dynamic_cast<CTvrsDoc*>(&doc))
        warmed = recording->WarmConversionReads(RunWorkers(0));
    if (dialog.DoModal() != ui::IDOK)
        return ConvertCommandResult::Cancelled;

    settings = dialog.Settings();
    settings.compStr = dialog.GetCompStr();
    settings.quality = dialog.GetQuality();
    settings.fourcc = dialog.GetFourcc();
    settings.keyFrame = dialog.GetKeyFrame();
    settings.bitRate = dialog.GetBitRate();
    settings.compState = dialog.GetCompState();
    settings.softMjpeg = dialog.m_softMjpeg;
    settings.avi2 = dialog.m_avi2;
    dialog.GetFpsScaleRate(settings.aviFpsScale, settings.aviFpsRate);
    settings.convPps = dialog.GetConvFrameRate();

    RunChoice run;
    dialog.GetSelRange(run.start, run.end);
    ConversionRequest& request = run.request;
    request.outPath = dialog.GetPathName();
    settings.outFolder = std::filesystem::path(request.outPath).parent_path().string();
    request.outputPps = dialog.GetConvFrameRate();
    request.quality = dialog.GetQuality();
    request.outputDepth = dialog.GetBitDepth();
    request.imageWidth = width;
    request.imageHeight = height;
    request.choice.softMjpeg = dialog.m_softMjpeg != 0;
    request.choice.imageDepth = dialog.GetBitDepth();
    // The wave graph goes into the frames when it is asked for and the
    // document has wave data where it stands.
    doc.SetWaveOutput(dialog.m_composite);
    request.choice.waveComposite = doc.GetWaveOutput() != 0;
    request.choice.hasWaveGraph = doc.HasCurWaveDataSet();
    request.graph = doc.HasWaveForConversion() ? GraphImageSourceFor(doc) : nullptr;
    request.effectiveRecordRate = rate;
    request.avi2 = dialog.m_avi2 != 0;
    dialog.GetFpsScaleRate(request.fpsScale, request.fpsRate);
    request.recRateAvi = settings.recRateAvi;
    request.recordRate = rate;
    request.codecHandler = dialog.GetFourcc();
    request.keyFrameEvery = dialog.GetKeyFrame();
    request.bytesPerSecond = dialog.GetBitRate();
    request.codecState = dialog.GetCompState();
    request.diskMarginBytes = DiskMarginBytes(settings);
    run.codecName = settings.compStr;
    run.colourText = *doc.GetColorTypeTextRef();
    if (auto* recording = dynamic_cast<CTvrsDoc*>(&doc)) {
        // The document keeps the choices: a conversion parameter file saved
        // from it carries them.
        TvrsConversionSettings kept;
        kept.SetOutput(request.outPath);
        kept.codecName = settings.compStr;
        kept.quality = settings.quality;
        kept.fourcc = settings.fourcc;
        kept.keyFrame = settings.keyFrame;
        kept.bitRate = settings.bitRate;
        kept.codecState = settings.compState;
        kept.aviFpsScale = settings.aviFpsScale;
        kept.aviFpsRate = settings.aviFpsRate;
        kept.softMjpeg = settings.softMjpeg;
        kept.avi2 = settings.avi2;
        kept.aviRateFromRecordRate = settings.recRateAvi;
        recording->SetConversionSettings(kept);
        if (!RecordingMayConvert(*recording, dialog.GetOutputType(), request.outPath))
            return ConvertCommandResult::Failed;
    }
    const RunEnd ended = RunConversion(doc, run, settings, parent, &end);
    if (!ended.converted) {
        // A run that stopped without a word (no converter for the
        // recording's position, nothing written) still says it failed.
        if (!ended.told && !ended.cancelled)
            ui::MessageBox(win::LoadStringText(IDS_CONVERSION_FAILED), ui::MB_OK | ui::MB_ICONERROR);
        return ConvertCommandResult::Failed;
    }
    return ended.recordingClosed ? ConvertCommandResult::ConvertedAndClosed : ConvertCommandResult::Converted;
}

bool RunPendingConversion(CTvrsDoc& doc, const ConvSaveSettings& settings, QWidget* parent)
{
    if (!doc.IsConversionPending())
        return false;
    doc.SetConversionPending(false);
    int32_t width = 0, height = 0;
    if (!doc.FilesOpen() || !doc.GetImageSize(width, height) || width <= 0 || height <= 0) {
        DebugTrace("RunPendingConversion: the recording is not open", 0);
        return false;
    }
    const TvrsConversionSettings kept = doc.GetConversionSettings();
    RunChoice run;
    run.interactive = false;
    run.start = doc.GetFirstFrame();
    run.end = doc.GetLastFrame();
    run.codecName = kept.codecName;
    run.colourText = kept.colourText;
    ConversionRequest& request = run.request;
    request.outPath = kept.outPath;
    if (kept.quality >= 0)
        request.quality = kept.quality;
    request.outputDepth = kept.bitDepth;
    request.imageWidth = width;
    request.imageHeight = height;
    request.choice.softMjpeg = kept.softMjpeg != 0;
    request.choice.imageDepth = kept.bitDepth;
    request.effectiveRecordRate = doc.GetRecordRate();
    request.avi2 = kept.avi2 != 0;
    request.fpsScale = kept.aviFpsScale;
    request.fpsRate = kept.aviFpsRate;
    request.recRateAvi = kept.aviRateFromRecordRate;
    request.recordRate = doc.GetRecordRate();
    request.codecHandler = kept.fourcc;
    request.keyFrameEvery = kept.keyFrame;
    request.bytesPerSecond = kept.bitRate;
    request.codecState = kept.codecState;
    request.diskMarginBytes = DiskMarginBytes(settings);
    return RunConversion(doc, run, settings, parent, nullptr).converted;
}

} // namespace conversion
