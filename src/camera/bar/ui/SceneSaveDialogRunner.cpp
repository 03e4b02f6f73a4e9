#include "camera/bar/ui/SceneSaveDialogRunner.h"

#include "app/AppSettings.h"
#include "camera/bar/CSarnBar.h"
#include "camera/download/ui/CTvrsFileSelect.h"
#include "conversion/DocSizeCheckDoc.h"
#include "platform/app/MessageBox.h"

#include <cstdlib>

SceneSaveDialogRunner::SceneSaveDialogRunner(QWidget* parent, CSarnBar& bar, SettingsSource settings,
                                             FilePrompt prompt)
    : parent_(parent), bar_(bar), settings_(std::move(settings)), prompt_(std::move(prompt))
{
}

SaveFileSelectSetup SceneSaveDialogRunner::MakeSetup(const SceneSaveDialogRequest& request,
                                                     const AppSettings& settings,
                                                     const conversion::SizeCheckDoc* sizeDoc)
{
    SaveFileSelectSetup setup;
    for (const SaveFormat& format : request.formats)
        setup.formats.push_back({format.kind, format.description, format.filter});
    setup.blocks = request.blocks;
    setup.blockCount = request.scene.m_iBlockCount;
    setup.autoDloadSetup = request.autoMode != 0;
    setup.showSizeInfo = true;
    setup.scene = request.scene;
    setup.startPos = request.start;
    setup.endPos = request.end;
    setup.startTime = request.startTime;
    setup.endTime = request.endTime;
    setup.rate = request.scene.m_iRecRate;
    setup.title = request.title;
    setup.initialFolder = request.initialFolder;
    setup.fileName = request.fileName;
    setup.downloadStartBlock = request.start.block;
    setup.downloadEndBlock = request.end.block;
    setup.sizeDoc = sizeDoc;
    if (CDevCtlDoc* doc = request.document) {
        if (setup.rate <= 0)
            setup.rate = std::atoi(doc->GetRecFrameRateStr().c_str());
        setup.topPos = doc->GetFirstFrame();
        setup.bottomPos = doc->GetLastFrame();
        setup.recModeText = doc->GetRecModeText();
        setup.frameSizeText = doc->GetPlayFrameSizeStr();
        // Ranges are times while the document counts in times.
        setup.rangeInSeconds = doc->GetFrameCounterMode() == 1;
    }
    setup.time100ns = settings.option.dispTime100nsec != 0;
    setup.keepDownloadRange = settings.option.tvrsDownloadRange != 0;
    setup.compRatio = settings.conversion.compRatio;
    setup.openAfterDownload = settings.sarn.dloadedOpen != 0;
    setup.dloadMargin = settings.sarn.dloadMargin;
    setup.fsMargin = settings.sarn.fileSystemMrgn;
    setup.addTvrHeader = settings.conversion.burstWriteTvr;
    return setup;
}

SceneSaveDialogAnswer SceneSaveDialogRunner::ReadAnswer(const CTvrsFileSelect& dialog, int result)
{
    SceneSaveDialogAnswer answer;
    answer.result = result == ui::IDOK ? 1 : 0;
    answer.autoConv = dialog.m_nAutoConv;
    if (answer.result != 1)
        return answer;
    answer.path = dialog.GetPathName();
    answer.filter = dialog.FilterIndex();
    answer.outputType = dialog.GetSelectedOutputType();
    answer.frameCount = dialog.GetFrameCount();
    const SaveFileRange& range = dialog.Range();
    answer.rangeChosen = true;
    answer.start = range.start;
    answer.end = range.end;
    answer.startTime = range.startTime;
    answer.endTime = range.endTime;
    return answer;
}

SceneSaveDialogAnswer SceneSaveDialogRunner::Run(const SceneSaveDialogRequest& request)
{
    if (request.document == nullptr)
        return {};
    const conversion::DocSizeCheckDoc sizeDoc(*request.document);
    SaveFileSelectSetup setup = MakeSetup(request, settings_(), &sizeDoc);
    setup.hasCameraAddins = bar_.HasCameraAddins() != 0;
    setup.activeCameraAddins = bar_.HasActiveCameraAddins() != 0;
    setup.noActiveItem = bar_.HasNoActiveItem() != 0;
    CTvrsFileSelect dialog(std::move(setup), parent_);
    dialog.m_nAutoConv = request.autoConv;
    dialog.SelectOutputType(request.scene.m_ConvType.type);
    dialog.SetWaveSaver([this](const std::string& path) { return bar_.SaveActiveWaveForAddins(path) != 0; });
    if (prompt_) {
        dialog.SetWaveFilePrompt([this](const std::string& name, const std::string& folder) {
            std::string chosen;
            return prompt_(false, name, folder, chosen) == 1 ? chosen : std::string();
        });
    }
    const int result = dialog.DoModal();
    return ReadAnswer(dialog, result);
}
