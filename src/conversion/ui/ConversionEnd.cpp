#include "conversion/ui/ConversionEnd.h"

#include "docview/BNLightDoc.h"
#include "docview/DocPorts.h"
#include "foundation/SplitPath.h"
#include "platform/win/Format.h"
#include "platform/win/StringTable.h"
#include "recdoc/TvrsDoc.h"
#include "strings/StringIds.h"

namespace conversion {
namespace {

std::string CannotWrite(const std::string& path)
{
    return win::FormatString(win::LoadStringText(IDS_WAVE_SAVE_FAILED).c_str(), path.c_str());
}

// The wave data of the converted range beside the output; the list files
// come from the document's wave list, so they hold its rows as shown.
void WriteWaveSideFiles(CBNLightDoc& doc, const FinishedConversion& run, ConversionEndReport& report)
{
    const WaveDataPtr set = doc.GetCurWaveDataSet();
    if (!set || !doc.HasCurWaveDataSet() || run.waveComposite || !set->IsExportOn())
        return;
    // No wave writer comes with the program (".zwf" files are read only), so
    // of the three side files the range's ".zwf" is left out.
    const WaveSideFiles files = WaveSideFileNames(run.outPath);
    const double from = GetFrameTime(run.start, doc) / 1000.0;
    const double to = GetFrameTime(run.end, doc) / 1000.0;
    WaveTabPort* list = doc.GetWaveTabView();
    if (!list)
        return;
    if (!list->SaveListRange(files.rangeCsv, ',', from, to))
        report.messages.push_back(CannotWrite(files.rangeCsv));
    if (!list->SaveList(files.allCsv, ','))
        report.messages.push_back(CannotWrite(files.allCsv));
}

// The output as a document of its kind; a new recording turned and
// mirrored as the one it came from.
bool OpenResult(const CTvrsDoc* recording, const FinishedConversion& run, const ConversionEndOptions& options)
{
    ResultDocument result;
    result.path = run.resultPath;
    result.recorded = run.recorded;
    if (run.recorded && recording) {
        const CutoutSettings shown = recording->GetCutoutSettings();
        result.rotation = shown.rotation;
        result.flipTopBottom = shown.flipTopBottom;
        result.flipLeftRight = shown.flipLeftRight;
    }
    return options.open(result);
}

} // namespace

WaveSideFiles WaveSideFileNames(const std::string& outPath)
{
    std::string drive, folder, name, ext;
    SplitPath(outPath, drive, folder, name, ext);
    const std::string base = drive + folder + name;
    return {base + "_zev.csv", base + "_zev_All.csv"};
}

ConversionEndReport EndConversion(CBNLightDoc& doc, const ConversionOutcome& outcome, const FinishedConversion& run,
                                  const ConversionEndOptions& options)
{
    ConversionEndReport report;
    auto* recording = dynamic_cast<CTvrsDoc*>(&doc);
    // A run stopped at a limit ends with what it wrote, without the wave
    // data of a range it did not finish.
    const bool written = outcome.result || (recording && recording->GetConversionFlag() != 0);
    if (!written || outcome.cancelled)
        return report;
    if (recording && options.closeRecording)
        report.recordingClosed = recording->CloseMedia();
    if (recording && outcome.result)
        WriteWaveSideFiles(doc, run, report);
    if (!options.openResult || !options.open || run.resultPath.empty())
        return report;
    report.resultOpened = OpenResult(recording, run, options);
    return report;
}

} // namespace conversion
