#include "conversion/ui/DocConvertCommand.h"

#include "conversion/ConversionSetup.h"
#include "conversion/DocConversionSource.h"
#include "conversion/DocSizeCheckDoc.h"
#include "conversion/OutputTypes.h"
#include "conversion/ui/ConvFileSave.h"
#include "conversion/ui/ConvertingDlg.h"
#include "docview/BNLightDoc.h"
#include "foundation/SplitPath.h"
#include "platform/app/MessageBox.h"
#include "recdoc/TvrsConversionSource.h"
#include "recdoc/TvrsDoc.h"

#include <memory>

namespace conversion {

ConvertCommandResult RunDocumentConversion(CBNLightDoc& doc, ConvSaveSettings& settings, QWidget* parent)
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
    dialog.SetDocBlockList(doc.GetBlockList());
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
    dialog.SetInitialFolder(drive + folder);
    dialog.SetInitialName(name);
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

    BlockFrame start, end;
    dialog.GetSelRange(start, end);
    ConversionRequest request;
    request.outPath = dialog.GetPathName();
    request.outputPps = dialog.GetConvFrameRate();
    request.quality = dialog.GetQuality();
    request.outputDepth = dialog.GetBitDepth();
    request.imageWidth = width;
    request.imageHeight = height;
    request.choice.softMjpeg = dialog.m_softMjpeg != 0;
    request.choice.imageDepth = dialog.GetBitDepth();
    request.choice.waveComposite = dialog.m_composite != 0;
    request.effectiveRecordRate = rate;
    request.avi2 = dialog.m_avi2 != 0;
    dialog.GetFpsScaleRate(request.fpsScale, request.fpsRate);
    request.codecHandler = dialog.GetFourcc();
    request.keyFrameEvery = dialog.GetKeyFrame();
    request.bytesPerSecond = dialog.GetBitRate();
    request.codecState = dialog.GetCompState();
    std::string error;
    std::optional<ConversionSetup> setup = PrepareConversion(request, error);
    if (!setup) {
        ui::MessageBox(error, ui::MB_OK | ui::MB_ICONERROR);
        return ConvertCommandResult::Failed;
    }
    // A recording's frames carry its superimposed information, and its file
    // information goes beside the output.
    std::unique_ptr<DocConversionSource> source;
    if (auto* recording = dynamic_cast<CTvrsDoc*>(&doc)) {
        // The document keeps the choices: a conversion parameter file saved
        // from it carries them.
        TvrsConversionSettings kept;
        SplitPath(request.outPath, drive, folder, name, ext);
        kept.outputTypeText = ext.empty() ? ext : ext.substr(1);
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
        recording->SetConversionSettings(kept);
        source = std::make_unique<TvrsConversionSource>(*recording, start, end, settings.compStr);
    } else {
        source = std::make_unique<DocConversionSource>(doc, true, start, end);
    }
    ConvertingDlg progress(parent);
    ConversionRun run(*source, *setup->composite, *setup->writer, setup->diskWatch.get(), setup->settings,
                      progress.Callbacks());
    const ConversionOutcome outcome = progress.Execute(run);
    for (const QString& text : progress.Messages())
        ui::MessageBox(text.toStdString(), ui::MB_OK | ui::MB_ICONEXCLAMATION);
    return outcome.result ? ConvertCommandResult::Converted : ConvertCommandResult::Failed;
}

} // namespace conversion
