#include "camera/download/AutoConvSetup.h"

#include "foundation/SplitPath.h"
#include "foundation/StringSplit.h"

#include <climits>
#include <vector>

std::string AutoConvColorType(const std::string& colorType, const std::string& chroma)
{
    const std::string number = TrimText(chroma.substr(0, chroma.find('%')));
    return number == "0" ? std::string("BW") : colorType;
}

bool StoredConvSelection(const conversion::CConvParam& settings, BlockFrame& start, BlockFrame& end)
{
    std::vector<conversion::CConvParam::BlockFrames> entries;
    settings.GetBlockFrameList(entries);
    bool hasStart = false;
    bool hasEnd = false;
    BlockFrame s, e;
    for (const auto& entry : entries) {
        if (entry.first != INT_MAX) {
            s = BlockFrame(entry.block, entry.first);
            hasStart = true;
        }
        if (entry.last != INT_MIN) {
            e = BlockFrame(entry.block, entry.last);
            hasEnd = true;
        }
    }
    if (!hasStart || !hasEnd || s > e)
        return false;
    start = s;
    end = e;
    return true;
}

namespace {

// Folder, separator and the source's name without its extension, cut to
// the dialog's limit.
std::string InitialFileName(const conversion::FCParam& source)
{
    std::string path = source.dstFolder;
    if (path.empty() || path.back() != '/')
        path += '/';
    path += source.srcName;
    std::string drive, folder, name, ext;
    SplitPath(path, drive, folder, name, ext);
    std::string result = drive + folder + name;
    if (result.size() > kAutoConvNameMax)
        result.resize(kAutoConvNameMax);
    return result;
}

} // namespace

AutoConvDialogFields BuildAutoConvFields(const AutoConvInputs& in, const conversion::CConvParam& settings)
{
    const bool recording = in.kind == 1;
    AutoConvDialogFields f;
    f.kind = in.kind;
    f.sizeFactor = in.sizeFactor;
    f.colorType = recording ? AutoConvColorType(in.recColorType, in.recChroma)
                            : AutoConvColorType(in.colorType, in.playChroma);

    f.source = in.sceneJob;
    f.source.SetSrcFile(in.saveFilePath);
    f.recWidth = in.recWidth;
    f.recHeight = in.recHeight;
    f.blocks = in.blocks;
    if (recording && (f.blocks.IsBurstMode() || in.playDataUnavailable))
        f.blocks.mode = 0;

    f.fullFirst = in.first;
    f.fullLast = in.last;
    f.initialFolder = f.source.dstFolder;
    f.fileName = InitialFileName(f.source);
    f.playFrameSizeNumber = in.playFrameSizeNumber;
    f.recordRate = recording ? in.recFrameRate : in.recordRate;
    f.recMethod = in.recMethod;

    if (!StoredConvSelection(settings, f.selStart, f.selEnd)) {
        f.selStart = in.first;
        f.selEnd = in.last;
    }

    f.compStr = in.docCompStr;
    settings.GetVideoCodec(f.compStr);
    f.quality = in.docQuality;
    settings.GetQuality(f.quality);
    int32_t fcc = 0;
    f.fourcc = settings.GetFccHandler(fcc) ? static_cast<uint32_t>(fcc) : in.docFourcc;
    f.keyFrame = in.docKeyFrame;
    settings.GetCompKeyFrm(f.keyFrame);
    f.bitRate = in.docBitRate;
    settings.GetCompBps(f.bitRate);
    f.compState = in.docCompState;
    settings.GetCompState(f.compState);
    f.softMjpeg = in.appSoftMjpeg;
    settings.GetSoftMjpeg(f.softMjpeg);
    int16_t aviType = 0;
    f.aviConvType = settings.GetAviConvType(aviType) ? aviType : in.appAviConvType + 1;
    int32_t scale = 0;
    int32_t rate = 0;
    const bool hasScale = settings.GetAviFpsScale(scale);
    const bool hasRate = settings.GetAviFpsRate(rate);
    if (hasScale && hasRate) {
        f.fpsScale = scale;
        f.fpsRate = rate;
    } else {
        f.fpsScale = in.appFpsScale;
        f.fpsRate = in.appFpsRate;
    }

    f.defaultFormatExt = in.defConvTypeExt;
    f.frameRate = in.recordRate < in.convFrameRate ? 0 : in.convFrameRate;
    f.imgWave = in.convImgWave;
    if (in.barHasActiveItem)
        f.defaultFile = f.fileName + "." + in.barSaveExtension;
    return f;
}

conversion::FCParam BuildAutoConvJob(const AutoConvInputs& in, const AutoConvChoice& choice)
{
    conversion::FCParam job;
    job.SetSrcFile(in.saveFilePath);
    job.recRate = in.recordRate;
    std::string drive, folder, name, ext;
    SplitPath(choice.path, drive, folder, name, ext);
    job.SetDstFolder(drive + folder);
    job.SetDstName(name + ext);
    job.cameraHead = in.cameraHead;
    job.cameraNumber = in.headNumber;
    job.segment = in.segment;
    job.typeParam = choice.type;
    return job;
}

int RunAutoConversion(const AutoConvInputs& in, int32_t second, const conversion::CConvParam& settings,
                      AutoConvDialogPort& dialog, AutoConvDocumentPort& doc, AutoConvJobListsPort& lists)
{
    const AutoConvDialogFields fields = BuildAutoConvFields(in, settings);
    const BlockFrame oldFirst = doc.GetFirstMark();
    const BlockFrame oldSecond = doc.GetSecondMark();
    doc.SetFirstMark(in.first);
    doc.SetSecondMark(in.last);

    AutoConvChoice choice;
    const int result = dialog.Run(fields, choice);
    if (result != 1) {
        doc.SetFirstMark(oldFirst);
        doc.SetSecondMark(oldSecond);
        return result;
    }

    if (in.playDataUnavailable) {
        choice.selStart.block = in.first.block;
        choice.selEnd.block = in.last.block;
    }
    doc.SetFirstMark(choice.selStart);
    doc.SetSecondMark(choice.selEnd);
    doc.SetConvOutputType(choice.type.type);

    conversion::ContFCParams jobs;
    jobs.jobs.push_back(BuildAutoConvJob(in, choice));
    if (second != 0)
        lists.ClearContConvList2();
    else
        lists.ClearContConvList1();
    if (in.kind != 0 || second != 1)
        lists.SetContConvList1(jobs);
    else
        lists.SetContConvList2(jobs);
    return result;
}
