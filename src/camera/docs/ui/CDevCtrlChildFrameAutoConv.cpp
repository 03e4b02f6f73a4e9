// The camera frame's part of an automatic conversion after a download: it
// reads what the set-up needs of its document and the program, runs the
// set-up over the dialog the program gives, and lets the set-up put the
// document's range marks and the main frame's conversion lists right.

#include "camera/docs/ui/CDevCtrlChildFrame.h"

#include "camera/docs/CDevCtlDoc.h"
#include "camera/download/ui/AutoConvDialogRunner.h"
#include "camparam/CameraTypeTables.h"
#include "conversion/DocSizeCheckDoc.h"
#include "platform/win/Format.h"

namespace {

class DocMarks : public AutoConvDocumentPort {
public:
    explicit DocMarks(CDevCtlDoc& doc) : doc_(doc) {}
    BlockFrame GetFirstMark() const override { return doc_.GetFirstMark(); }
    BlockFrame GetSecondMark() const override { return doc_.GetSecondMark(); }
    void SetFirstMark(const BlockFrame& mark) override { doc_.SetFirstMark(mark); }
    void SetSecondMark(const BlockFrame& mark) override { doc_.SetSecondMark(mark); }
    void SetConvOutputType(int32_t type) override { doc_.SetConvOutputType(type); }

private:
    CDevCtlDoc& doc_;
};

// Without the main frame's lists the job has nowhere to go.
class NoJobLists : public AutoConvJobListsPort {
public:
    void ClearContConvList1() override {}
    void ClearContConvList2() override {}
    void SetContConvList1(const conversion::ContFCParams&) override {}
    void SetContConvList2(const conversion::ContFCParams&) override {}
};

// The program's automatic-conversion save dialog, with the document as the
// source its size check reads.
class ProgramAutoConvDialog : public AutoConvDialogPort {
public:
    ProgramAutoConvDialog(QWidget* parent, const CDevCtlDoc& doc, const conversion::ConvSaveSettings& settings,
                          const conversion::SizeTable& pendingFolders, bool tvrSaveMode)
        : sizeDoc_(doc), runner_(parent, settings, &sizeDoc_, pendingFolders, tvrSaveMode)
    {
    }
    int Run(const AutoConvDialogFields& fields, AutoConvChoice& choice) override
    {
        return runner_.Run(fields, choice);
    }

private:
    conversion::DocSizeCheckDoc sizeDoc_;
    AutoConvDialogRunner runner_;
};

int32_t RateNumber(const std::string& text)
{
    return static_cast<int32_t>(win::ParseLeadingInt(text));
}

} // namespace

AutoConvInputs CDevCtrlChildFrame::GatherAutoConvInputs(CDevCtlDoc& doc, int32_t kind) const
{
    const CameraAutoConvServices& app = *services_.autoConv;
    AutoConvInputs in;
    in.kind = kind;
    const bool recording = kind == 1;
    // Only the side the kind names is read.
    if (recording) {
        if (const std::string* type = doc.GetRecColorType())
            in.recColorType = *type;
        in.recChroma = doc.GetRecChroma();
    } else {
        if (const std::string* type = doc.GetColorTypeTextRef())
            in.colorType = *type;
        in.playChroma = doc.GetPlayChroma();
    }
    in.sizeFactor = DeviceTypeToSizeFactor(doc.GetDevType(), doc.TableEntry().IsG1R4Head());

    in.saveFilePath = doc.GetSaveFilePath();
    Bar().FillSceneJob(doc, in.sceneJob);
    doc.GetRecImageSize(0, in.recWidth, in.recHeight);
    in.blocks = doc.GetBlockList();
    in.playDataUnavailable = doc.IsPlayDataUnavailable();
    in.recFrameRate = RateNumber(doc.GetRecFrameRateStr());
    if (recording) {
        in.first = doc.GetSceneStartFrame(in.recFrameRate, true);
        in.last = doc.GetSceneEndFrame(in.recFrameRate, true);
    } else {
        const int32_t rate = RateNumber(doc.GetPlayFrameRateStr());
        in.first = doc.TimeToBlockFrame(rate);
        in.last = doc.TimeToBlockFrameEnd(rate);
    }
    in.playFrameSizeNumber = doc.GetPlayFrameSizeNumber();
    in.recordRate = doc.GetRecordRate();
    in.recMethod = doc.GetRecMethod();
    in.cameraHead = doc.GetCameraHeadTextEx();
    in.headNumber = doc.GetHeadNumberText();
    in.segment = doc.GetCurrentSegment();

    const ConvFallback fallback = doc.GetConvFallback();
    in.docCompStr = fallback.codecName;
    in.docQuality = fallback.quality;
    in.docFourcc = fallback.fourcc;
    in.docKeyFrame = fallback.keyFrame;
    in.docBitRate = fallback.bitRate;
    in.docCompState = fallback.compState;

    in.appSoftMjpeg = app.softMjpeg;
    in.appAviConvType = app.aviConvType;
    in.appFpsScale = app.fpsScale;
    in.appFpsRate = app.fpsRate;
    in.defConvTypeExt = app.defConvTypeExt;
    in.convFrameRate = app.convFrameRate;
    in.convImgWave = app.convImgWave;

    in.barHasActiveItem = Bar().HasActiveItem();
    if (in.barHasActiveItem)
        in.barSaveExtension = Bar().GetSaveExtension();
    return in;
}

int CDevCtrlChildFrame::PrepareAutoConversion(int32_t kind, int32_t second, const conversion::SizeTable& pendingFolders,
                                              bool tvrSaveMode)
{
    CDevCtlDoc* doc = GetActiveDocument();
    const CameraAutoConvServices& app = *services_.autoConv;
    if (!doc)
        return 2;
    const std::unique_ptr<AutoConvDialogPort> dialog =
        app.makeDialog ? app.makeDialog(this, *doc, pendingFolders, tvrSaveMode)
                       : std::make_unique<ProgramAutoConvDialog>(this, *doc, app.saveSettings, pendingFolders,
                                                                 tvrSaveMode);
    if (!dialog)
        return 2;
    DocMarks marks(*doc);
    NoJobLists none;
    AutoConvJobListsPort& lists = app.lists ? *app.lists : none;
    return RunAutoConversion(GatherAutoConvInputs(*doc, kind), second, *app.settings, *dialog, marks, lists);
}
