#include "camera/download/ui/AutoConvDialogRunner.h"

#include "conversion/ui/AutoConvFileSaveDlg.h"

#include <utility>

using conversion::CConvFileSave;
using conversion::ConvSaveSettings;

AutoConvDialogRunner::AutoConvDialogRunner(QWidget* parent, const ConvSaveSettings& settings,
                                           const conversion::SizeCheckDoc* jobDoc,
                                           conversion::SizeTable pendingFolders, bool tvrSaveMode,
                                           conversion::VolumeProbe probe)
    : parent_(parent), settings_(settings), jobDoc_(jobDoc), pendingFolders_(std::move(pendingFolders)),
      tvrSaveMode_(tvrSaveMode), probe_(std::move(probe))
{
}

ConvSaveSettings AutoConvDialogRunner::MergeSettings(ConvSaveSettings settings, const AutoConvDialogFields& fields)
{
    settings.compStr = fields.compStr;
    settings.fourcc = fields.fourcc;
    settings.quality = fields.quality;
    settings.keyFrame = fields.keyFrame;
    settings.bitRate = fields.bitRate;
    settings.compState = fields.compState;
    settings.softMjpeg = fields.softMjpeg;
    settings.aviFpsScale = fields.fpsScale;
    settings.aviFpsRate = fields.fpsRate;
    settings.convPps = fields.frameRate;
    settings.avi2 = fields.aviConvType - 1;
    settings.outFolder = fields.initialFolder;
    return settings;
}

void AutoConvDialogRunner::ApplyFields(CConvFileSave& dialog, const AutoConvDialogFields& fields)
{
    dialog.SetFullRange(fields.fullFirst, fields.fullLast);
    dialog.SetSelRange(fields.selStart, fields.selEnd);
    dialog.SetDocBlockList(fields.blocks);
    dialog.SetFileBlockList(fields.blocks);
    dialog.SetCompStr(fields.compStr);
    dialog.SetQuality(fields.quality);
    dialog.SetFourcc(fields.fourcc);
    dialog.SetKeyFrame(fields.keyFrame);
    dialog.SetBitRate(fields.bitRate);
    dialog.SetCompState(fields.compState);
    dialog.SetFpsScaleRate(fields.fpsScale, fields.fpsRate);
    dialog.m_softMjpeg = fields.softMjpeg;
    dialog.m_avi2 = fields.aviConvType - 1;
    dialog.m_composite = fields.imgWave;
    dialog.m_width = fields.recWidth;
    dialog.m_height = fields.recHeight;
    dialog.m_sourceRate = fields.recordRate;
    dialog.m_recModeText = fields.recMethod;
    dialog.SelectDefaultFormat(fields.defaultFormatExt);
    dialog.SetFrameRate(fields.frameRate);
    dialog.SetInitialFolder(fields.initialFolder);
    dialog.SetInitialName(fields.defaultFile.empty() ? fields.fileName : fields.defaultFile);
}

void AutoConvDialogRunner::ReadChoice(const CConvFileSave& dialog, AutoConvChoice& choice)
{
    choice.path = dialog.GetPathName();
    dialog.GetSelRange(choice.selStart, choice.selEnd);
    conversion::FCTypeParam& type = choice.type;
    type.type = dialog.GetOutputType();
    type.compStr = dialog.GetCompStr();
    type.fourcc = dialog.GetFourcc();
    type.quality = dialog.GetQuality();
    type.keyFrame = dialog.GetKeyFrame();
    type.bitRate = dialog.GetBitRate();
    type.compState = dialog.GetCompState();
    dialog.GetFpsScaleRate(type.fpsScale, type.fpsRate);
    type.softMjpeg = dialog.m_softMjpeg;
    type.avi2 = dialog.m_avi2;
    type.convPps = dialog.GetConvFrameRate();
    type.waveComposite = dialog.m_composite;
}

int AutoConvDialogRunner::Run(const AutoConvDialogFields& fields, AutoConvChoice& choice)
{
    conversion::CAutoConvFileSaveDlg dialog(parent_, fields.source, MergeSettings(settings_, fields), jobDoc_,
                                            pendingFolders_, tvrSaveMode_, probe_);
    ApplyFields(dialog, fields);
    const int result = dialog.DoModal();
    if (result == 1)
        ReadChoice(dialog, choice);
    return result;
}
