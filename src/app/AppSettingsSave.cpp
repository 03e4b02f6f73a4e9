#include "app/AppSettings.h"

#include "app/CompStateSetting.h"
#include "app/SettingsValues.h"
#include "app/StagedSettingsFile.h"
#include "foundation/IniFile.h"
#include "platform/win/Format.h"

#include <algorithm>

namespace {

// Writes of one section, in the order the calls come.
class Out {
public:
    Out(StagedSettingsFile& file, const char* section) : file_(file), section_(section) {}

    void Int(const char* key, int value) { file_.WriteInt(section_, key, value); }
    // An ini value ends at the line break; one typed into a text would make
    // the whole save fail, so it is kept as a blank.
    void Text(const char* key, std::string value)
    {
        std::replace_if(value.begin(), value.end(), [](char c) { return c == '\r' || c == '\n'; }, ' ');
        file_.WriteString(section_, key, value);
    }
    void Color(const char* key, win::COLORREF value) { Int(key, static_cast<int>(value)); }

private:
    StagedSettingsFile& file_;
    std::string section_;
};

// The records of other parts write to the staged copy through their own writers.
template <typename Write>
void WriteRecord(StagedSettingsFile& file, Write write)
{
    file.Flush();
    file.Check(write(WIniFile(file.Path())));
}

void SaveOptionFirst(const AppSettings& s, StagedSettingsFile& file)
{
    Out o(file, "OPTION");
    const auto& m = s.option;
    o.Text("BATCH_CONV_FOLDER", m.batchConvFolder);
    o.Int("CONNECT_KT_TYPE", m.connectKtType);
    o.Int("CONNECT_BZ_TYPE", m.connectBzType);
    o.Int("CONVERT_TYPE", m.convertType);
    o.Int("CONV_INTERTYPE_KWT", m.convIntertypeKwt);
    o.Int("CONV_INTERTYPE_GPU", m.convIntertypeGpu);
    o.Text("DEF_AUTO_CONV_FILE", m.defAutoConvFile);
    o.Int("AUTO_CONV", m.autoConv);
    o.Text("DataCartridge", m.dataCartridge);
    o.Text("SNAP_ROOT_FOLDER", m.snapRootFolder);
    o.Int("BASIC_MODE", m.basicMode);
    o.Text("ONE_CONNECT_SETTING_DLG", m.oneConnectSettingDlg);
    o.Int("UseTStation", m.useTStation);
    o.Int("DISP_TIME_100NSEC", m.dispTime100nsec);
    o.Int("FRAME_TIME", m.frameTime);
    o.Int("CAM_FRAME_TIME", m.camFrameTime);
    o.Int("RELATIVE_TIME", m.relativeTime);
    o.Text("TIME_STAMP", m.timeStamp);
    o.Int("AUTOSAVING_CAMPARAM", m.autosavingCamparam);
    o.Int("DLOAD_SELECTFILE", m.dloadSelectfile);
}

void SaveOptionSecond(const AppSettings& s, StagedSettingsFile& file)
{
    Out o(file, "OPTION");
    const auto& m = s.option;
    o.Int("BZ_EXP_TIMING", m.bzExpTiming);
    o.Int("KT_EXP_TIMING", m.ktExpTiming);
    o.Int("TVRS_DOWNLOAD_RANGE", m.tvrsDownloadRange);
    o.Int("FRATE_PRIORITY", m.fratePriority);
    o.Int("CSTM_FSZ_LMT_EVNKERNEL", m.cstmFszLmtEvnKernel);
    o.Int("BB_TIMEOUT", m.bbTimeout);
    o.Int("WNDMOVE_FRMPOS", m.wndMoveFrmPos);
    o.Text("DLOAD_PREFIX", m.dloadPrefix);
    o.Int("IMG_SPLIT_ROW_SIZE", m.imgSplitRowSize);
    o.Int("WAVE_SPLIT_ROW_SIZE", m.waveSplitRowSize);
    o.Int("IMG_SPLIT_COL_SIZE", m.imgSplitColSize);
    o.Int("WAVE_SPLIT_COL_SIZE", m.waveSplitColSize);
    o.Int("WARNING_DISP", m.warningDisp);
    o.Int("WARNING_DISP_ENABLE", m.warningDispEnable);
    o.Int("WARNING_SOUND_ENABLE", m.warningSoundEnable);
    o.Int("WARNING_DISP_POSITION_X", m.warningDispPositionX);
    o.Int("WARNING_DISP_POSITION_Y", m.warningDispPositionY);
    o.Int("WARNING_DISP_SIZE_X", m.warningDispSizeX);
    o.Int("WARNING_DISP_SIZE_Y", m.warningDispSizeY);
    o.Int("WARNING_DISP_COUNT", m.warningDispCount);
    o.Int("WARNING_TIMELY_DISP", m.warningTimelyDisp);
    o.Int("WARN_COMMENTEDIT", m.warnCommentEdit);
    o.Int("THUMB_IMAGE_PRI", m.thumbImagePri);
    o.Int("LOWLIGHT_DISP_MARK_CLR", m.lowlightDispMarkClr);
    o.Text("CUSTOM_AEAREA_DISP_MARK_CLR", FormatMarkColor(m.customAeAreaDispMarkClr));
    o.Text("CUSTOM_AEAREA_DRAG_MARK_CLR", FormatMarkColor(m.customAeAreaDragMarkClr));
    o.Text("CUSTOM_AEAREA_SETTING_MARK_CLR", FormatMarkColor(m.customAeAreaSettingMarkClr));
    o.Int("CLOSE_CONV_TVRS", m.closeConvTvrs);
    o.Int("SET_RECRATE_AVI", m.setRecRateAvi);
    o.Int("MULTI_DL_CNT", m.multiDlCnt);
    o.Int("BATCH_CONV_ENABLE", m.batchConvEnable);
    o.Int("THUM_LAYOUT_CUSTOM", m.thumLayoutCustom);
    o.Int("THUM_LAYOUT_COLUMN", m.thumLayoutColumn);
    o.Int("THUM_LAYOUT_ROW", m.thumLayoutRow);
    o.Int("SHORTCUTKEY_VARIR", m.shortcutKeyVarir);
    o.Int("IMG_PROTECT", m.imgProtect);
    o.Int("MEASUREMENT", m.measurement);
}

void SaveSarn(const AppSettings& s, StagedSettingsFile& file)
{
    Out r(file, "SARN");
    const auto& m = s.sarn;
    r.Text("LOWLIGHT_KT", m.lowlightKt);
    r.Int("LIVEPOLINGRATE_KT", m.livePolingRateKt);
    r.Int("LIVEPOLINGRATE_BZ", m.livePolingRateBz);
    r.Int("LIVEPOLINGRATE_PZ", m.livePolingRatePz);
    r.Int("LIVEPOLINGRATE_DAZE", m.livePolingRateDaze);
    r.Int("KT_IRIGUSE", m.ktIrigUse);
    r.Int("LENSCTLTIMEOUT", m.lensCtlTimeout);
    r.Int("LENSCTLRETRYCOUNT", m.lensCtlRetryCount);
    r.Int("TIMETRIG_TIMEOUT", m.timeTrigTimeout);
    r.Int("TIMETRIG", m.timeTrig);
    r.Int("VIEW_DELAY", m.viewDelay);
    r.Int("SYNC_DELAY", m.syncDelay);
    r.Int("VIDEOSEL", m.videoSel);
    r.Int("SINKRETRY", m.sinkRetry);
    r.Int("MCAM_LIVE_EVENT_COUNT", m.mcamLiveEventCount);
    r.Int("LOG_SAVE_DAYS", m.logSaveDays);
    r.Int("R_CAMSEL_ENB", m.rCamSelEnb ? 0 : 1);
    r.Int("CHGSEG_DELAY", m.chgSegDelay);
    r.Text("DLOADRANGE_BEG", m.dloadRangeBeg);
    r.Text("DLOADRANGE_END", m.dloadRangeEnd);
    r.Int("INVALID_DLOADRANGEBEG", m.invalidDloadRangeBeg);
    r.Int("INVALID_DLOADRANGEEND", m.invalidDloadRangeEnd);
    r.Text("AUTO_DLOADRANGE_BEG", m.autoDloadRangeBeg);
    r.Text("AUTO_DLOADRANGE_END", m.autoDloadRangeEnd);
    r.Int("AUTODLOAD", m.autoDload);
    r.Int("DLOADED_OPEN", m.dloadedOpen);
    r.Int("BZ_SYNC_TIME", m.bzSyncTime);
    r.Int("BZ_SYNC_SIGNAL", m.bzSyncSignal);
    r.Int("KT_SYNC_SIGNAL", m.ktSyncSignal);
    r.Int("BZ_SYNC_TIME_EST_VIEW", m.bzSyncTimeEstView);
    r.Int("BZ_WFRAME", m.bzWFrame);
    r.Int("BZ_WFRM_SEL", m.bzWFrmSel);
    r.Int("LIVE_ENABLE", m.liveEnable);
    r.Int("LIVE_TYPE", m.liveType);
    r.Int("FULL_LIVE_TYPE", m.fullLiveType);
    r.Int("MONITOR_OUTPUT", m.monitorOutput);
    r.Int("SPI_LIVE_ZOOM_ENABLE", m.spiLiveZoomEnable);
    r.Color("SPI_LIVE_ZOOM_BK_COLOR", m.spiLiveZoomBkColor);
    r.Color("SPI_LIVE_ZOOM_TXT_COLOR", m.spiLiveZoomTxtColor);
    r.Int("CUSTOM_RATE_MAX", m.customRateMax);
    r.Int("CUSTOM_RATE_MIN", m.customRateMin);
    r.Int("CUSTOM_RATE_N1W1_MAX", m.customRateN1W1Max);
    r.Int("CUSTOM_RATE_N1W1_MIN", m.customRateN1W1Min);
    r.Int("CHG_IRIGBOX_MASTER", m.chgIrigBoxMaster);
    r.Int("VIDEO_OUT", m.videoOut);
    r.Int("LIVE_TIME_DISP", m.liveTimeDisp);
    r.Int("IRIG_LOCK_EVENT2", m.irigLockEvent2);
    r.Int("OPERATION_MENU_NOT_WARN", m.operationMenuNotWarn);
    r.Text("MIX_PRIORITY", m.mixPriorityG1R4 ? "G1R4" : "N1W1");
    r.Int("AUTOSEQ", m.autoSeq);
    r.Text("AUTOSEQCOUNT", win::FormatString("%lld", static_cast<long long>(m.autoSeqCount)));
    r.Int("ALLRANGE", m.allRange);
    r.Int("AUTOSEQDELAY", m.autoSeqDelay);
}

void SaveConversionFirst(const AppSettings& s, StagedSettingsFile& file, AppSettingsPorts& ports)
{
    Out c(file, "CONVERSION");
    const auto& m = s.conversion;
    c.Int("APPLY_MJPEG", m.applyMjpeg);
    c.Text("COMPSTR", m.compStr);
    c.Int("QUALITY", m.quality);
    c.Int("FCC", m.fcc);
    c.Int("COMP_KEYFRM", m.compKeyFrm);
    c.Int("COMP_BPS", m.compBps);
    WriteCompStateSetting(file, s.ExeFolder(), "CONVERSION", "COMP_STATE", "COMP_STATE_EX", "FCV", m.compState);
    c.Text("LASTCOMPTYPE", m.lastCompType);
    c.Int("DEFCONVTYPE", m.defConvType);
    c.Int("SAVE_RANGE", m.saveRange);
    c.Color("CRECT_COLOR", m.crectColor);
    c.Color("SPI_BKCOLOR", m.spiBkColor);
    c.Int("SI_TYPE", m.siType);
    file.Flush();
    file.Check(ports.WriteSpiCustom(file.Path(), "SPI_CUSTOM"));
    c.Int("SI_REC_COMMENT", m.siRecComment);
    c.Int("SPI_COMMENT_POSITION", m.spiCommentPosition);
    c.Int("SI_FRAME_TYPE", m.siFrameType);
    c.Int("SI_CHECK", m.siCheck);
    c.Int("SI_FONTSIZE_TYPE", m.siFontSizeType);
    c.Text("SPI_IMG_FILENAME", m.spiImgFileName);
    c.Int("SPI_IMG_SET", m.spiImgSet);
    c.Int("SPI_IMG_SIZE", m.spiImgSize);
    c.Int("SPI_IMG_POSITION", m.spiImgPosition);
    c.Int("SPI_IMG_CORNOR_PT", m.spiImgCornorPt);
    c.Int("SPI_IMG_S_WIDTH", m.spiImgSWidth);
    c.Int("SPI_IMG_M_WIDTH", m.spiImgMWidth);
    c.Int("SPI_IMG_L_WIDTH", m.spiImgLWidth);
    c.Int("CONV_PPS", m.convPps);
    c.Int("EVAL_INTERPOLATE_TYPE", m.evalInterpolateType);
    c.Int("SPI_FTIME_CUSTOM", m.spiFtimeCustom);
    c.Int("SPI_FTIME_UNIT", m.spiFtimeUnit);
    c.Int("SPI_FTIME_DIGITS", m.spiFtimeDigits);
}

void SaveConversionSecond(const AppSettings& s, StagedSettingsFile& file)
{
    Out c(file, "CONVERSION");
    const auto& m = s.conversion;
    const VideoSaveRecord& v = s.videoSave;
    c.Int("AVI_FPS_SCALE", m.aviFpsScale);
    c.Int("AVI_FPS_RATE", m.aviFpsRate);
    c.Int("BURST_WRITE_TVR", m.burstWriteTvr);
    c.Int("APPLY_AVI2", m.applyAvi2);
    c.Int("AVI2_CHK_DISP", m.avi2ChkDisp);
    c.Int("FCSAVE_DEFCONVTYPE", v.outputType);
    c.Text("FCSAVE_COMPSTR", v.compressorName);
    c.Int("FCSAVE_AVI_FPS_SCALE", v.rateScale);
    c.Int("FCSAVE_AVI_FPS_RATE", v.rate);
    c.Int("FCSAVE_FCC", v.fourcc);
    c.Int("FCSAVE_QUALITY", v.quality);
    c.Int("FCSAVE_COMP_KEYFRM", v.keyFrameInterval);
    c.Int("FCSAVE_COMP_BPS", v.dataRate);
    c.Int("FCSAVE_CONV_PPS", v.conversionRate);
    WriteCompStateSetting(file, s.ExeFolder(), "CONVERSION", "FCSAVE_COMP_STATE", "FCSAVE_COMP_STATE_EX", "FCSAVE",
                          v.compressorState);
    c.Int("FCSAVE_APPLY_MJPEG", v.mjpeg);
    c.Int("COMP_RATIO", m.compRatio);
    c.Int("RGB_MATRIX", m.rgbMatrix);
}

void SaveConversionFont(const AppSettings& s, StagedSettingsFile& file)
{
    Out c(file, "CONVERSION");
    const auto& m = s.conversion;
    c.Int("SI_CUSTOM_DLG", m.siCustomDlg);
    c.Int("SI_USE_SI_CUSTOM_FONT", m.siUseSiCustomFont);
    c.Text("SI_CFONT", m.siCustomFont.faceName);
    c.Int("SI_CFHEIGHT", m.siCustomFont.height);
    c.Int("SI_CFFAMILY", m.siCustomFont.pitchAndFamily);
    c.Int("SI_FONT_SIZE", m.siFontSize);
    c.Color("SI_FONT_COLOR", m.siFontColor);
    c.Int("SI_ITEM_ALIGN_LEFT", m.siItemAlignLeft);
    c.Int("SI_ITEM_ALIGN_DISTRIBUTED", m.siItemAlignDistributed);
    c.Text("SI_LAYOUT", m.siLayout);
    c.Text("SI_LAYOUTLIST", m.siLayoutList);
}

void SaveProgram(const AppSettings& s, StagedSettingsFile& file)
{
    Out p(file, "PROGRAM");
    const auto& m = s.program;
    p.Color("PTCS_COLOR_SEL", m.ptcsColorSel);
    p.Color("PTCS_COLOR_OTHER", m.ptcsColorOther);
    p.Color("AXIS_COLOR", m.axisColor);
    p.Int("POINT_SEL_TYPE", m.pointSelType);
    p.Int("POINT_SAVE_RGB", m.pointSaveRgb);
    p.Text("PLAY_RATE", m.playRate);
    p.Text("STEP_PLAY_RATE", m.stepPlayRate);
    p.Int("DSP_EVTMK", m.dspEvtMk);
    p.Int("CNVED_FOPEN", m.cnvedFOpen);
    p.Int("FC_DISPTYPE", m.fcDispType);
    p.Int("DL_DISPTYPE", m.dlDispType);
    p.Int("FIT_ON_OFF", m.fitOnOff);
    p.Int("LOOPMODE", m.loopMode);
    p.Int("KT_GUI_COMPATI", m.ktGuiCompatiSaved);
    p.Int("PZ_OB_OUTSIDE_DISP", m.pzObOutsideDisp);
    p.Int("DUVAZ_CREATE", m.duvazCreate);
}

void SaveWaveView(const AppSettings& s, StagedSettingsFile& file)
{
    Out w(file, "WAVE_VIEW");
    const auto& m = s.waveView;
    w.Int("GCS_TYPE", m.gcsType);
    w.Int("GZ_TYPE", m.gzType);
    w.Int("GDIV_TYPE", m.gdivType);
    w.Text("SGC_NAMYAXIS", m.sgcNamYAxis);
    w.Int("SGC_TYPMINMAX", m.sgcTypMinMax);
    w.Text("SGC_YMIN", win::FormatString("%f", m.sgcYMin));
    w.Text("SGC_YMAX", win::FormatString("%f", m.sgcYMax));
    w.Int("LGND_DISP", m.lgndDisp);
    w.Int("DISP_NSEC", m.dispNsec);
}

} // namespace

int AppSettings::SaveSettings(AppSettingsPorts& ports)
{
    if (settingsPath_.empty())
        return 0;
    StagedSettingsFile file(settingsPath_);
    // 1
    WriteRecord(file, [&](const WIniFile& w) { return ports.SaveOptionStore(w); });
    // 2
    SaveOptionFirst(*this, file);
    // 3
    file.Flush();
    file.Check(ports.WriteIoSignalSettings(file.Path()));
    // 4
    SaveOptionSecond(*this, file);
    // 5
    SaveSarn(*this, file);
    SaveConversionFirst(*this, file, ports);
    Out zoom(file, "ZOOM");
    zoom.Int("RECTMODE_X", zoomRectModeX);
    zoom.Int("RECTMODE_Y", zoomRectModeY);
    zoom.Int("INTERVAL", zoomInterval);
    Out(file, "SLIDER").Int("UPDATE", sliderUpdate);
    SaveConversionSecond(*this, file);
    // 6
    SaveProgram(*this, file);
    Out opt(file, "OPTION");
    opt.Int("ITEM_TOOL_BAR_SIZE", option.itemToolBarSize);
    opt.Int("MASTER_SLAVE_MODE", option.masterSlaveMode);
    SaveConversionFont(*this, file);
    // 7
    SaveWaveView(*this, file);
    opt.Int("CONV_IMG_WAVE", option.convImgWave != 0 ? 1 : 0);
    opt.Int("WAVE_LIST_LANG", option.waveListLang != 0 ? 1 : 0);
    // 8
    Out zev(file, "ZEVEDUDUV");
    zev.Text("SAVEFOLDER", zevedUduv.saveFolder);
    zev.Int("CONVTYPE", zevedUduv.convType);
    zev.Int("QUALITY", zevedUduv.quality);
    Out(file, "ATTENTION").Int("UPDTDRV_TIME_OUT", attention.updtDrvTimeOut);
    // 9
    opt.Int("CONNECT_PARAM_SET", option.connectParamSet);
    opt.Int("CONNECT_PARAM_LENS_SET", option.connectParamLensSet);
    opt.Int("LENS_DISP_WINDOW", option.lensDispWindow);
    opt.Int("LENS_FOCUS_INIT", option.lensFocusInit);
    opt.Int("LENS_IRIS_INIT", option.lensIrisInit);
    opt.Int("LENS_PARAM_FILE", option.lensParamFile);
    opt.Text("LENS_PARAM_FILE_NAME", option.lensParamFileName);
    opt.Int("LENS_WARN", option.lensWarn);
    opt.Int("PT_RATE", option.ptRate);
    // 10
    Out atn(file, "ATNWIN0");
    atn.Int("CSTS_DISP_ENABLE", atnWin0.cstsDispEnable);
    atn.Int("CSTS_DISP_POSITION_X", atnWin0.rect.left);
    atn.Int("CSTS_DISP_POSITION_Y", atnWin0.rect.top);
    atn.Int("CSTS_DISP_SIZE_X", atnWin0.rect.Width());
    atn.Int("CSTS_DISP_SIZE_Y", atnWin0.rect.Height());
    Out(file, "SARN").Int("FULL_RESOLUTION_LIVE", sarn.fullResolutionLive);
    opt.Int("REF_LUMI_DISP_POSITION_X", option.refLumiDispPositionX);
    opt.Int("REF_LUMI_DISP_POSITION_Y", option.refLumiDispPositionY);
    opt.Int("DAZE_SPD_ADJ_RATE", option.dazeSpdAdjRate);
    opt.Int("DAZE_SPD_ADJ_TIME", option.dazeSpdAdjTime);
    opt.Int("DAZE_SPD_ADJ_EXE", option.dazeSpdAdjExe);
    // 11
    WriteRecord(file, [&](const WIniFile& w) { return ports.SaveUserSettings(w); });
    return file.Commit() ? 1 : 0;
}
