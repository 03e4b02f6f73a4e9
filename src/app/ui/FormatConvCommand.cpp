#include "app/ui/FormatConvCommand.h"

#include "app/ui/DuVozeApp.h"
#include "app/ui/MainFrame.h"
#include "app/ui/TestCommands.h"
#include "conversion/OutputTypes.h"
#include "conversion/ui/DocJobFactory.h"
#include "conversion/ui/FormatConvDlg.h"
#include "conversion/ui/FormatConvExecutorWindow.h"
#include "conversion/ui/TvrsJobSource.h"
#include "docview/ui/ActiveMdiDocument.h"
#include "docview/BNLightDoc.h"
#include "docview/FrameCommandIds.h"
#include "filedocs/Menu128CommandIds.h"
#include "foundation/IniFile.h"
#include "options/AppSettingsStore.h"
#include "recdoc/TvrsDoc.h"

#include <memory>

namespace {

// The stored recordings a conversion reads; the layout and wave files are none.
bool IsConvertibleKind(int kind)
{
    return kind == kDocRecordedData || kind == kDocAvi || kind == kDocBmp || kind == kDocJpeg || kind == kDocTiff
           || kind == kDocWmv;
}

// A child of the frame; the frame keeps the dialog.
class FormatConvCommand : public QObject {
public:
    FormatConvCommand(CMainFrame& frame, CDuVozeApp& app) : QObject(&frame), frame_(frame), app_(app) {}

    void Map()
    {
        frame_.MapCommand(kCmdFormatConversion, [this] { Run(); });
        frame_.MapUpdate(kCmdFormatConversion, [this](ui::CommandUpdate& update) {
            if (app_.Settings().program.fcDispType == 1) {
                update.Enable(frame_.ConvDlg().Get() != nullptr || !Recordings().empty());
                return;
            }
            // Otherwise the active recording converts on its own, when idle.
            const CBNLightDoc* doc = GetActiveMdiDocument(frame_);
            update.Enable(doc && app_.Documents().DocumentKind(*doc) == kDocRecordedData && doc->IsPlaying() == 0);
        });
        // A test's window: the job list of the test's recordings, whatever
        // the program's setting, as the test has no recording of its own
        // to convert at once.
        frame_.MapCommand(kCmdTestFormatConversion, [this] { Show(TestRecordings()); });
        frame_.MapUpdate(kCmdTestFormatConversion, [this](ui::CommandUpdate& update) {
            const CBNLightDoc* doc = GetActiveMdiDocument(frame_);
            update.Enable(doc && doc->GetDocType() == kDocThumbnail
                          && (frame_.ConvDlg().Get() != nullptr || !TestRecordings().empty()));
        });
    }

private:
    using Recording = std::shared_ptr<CBNLightDoc>;

    // The documents a conversion reads, open and read.
    void AddConvertible(CBNLightDoc* doc, std::vector<Recording>& docs) const
    {
        if (doc && IsConvertibleKind(app_.Documents().DocumentKind(*doc)) && doc->IsOpened() != 0)
            if (auto shared = std::dynamic_pointer_cast<CBNLightDoc>(doc->shared_from_this()))
                docs.push_back(std::move(shared));
    }

    std::vector<Recording> Recordings() const
    {
        std::vector<Recording> docs;
        for (CBNLightDoc* doc : app_.Documents().OpenDocuments())
            AddConvertible(doc, docs);
        return docs;
    }

    // The open test's recordings, in the test's order.
    std::vector<Recording> TestRecordings() const
    {
        std::vector<Recording> docs;
        const TestList& test = app_.Tests().List();
        for (int i = 0; i < test.GetDocCount(); ++i)
            AddConvertible(test.GetDoc(i), docs);
        return docs;
    }


    void Run()
    {
        if (app_.Settings().program.fcDispType == 1)
            Show(Recordings());
    }

    // The open dialog to the front, else a new one over the recordings.
    void Show(const std::vector<Recording>& recordings)
    {
        if (frame_.ConvDlg().Get()) {
            frame_.ConvDlg().Show({});
            return;
        }
        if (conversion::CFormatConvDlg* dialog = MakeDialog(recordings))
            dialog->CreateModeless(frame_.ConvDlg());
    }

    conversion::CFormatConvDlg* MakeDialog(const std::vector<Recording>& recordings)
    {
        if (recordings.empty())
            return nullptr;
        const AppSettings& s = app_.Settings();
        const std::string imageFolder = app_.OptionStore().DefaultImageInputFolder();
        const auto& c = s.conversion;
        const conversion::FCTypeParam type = FromAppDefaults(s);
        // The list is made afresh for each dialog: the recordings open
        // now, the program's conversion settings as they are now.
        jobs_ = std::make_shared<conversion::ContFCParams>();
        for (const auto& doc : recordings) {
            conversion::FCParam job = conversion::MakeRecordingJob(doc, type, imageFolder);
            // A movie or an image sequence cannot give what only the
            // recorded-data converter writes: it starts as an AVI.
            if (!job.CanWrite(type.type)) {
                job.typeParam.type = conversion::kTypeAvi;
                job.SetDstName(job.MakeDstName());
            }
            jobs_->jobs.push_back(std::move(job));
        }
        conversion::FormatConvOptions options;
        options.style.timeDisplay = recordings.front()->GetFrameCounterMode() == 1;
        options.style.fine100ns = s.option.dispTime100nsec != 0;
        options.listBackground = s.program.listNoSelColor;
        options.collectiveRow = s.program.listItem0Color;
        options.compRatio = c.compRatio;
        options.defaultFolder = imageFolder;
        options.iniPath = DefaultIniPath();
        options.checks.openLimit = CTvrsDoc::kOpenFileLimit;
        options.checks.openConverted = s.program.cnvedFOpen == 1;
        options.checks.closeConvTvrs = s.option.closeConvTvrs != 0;
        options.checks.burstWriteTvr = c.burstWriteTvr != 0;
        options.dloadMargin = s.sarn.dloadMargin;
        options.fsMargin = s.sarn.fileSystemMrgn;
        options.batchFolder = s.option.batchConvEnable != 0 ? s.option.batchConvFolder : std::string();
        options.readRatioSetting = [this] { return static_cast<int>(app_.Settings().conversion.compRatio); };
        options.writeRatioSetting = [this](int ratio) {
            app_.Settings().conversion.compRatio = static_cast<uint16_t>(ratio);
        };
        options.openRecordings = [] { return static_cast<int32_t>(CTvrsDoc::OpenFileCount()); };
        // One executor per dialog: the run's jobs are this dialog's list.
        conversion::DocJobOptions jobOptions;
        jobOptions.diskMarginBytes = static_cast<uint64_t>(std::max(s.sarn.dloadMargin, 0)) << 20;
        jobOptions.burstWriteTvr = c.burstWriteTvr != 0;
        auto* dialog = new conversion::CFormatConvDlg(jobs_, options, &frame_);
        auto* executor = new conversion::CFormatConvExecutor(
            jobs_, std::make_unique<conversion::DocJobFactory>(jobOptions), dialog);
        dialog->SetExecutor(executor);
        return dialog;
    }

    CMainFrame& frame_;
    CDuVozeApp& app_;
    std::shared_ptr<conversion::ContFCParams> jobs_;
};

} // namespace

void MapFormatConversionCommand(CMainFrame& frame, CDuVozeApp& app)
{
    (new FormatConvCommand(frame, app))->Map(); // owned by the frame
}

conversion::FCTypeParam FromAppDefaults(const AppSettings& settings)
{
    const auto& c = settings.conversion;
    conversion::FCTypeParam type;
    type.type = c.defConvType;
    type.compStr = c.compStr;
    type.fourcc = static_cast<uint32_t>(c.fcc);
    type.quality = c.quality;
    type.keyFrame = c.compKeyFrm;
    type.bitRate = c.compBps;
    type.compState = c.compState;
    type.fpsScale = c.aviFpsScale;
    type.fpsRate = c.aviFpsRate;
    type.softMjpeg = c.applyMjpeg;
    type.convPps = c.convPps;
    type.avi2 = c.applyAvi2;
    type.waveComposite = settings.option.convImgWave;
    type.recRateAvi = settings.option.setRecRateAvi;
    return type;
}
