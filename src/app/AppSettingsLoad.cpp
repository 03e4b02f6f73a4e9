#include "app/AppSettings.h"

#include "app/CompStateSetting.h"
#include "app/SettingsValues.h"
#include "foundation/FileSearch.h"
#include "foundation/IniFile.h"
#include "foundation/SplitPath.h"
#include "foundation/TextFormat.h"
#include "platform/win/Format.h"
#include "strings/StringIds.h"

#include <algorithm>

namespace {

// Reads of one section. Each read passes the member's current value as the
// default, so a missing key keeps it; the named rules bound what they say.
class Section {
public:
    Section(const RIniFile& ini, const char* name) : ini_(ini), name_(name) {}

    int Int(const char* key, int def) const { return ini_.GetInt(name_, key, def); }
    // The entries a count read from the section may visit: never more than
    // the keys the section holds.
    int Backed(int count) const { return CountBackedBy(count, ini_.CountKeys(name_)); }
    std::string Text(const char* key, const std::string& def) const { return ini_.GetString(name_, key, def.c_str()); }

    void Get(const char* key, int& m) const { m = Int(key, m); }
    void Get(const char* key, std::string& m) const { m = Text(key, m); }
    void Get(const char* key, win::COLORREF& m) const
    {
        m = static_cast<win::COLORREF>(Int(key, static_cast<int>(m)));
    }
    // The low 16 or 8 bits of the integer read.
    void Get(const char* key, int16_t& m) const { m = static_cast<int16_t>(Int(key, m)); }
    void Get(const char* key, uint8_t& m) const { m = static_cast<uint8_t>(Int(key, m)); }

    void NonzeroFlag(const char* key, int& m) const { m = Int(key, m) != 0 ? 1 : 0; }
    void ExactlyOneFlag(const char* key, int& m) const { m = Int(key, m) == 1 ? 1 : 0; }
    void PositiveFlag(const char* key, int& m) const { m = Int(key, m) > 0 ? 1 : 0; }
    // Taken only when greater than `floor`.
    void Above(const char* key, int& m, int floor) const
    {
        const int v = Int(key, m);
        if (v > floor)
            m = v;
    }
    // 0 leaves the member as it is.
    void Nonzero(const char* key, int& m) const
    {
        const int v = Int(key, m);
        if (v != 0)
            m = v;
    }
    void NonNegative(const char* key, int& m) const { m = std::max(0, Int(key, m)); }
    void InRange(const char* key, int& m, int low, int high) const
    {
        const int v = Int(key, m);
        if (v >= low && v <= high)
            m = v;
    }
    // An empty text keeps the colour; so does one that holds no number.
    void ColorText(const char* key, win::COLORREF& m) const
    {
        const std::string text = Text(key, "");
        if (!text.empty())
            ParseColorText(text, m);
    }
    // An empty text gives `fallback`.
    void Folder(const char* key, std::string& m, const std::string& fallback) const
    {
        const std::string text = Text(key, "");
        m = text.empty() ? fallback : text;
    }

private:
    const RIniFile& ini_;
    const char* name_;
};

// Seconds from the file as milliseconds; beyond int they saturate.
int Milliseconds(int seconds)
{
    return TruncTo<int>(static_cast<double>(seconds) * 1000.0);
}

// The face name of a logical font holds 31 bytes; a cut never splits a character.
std::string FaceName(const std::string& text)
{
    if (text.size() <= SpiLogFont::kFaceNameMax)
        return text;
    size_t cut = SpiLogFont::kFaceNameMax;
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80)
        --cut;
    return text.substr(0, cut);
}

// AUTOSEQCOUNT: a signed 64-bit number (saturating) bounded to 1 .. 4294967295.
uint32_t AutoSeqCount(const std::string& text)
{
    const long long v = win::ParseLeadingInt(text);
    if (v <= 0)
        return 1;
    return v > 4294967295LL ? 4294967295u : static_cast<uint32_t>(v);
}

// The folder part (with its trailing separator) of a path.
std::string FolderOf(const std::string& path)
{
    std::string drive, folder, name, extension;
    SplitPath(path, drive, folder, name, extension);
    return drive + folder;
}

void LoadOptionFirst(AppSettings& s, const RIniFile& ini, AppSettingsPorts& ports)
{
    const Section o(ini, "OPTION");
    auto& m = s.option;
    o.Folder("BATCH_CONV_FOLDER", m.batchConvFolder, DefaultImageFolder());
    o.Get("CONNECT_KT_TYPE", m.connectKtType);
    o.Get("CONNECT_BZ_TYPE", m.connectBzType);
    m.connectDazeType = o.Int("CONNECT_DAZE_TYPE", 0) != 0 ? 1 : 0;
    o.Get("CONNECT_DAZE_OPT", m.connectDazeOpt);
    o.Get("CONVERT_TYPE", m.convertType);
    o.Get("CONV_INTERTYPE_KWT", m.convIntertypeKwt);
    o.Get("CONV_INTERTYPE_GPU", m.convIntertypeGpu);
    o.Get("DISP_CENTER_MARK", m.dispCenterMark);
    m.fratePriority = o.Int("FRATE_PRIORITY", m.fratePriority);
    ports.RateSizePriorityChanged(m.fratePriority);
    o.Get("BB_TIMEOUT", m.bbTimeout);
    o.Get("SBKOR_EXE_TIMEOUT", m.sbkorExeTimeout);
    o.Get("PLAYBB_TEMP_DIFF", m.playbbTempDiff);
    if (m.playbbTempDiff < 1)
        m.playbbTempDiff = 0;
    if (m.convertType < 0 || m.convertType > 10)
        m.convertType = 2;
}

void LoadOptionSecond(AppSettings& s, const RIniFile& ini, AppSettingsPorts& ports)
{
    const Section o(ini, "OPTION");
    auto& m = s.option;
    o.Folder("SNAP_ROOT_FOLDER", m.snapRootFolder, DefaultImageFolder());
    o.Get("AUTO_CONV", m.autoConv);
    o.Get("DEF_AUTO_CONV_FILE", m.defAutoConvFile);
    if (!m.defAutoConvFile.empty()) {
        std::vector<std::string> found;
        if (EnumFiles(m.defAutoConvFile, found) > 0) {
            ports.LoadConvParamFile(m.defAutoConvFile);
        } else {
            m.defAutoConvFile.clear();
            m.autoConv = 0;
        }
    }
    o.Get("DataCartridge", m.dataCartridge);
    o.Get("BASIC_MODE", m.basicMode);
    o.Get("ONE_CONNECT_SETTING_DLG", m.oneConnectSettingDlg);
    o.Get("FRAME_TIME", m.frameTime);
    m.camFrameTime = o.Int("CAM_FRAME_TIME", m.frameTime);
    o.Get("RELATIVE_TIME", m.relativeTime);
    o.Get("TIME_STAMP", m.timeStamp);
    o.NonzeroFlag("DISP_TIME_100NSEC", m.dispTime100nsec);
    o.Get("AUTOSAVING_CAMPARAM", m.autosavingCamparam);
    o.Get("DLOAD_SELECTFILE", m.dloadSelectfile);
}

// Tables B to E.
void LoadOptionThird(AppSettings& s, const RIniFile& ini)
{
    const Section o(ini, "OPTION");
    auto& m = s.option;
    o.Get("BZ_EXP_TIMING", m.bzExpTiming);
    o.Get("KT_EXP_TIMING", m.ktExpTiming);
    o.Get("TVRS_DOWNLOAD_RANGE", m.tvrsDownloadRange);
    o.Get("DLOAD_PREFIX", m.dloadPrefix);
    o.Get("IMG_SPLIT_ROW_SIZE", m.imgSplitRowSize);
    o.Get("WAVE_SPLIT_ROW_SIZE", m.waveSplitRowSize);
    o.Get("IMG_SPLIT_COL_SIZE", m.imgSplitColSize);
    o.Get("WAVE_SPLIT_COL_SIZE", m.waveSplitColSize);

    o.Get("WARNING_DISP", m.warningDisp);
    o.ExactlyOneFlag("WARNING_DISP_ENABLE", m.warningDispEnable);
    o.NonNegative("WARNING_DISP_POSITION_X", m.warningDispPositionX);
    o.NonNegative("WARNING_DISP_POSITION_Y", m.warningDispPositionY);
    o.NonNegative("WARNING_DISP_SIZE_X", m.warningDispSizeX);
    o.NonNegative("WARNING_DISP_SIZE_Y", m.warningDispSizeY);
    o.Above("WARNING_DISP_COUNT", m.warningDispCount, 0);
    o.ExactlyOneFlag("WARNING_SOUND_ENABLE", m.warningSoundEnable);
    o.ExactlyOneFlag("WARNING_TIMELY_DISP", m.warningTimelyDisp);
    o.ExactlyOneFlag("WARN_COMMENTEDIT", m.warnCommentEdit);

    o.Get("THUMB_IMAGE_PRI", m.thumbImagePri);
    o.Get("LOWLIGHT_DISP_MARK_CLR", m.lowlightDispMarkClr);
    o.ColorText("CUSTOM_AEAREA_DISP_MARK_CLR", m.customAeAreaDispMarkClr);
    o.ColorText("CUSTOM_AEAREA_DRAG_MARK_CLR", m.customAeAreaDragMarkClr);
    o.ColorText("CUSTOM_AEAREA_SETTING_MARK_CLR", m.customAeAreaSettingMarkClr);
    o.Nonzero("CUSTOM_AEAREA_DRAG_SIZE", m.customAeAreaDragSize);
    o.Nonzero("CUSTOM_AEAREA_MINI_SIDE_SIZE", m.customAeAreaMiniSideSize);
    o.Nonzero("CUSTOM_AEAREA_DRAG_POS_EX", m.customAeAreaDragPosEx);
    o.Nonzero("CUSTOM_AEAREA_MOVE_ADD_SIZE", m.customAeAreaMoveAddSize);
    o.Nonzero("CSTM_FSZ_DRAG_SIZE", m.cstmFszDragSize);
    o.Nonzero("CSTM_FSZ_MINI_SIDE_SIZE", m.cstmFszMiniSideSize);
    o.Nonzero("CSTM_FSZ_DRAG_POS_EX", m.cstmFszDragPosEx);
    o.Nonzero("CSTM_FSZ_MOVE_ADD_SIZE", m.cstmFszMoveAddSize);
    o.Above("CSTM_FSZ_CENTERMARK_LEN", m.cstmFszCenterMarkLen, 0);
    o.PositiveFlag("CSTM_FSZ_LMT_EVNKERNEL", m.cstmFszLmtEvnKernel);
    o.PositiveFlag("WNDMOVE_FRMPOS", m.wndMoveFrmPos);

    o.InRange("COMPOSITE_FILE_TYPE", m.compositeFileType, 0, 5);
    o.Get("CLOSE_CONV_TVRS", m.closeConvTvrs);
    o.Get("SET_RECRATE_AVI", m.setRecRateAvi);
    o.Get("MULTI_DL_CNT", m.multiDlCnt);
    // Compared as unsigned numbers, so a negative count also gives MULTI_DL_CNT.
    const auto atMostMulti = [&](int v) {
        return static_cast<unsigned>(v) > static_cast<unsigned>(m.multiDlCnt) ? m.multiDlCnt : v;
    };
    m.daze1000BaseMultiDlCnt = atMostMulti(o.Int("DAZE_1000BASE_MULTI_DL_CNT", m.daze1000BaseMultiDlCnt));
    m.daze100BaseMultiDlCnt = atMostMulti(o.Int("DAZE_100BASE_MULTI_DL_CNT", m.daze100BaseMultiDlCnt));
    o.Get("BATCH_CONV_ENABLE", m.batchConvEnable);
    o.Get("THUM_LAYOUT_CUSTOM", m.thumLayoutCustom);
    o.Get("THUM_LAYOUT_MAX", m.thumLayoutMax);
    const auto layoutCount = [&](int v) { return std::min(std::max(v, 1), m.thumLayoutMax); };
    m.thumLayoutColumn = layoutCount(o.Int("THUM_LAYOUT_COLUMN", m.thumLayoutColumn));
    m.thumLayoutRow = layoutCount(o.Int("THUM_LAYOUT_ROW", m.thumLayoutRow));
    o.Get("SHORTCUTKEY_VARIR", m.shortcutKeyVarir);
    o.Get("IMG_PROTECT", m.imgProtect);
    o.Get("MEASUREMENT", m.measurement);
}

void LoadColors(AppSettings& s, const RIniFile& ini)
{
    const Section c(ini, "COLOR");
    s.kindColors.clear();
    const int count = c.Int("REGCOUNT", 0);
    if (count == 0) {
        // The built-in kinds and states, used until the file names its own.
        struct Builtin {
            const char* name;
            win::COLORREF background, textBackground, text;
        };
        static constexpr Builtin kBuiltin[] = {
            {"VIEW", 0x800000, 0x800000, 0xFFFFFF}, {"ARM", 0x0000CF, 0x0000CF, 0xFFFFFF},
            {"REC", 0x0000CF, 0x0000CF, 0xFFFFFF},  {"READY", 0xFFFFFF, 0xFFFFFF, 0x000000},
            {"AVI", 0x00FF00, 0x00FF00, 0xFFFFFF},  {"TVR", 0x0080FF, 0x0080FF, 0x000000},
            {"PAUSE", 0x0000CF, 0x0000CF, 0xFFFFFF},
        };
        for (const Builtin& b : kBuiltin)
            s.kindColors[b.name] = KindColors{b.background, b.textBackground, b.text, 0, 0};
        return;
    }
    for (int i = 0, n = c.Backed(count); i < n; ++i) {
        const std::string name = c.Text(("MODE" + std::to_string(i)).c_str(), "");
        if (name.empty())
            continue;
        const auto color = [&](const char* prefix, const char* def) {
            win::COLORREF value = 0;
            ParseColorText(c.Text((prefix + std::to_string(i)).c_str(), def), value);
            return value;
        };
        s.kindColors[name] =
            KindColors{color("BKCOLOR", "0x00FFFFFF"), color("BKTEXT", "0x00FFFFFF"), color("TEXT", "0x00000000"), 0, 0};
    }
}

void LoadConversionFirst(AppSettings& s, const RIniFile& ini, AppSettingsPorts& ports)
{
    const Section c(ini, "CONVERSION");
    auto& m = s.conversion;
    c.Get("APPLY_MJPEG", m.applyMjpeg);
    c.Get("COMPSTR", m.compStr);
    c.Get("QUALITY", m.quality);
    c.Get("FCC", m.fcc);
    c.Get("COMP_KEYFRM", m.compKeyFrm);
    c.Get("COMP_BPS", m.compBps);
    ReadCompStateSetting(ini, s.ExeFolder(), "CONVERSION", "COMP_STATE", "COMP_STATE_EX", m.compState);
    c.Get("LASTCOMPTYPE", m.lastCompType);
    c.Get("DEFCONVTYPE", m.defConvType);
    c.Get("SAVE_RANGE", m.saveRange);
    c.Get("CRECT_COLOR", m.crectColor);
    c.Get("SPI_BKCOLOR", m.spiBkColor);
    c.Get("SI_TYPE", m.siType);
    ports.ReadSpiCustom(s.SettingsPath(), "SPI_CUSTOM");
    c.Get("SI_REC_COMMENT", m.siRecComment);
    c.InRange("SPI_COMMENT_POSITION", m.spiCommentPosition, 1, 4);
    c.Get("SI_FRAME_TYPE", m.siFrameType);
    c.Get("SI_CHECK", m.siCheck);
    c.Get("SI_FONTSIZE_TYPE", m.siFontSizeType);
    c.Get("SPI_IMG_FILENAME", m.spiImgFileName);
    c.NonzeroFlag("SPI_IMG_SET", m.spiImgSet);
    c.InRange("SPI_IMG_SIZE", m.spiImgSize, 0, 3);
    c.InRange("SPI_IMG_POSITION", m.spiImgPosition, 1, 4);
    c.Get("SPI_IMG_CORNOR_PT", m.spiImgCornorPt);
    c.Above("SPI_IMG_S_WIDTH", m.spiImgSWidth, 1);
    c.Above("SPI_IMG_M_WIDTH", m.spiImgMWidth, 1);
    c.Above("SPI_IMG_L_WIDTH", m.spiImgLWidth, 1);
    c.Get("SPI_FTIME_CUSTOM", m.spiFtimeCustom);
    c.Get("SPI_FTIME_UNIT", m.spiFtimeUnit);
    c.Get("SPI_FTIME_DIGITS", m.spiFtimeDigits);
    c.Get("KO_OPEN_A", m.koOpenA);
    c.Get("REOPEN_B1", m.reopenB1);
    c.Get("RGB_MATRIX", m.rgbMatrix);
    c.Get("CONV_PPS", m.convPps);
    c.Get("BURST_WRITE_TVR", m.burstWriteTvr);
    c.Get("APPLY_AVI2", m.applyAvi2);
    c.Get("AVI2_CHK_DISP", m.avi2ChkDisp);
    c.Get("AVI_FPS_SCALE", m.aviFpsScale);
    c.Get("AVI_FPS_RATE", m.aviFpsRate);

    // The video save record is read with fixed defaults, not its own values.
    VideoSaveRecord& v = s.videoSave;
    v.outputType = c.Int("FCSAVE_DEFCONVTYPE", 5);
    v.compressorName = c.Text("FCSAVE_COMPSTR", LoadResString(conversion::IDS_UNCOMPRESSED));
    v.rateScale = c.Int("FCSAVE_AVI_FPS_SCALE", 1);
    v.rate = c.Int("FCSAVE_AVI_FPS_RATE", 30);
    v.fourcc = c.Int("FCSAVE_FCC", 541215044);
    v.quality = c.Int("FCSAVE_QUALITY", 7500);
    v.keyFrameInterval = c.Int("FCSAVE_COMP_KEYFRM", 15);
    v.dataRate = c.Int("FCSAVE_COMP_BPS", 0);
    v.conversionRate = c.Int("FCSAVE_CONV_PPS", 0);
    ReadCompStateSetting(ini, s.ExeFolder(), "CONVERSION", "FCSAVE_COMP_STATE", "FCSAVE_COMP_STATE_EX",
                         v.compressorState);
    v.mjpeg = c.Int("FCSAVE_APPLY_MJPEG", 0);

    const uint16_t ratio = static_cast<uint16_t>(c.Int("COMP_RATIO", m.compRatio));
    m.compRatio = ratio > 100 ? 100 : (ratio == 0 ? 1 : ratio);
    c.Get("EVAL_INTERPOLATE_TYPE", m.evalInterpolateType);
}

void LoadConversionFont(AppSettings& s, const RIniFile& ini)
{
    const Section c(ini, "CONVERSION");
    auto& m = s.conversion;
    c.Get("SI_CUSTOM_DLG", m.siCustomDlg);
    c.Get("SI_USE_SI_CUSTOM_FONT", m.siUseSiCustomFont);
    SpiLogFont& f = m.siCustomFont;
    f.faceName = FaceName(c.Text("SI_CFONT", f.faceName));
    f.height = c.Int("SI_CFHEIGHT", f.height);
    f.width = 0;
    f.weight = 400;
    // Always fixed pitch: the variable-pitch bit is cleared, the fixed one set.
    f.pitchAndFamily = static_cast<uint8_t>((static_cast<uint8_t>(c.Int("SI_CFFAMILY", f.pitchAndFamily)) & 0xFD) | 1);
    c.Get("SI_FONT_SIZE", m.siFontSize);
    c.Get("SI_FONT_COLOR", m.siFontColor);
    c.Get("SI_ITEM_ALIGN_LEFT", m.siItemAlignLeft);
    c.Get("SI_ITEM_ALIGN_DISTRIBUTED", m.siItemAlignDistributed);
    c.Get("SI_LAYOUT", m.siLayout);
    c.Get("SI_LAYOUTLIST", m.siLayoutList);
}

void LoadSarnFirst(AppSettings& s, const RIniFile& ini)
{
    const Section r(ini, "SARN");
    auto& m = s.sarn;
    m.lowlightKt = r.Text("LOWLIGHT_KT", m.lowlightKt);
    if (m.lowlightKt.find("pps") == std::string::npos)
        m.lowlightKt = "100pps";
    r.Get("LIVEPOLINGRATE_KT", m.livePolingRateKt);
    r.Get("LIVEPOLINGRATE_BZ", m.livePolingRateBz);
    r.Get("LIVEPOLINGRATE_PZ", m.livePolingRatePz);
    r.Get("LIVEPOLINGRATE_DAZE", m.livePolingRateDaze);
    r.Get("LIVEOFFDELAY", m.liveOffDelay);
    r.Get("LIVEONDELAY", m.liveOnDelay);
    r.Get("SAVE_LIVESTOP_DELAY", m.saveLiveStopDelay);
    r.Get("MCAM_LIVE_EVENT_COUNT", m.mcamLiveEventCount);
    if (m.mcamLiveEventCount == 0)
        m.mcamLiveEventCount = 1;
    r.Get("KT_IRIGUSE", m.ktIrigUse);
    r.Get("LENSCTLTIMEOUT", m.lensCtlTimeout);
    r.Get("LENSCTLRETRYCOUNT", m.lensCtlRetryCount);
    r.Get("TIMETRIG_TIMEOUT", m.timeTrigTimeout);
    r.Get("TIMETRIG", m.timeTrig);
    r.Get("VIEW_DELAY", m.viewDelay);
    r.Get("SYNC_DELAY", m.syncDelay);
    r.Get("SINKRETRY", m.sinkRetry);
    r.Get("LOG_SAVE_DAYS", m.logSaveDays);
    m.rCamSelEnb = r.Int("R_CAMSEL_ENB", m.rCamSelEnb ? 0 : 1) == 0 ? 1 : 0;
    r.Get("CHGSEG_DELAY", m.chgSegDelay);
    r.Get("DLOADRANGE_BEG", m.dloadRangeBeg);
    r.Get("DLOADRANGE_END", m.dloadRangeEnd);
    r.Get("INVALID_DLOADRANGEBEG", m.invalidDloadRangeBeg);
    r.Get("INVALID_DLOADRANGEEND", m.invalidDloadRangeEnd);
    r.Get("AUTO_DLOADRANGE_BEG", m.autoDloadRangeBeg);
    r.Get("AUTO_DLOADRANGE_END", m.autoDloadRangeEnd);
    r.Get("AUTODLOAD", m.autoDload);
    r.Get("DLOADED_OPEN", m.dloadedOpen);
    r.Get("BZ_SYNC_TIME", m.bzSyncTime);
    r.Get("BZ_SYNC_SIGNAL", m.bzSyncSignal);
    r.Get("KT_SYNC_SIGNAL", m.ktSyncSignal);
    r.Get("BZ_SYNC_TIME_EST_VIEW", m.bzSyncTimeEstView);
    r.Get("BZ_WFRAME", m.bzWFrame);
    r.Get("BZ_WFRM_SEL", m.bzWFrmSel);
    // The program's live-view flag (always on) is the default, not the member.
    m.liveEnable = r.Int("LIVE_ENABLE", 1);
    r.Get("LIVE_TYPE", m.liveType);
    r.Get("FULL_LIVE_TYPE", m.fullLiveType);
    r.Get("MONITOR_OUTPUT", m.monitorOutput);
    const std::string tvrsVer = r.Text("TVRS_CORRESPOND_VER", "");
    if (!tvrsVer.empty())
        m.tvrsCorrespondVer = tvrsVer;
    const std::string sdkVer = r.Text("SARNV5_CORRESPOND_VER", "");
    if (!sdkVer.empty())
        m.sarnV5CorrespondVer = sdkVer;
    r.Get("SPI_LIVE_ZOOM_ENABLE", m.spiLiveZoomEnable);
    r.Get("SPI_LIVE_ZOOM_BK_COLOR", m.spiLiveZoomBkColor);
    r.Get("SPI_LIVE_ZOOM_TXT_COLOR", m.spiLiveZoomTxtColor);
    r.Get("CUSTOM_RATE_MAX", m.customRateMax);
    r.Get("CUSTOM_RATE_MIN", m.customRateMin);
    r.Get("CUSTOM_RATE_N1W1_MAX", m.customRateN1W1Max);
    r.Get("CUSTOM_RATE_N1W1_MIN", m.customRateN1W1Min);
    r.Get("CHG_IRIGBOX_MASTER", m.chgIrigBoxMaster);
    r.Get("VIDEO_OUT", m.videoOut);
    r.Get("LIVE_TIME_DISP", m.liveTimeDisp);
    r.Get("IRIG_LOCK_EVENT2", m.irigLockEvent2);
    r.Above("CMODE_IMAGE_WAIT_TIME", m.cmodeImageWaitTime, 0);
    r.Get("BZ5_LIVE_THROW_FRAME", m.bz5LiveThrowFrame);
    r.Get("BZ5_LIVE_THROW_TIME", m.bz5LiveThrowTime);
}

void LoadSarnSecond(AppSettings& s, const RIniFile& ini)
{
    const Section r(ini, "SARN");
    auto& m = s.sarn;
    r.Get("AUTOSEQ", m.autoSeq);
    r.Get("ALLRANGE", m.allRange);
    m.autoSeqCount = AutoSeqCount(r.Text("AUTOSEQCOUNT", ""));
    // An empty name puts the sequence file beside the settings file; a name
    // given is not taken (the member keeps its bare default name).
    const bool autoSeqNamed = !r.Text("AUTOSEQFNAME", "").empty();
    m.autoSeqFName = autoSeqNamed ? kAutoSeqFileName : FolderOf(s.SettingsPath()) + kAutoSeqFileName;
    r.Get("AUTOSEQDELAY", m.autoSeqDelay);
    r.Get("DLOADMARGIN", m.dloadMargin);
    r.Get("FILESYSTEM_MRGN", m.fileSystemMrgn);
    r.Get("BC_SET_WAIT", m.bcSetWait);
    r.Get("BC_INQ_WAIT", m.bcInqWait);
    r.Get("BC_CTL_WAIT", m.bcCtlWait);
    Section(ini, "DEBUG").Get("AUTOSEQ_AUTO_TRIG", s.debug.autoSeqAutoTrig);
    m.readyStopDelay = r.Int("READY_STOP_DELAY", 0);
    r.ExactlyOneFlag("OPERATION_MENU_NOT_WARN", m.operationMenuNotWarn);
    if (r.Text("MIX_PRIORITY", "") == "N1W1")
        m.mixPriorityG1R4 = 0;
    r.Get("POST_TRIG_FRAME_LIMIT", m.postTrigFrameLimit);
    if (m.postTrigFrameLimit < 1)
        m.postTrigFrameLimit = 65536;
    r.Get("CMDEND_TIME_OUT", m.cmdEndTimeOut);
    r.Get("INQALL_BZ_TIME_OUT", m.inqAllBzTimeOut);
    r.Get("INQALL_KT_TIME_OUT", m.inqAllKtTimeOut);
    r.Get("DISK_CHECK_TIME", m.diskCheckTime);
    r.Get("CONNECT_LSTOP_COUNT", m.connectLStopCount);
    r.Get("DAZE_RETRY_COUNT", m.dazeRetryCount);
    r.Get("DAZE_RETRY_WAIT_TIME", m.dazeRetryWaitTime);

    const Section d(ini, "DEBUG");
    d.Get("DEBUG", s.debug.debug);
    d.Get("SPI_EVENT_DEBUG", s.debug.spiEventDebug);
    d.Get("CHECK_SPEED", s.debug.checkSpeed);
    d.Get("DAZE_REGS", s.debug.dazeRegs);
    d.Get("HIDE_RING_PIX_NUM_1", s.debug.hideRingPixNum1);
    d.Get("HIDE_RING_PIX_NUM_2", s.debug.hideRingPixNum2);
    d.Get("HIDE_RING_PIX_NUM_4", s.debug.hideRingPixNum4);
    d.Get("PZ1_LIMIT_FSZ", s.debug.pz1LimitFsz);
    d.Get("ENABLE_II_SENSOR", s.debug.enableIISensor);
}

void LoadProgramFirst(AppSettings& s, const RIniFile& ini)
{
    const Section p(ini, "PROGRAM");
    auto& m = s.program;
    p.Get("PTCS_COLOR_SEL", m.ptcsColorSel);
    p.Get("PTCS_COLOR_OTHER", m.ptcsColorOther);
    p.Get("AXIS_COLOR", m.axisColor);
    p.Get("POINT_SEL_TYPE", m.pointSelType);
    p.Get("POINT_SAVE_RGB", m.pointSaveRgb);
    p.Get("PLAY_RATE", m.playRate);
    p.Get("STEP_PLAY_RATE", m.stepPlayRate);
    p.Get("SOFT_MJ_DE", m.softMjDe);
    p.Get("DSP_EVTMK", m.dspEvtMk);
    p.Get("CNVED_FOPEN", m.cnvedFOpen);
    p.Get("REGCHK_WARNENB", m.regChkWarnEnb);
    p.Get("SAVE_LIVEIMG", m.saveLiveImg);
    p.Get("CWB_W", m.cwbW);
    p.Get("CWB_H", m.cwbH);
    p.Get("FC_DISPTYPE", m.fcDispType);
    p.Get("DL_DISPTYPE", m.dlDispType);
    p.ColorText("LIST_ITEM0_COLOR", m.listItem0Color);
    p.ColorText("LIST_NOSEL_COLOR", m.listNoSelColor);
    p.Get("CHGSEG_DELAY", m.chgSegDelay);
    p.Get("CHGSEG_RETRY", m.chgSegRetry);
    p.Get("TVRS_T0SET", m.tvrsT0Set);

    // Once the file holds the key, the registry option no longer counts.
    const int compati = p.Int("KT_GUI_COMPATI", kKtGuiCompatiMissing);
    const bool on = KtGuiCompatiMode(compati, compati == kKtGuiCompatiMissing && RegistryOptions::ReadGuiCompati() == 1);
    m.ktGuiCompatiSaved = on ? 1 : 0;
    m.ktGuiCompati = m.ktGuiCompatiSaved;
    m.ktCompatiFile = FolderOf(s.SettingsPath()) + kKtCompatiFileName;
    if (on)
        s.sarn.irigLockEvent2 = 0;

    p.NonzeroFlag("PZ_OB_OUTSIDE_DISP", m.pzObOutsideDisp);
    p.NonzeroFlag("DUVAZ_CREATE", m.duvazCreate);
    m.duvazPath = p.Text("DUVAZ_PATH", "DUvaz.exe");
    m.duvazWaitTime = p.Int("DUVAZ_WAITTIME", 30000);
    m.duvazPolTime = p.Int("DUVAZ_POLTIME", 30);
    p.Get("DAZE_STIME_READ_DELAY", m.dazeStimeReadDelay);
    p.Get("RECCMD_DELAY_AFTER_TRIGOUT", m.reccmdDelayAfterTrigout);
}

void LoadClientDll(AppSettings& s, const RIniFile& ini)
{
    const Section c(ini, "CLIENT_DLL");
    auto& m = s.clientDll;
    c.Get("PATH", m.path);
    c.Get("TIMER", m.timer);
    m.errorCodes.clear();
    const int count = c.Int("ERR_CHECK_CNT", 0);
    if (count < 1)
        m.errorCodes.push_back(99);
    for (int i = 0, n = c.Backed(count); i < n; ++i) {
        const int code = c.Int(("ERR_CODE" + std::to_string(i)).c_str(), 0);
        if (code > 0)
            m.errorCodes.push_back(code);
    }
    c.Get("ERR_RETRY", m.errRetry);
    m.errWaitMs = Milliseconds(c.Int("ERR_WAIT", m.errWaitMs / 1000));
    m.saveEndWaitMs = Milliseconds(c.Int("SAVEEND_WAIT", m.saveEndWaitMs / 1000));
    c.Get("NETWORK_ERR_RETRY", m.networkErrRetry);
    m.networkErrWaitMs = Milliseconds(c.Int("NETWORK_ERR_WAIT", m.networkErrWaitMs / 1000));
}

void LoadWaveView(AppSettings& s, const RIniFile& ini)
{
    const Section w(ini, "WAVE_VIEW");
    auto& m = s.waveView;
    w.Get("GCS_TYPE", m.gcsType);
    w.Get("GZ_TYPE", m.gzType);
    w.Get("GDIV_TYPE", m.gdivType);
    w.Get("SGC_NAMYAXIS", m.sgcNamYAxis);
    w.Get("SGC_TYPMINMAX", m.sgcTypMinMax);
    m.sgcYMin = CStringToDouble(w.Text("SGC_YMIN", "0.0"));
    m.sgcYMax = CStringToDouble(w.Text("SGC_YMAX", "0.0"));
    w.Get("LGND_DISP", m.lgndDisp);
    w.Get("DISP_NSEC", m.dispNsec);
}

void LoadAtnWin0(AppSettings& s, const RIniFile& ini)
{
    const Section a(ini, "ATNWIN0");
    auto& m = s.atnWin0;
    a.Get("CSTS_DISP_FILE", m.cstsDispFile);
    a.NonzeroFlag("CSTS_DISP_ENABLE", m.cstsDispEnable);
    StatusWindowRect& r = m.rect;
    const int left = a.Int("CSTS_DISP_POSITION_X", r.left);
    const int top = a.Int("CSTS_DISP_POSITION_Y", r.top);
    const int width = a.Int("CSTS_DISP_SIZE_X", r.Width());
    const int height = a.Int("CSTS_DISP_SIZE_Y", r.Height());
    r = StatusWindowRect::FromPositionAndSize(left, top, width, height);
}

} // namespace

int AppSettings::LoadSettings(const SettingsLocation& where, AppSettingsPorts& ports)
{
    // 1
    const RIniFile ini(where.iniPath);
    settingsPath_ = ini.Path();
    exeFolder_ = where.exeFolder;
    ports.WriteLog("\n// Read INI file");
    ports.WriteLog(settingsPath_);
    // 2
    ports.LoadOptionStore(ini);
    std::string imageFolder = ports.DefaultImageInputFolder();
    if (imageFolder.empty())
        imageFolder = DefaultImageFolder();
    // 3, 4
    LoadOptionFirst(*this, ini, ports);
    // 5: the file dialogs' start folders are the option store's, read
    // where they are needed.
    // 6
    LoadOptionSecond(*this, ini, ports);
    // 7
    ports.ReadIoSignalSettings(settingsPath_);
    // 8
    LoadOptionThird(*this, ini);
    // 9
    LoadColors(*this, ini);
    // 10
    LoadConversionFirst(*this, ini, ports);
    // 11
    LoadSarnFirst(*this, ini);
    Section(ini, "OPTION").Get("DAZE_WAIT_READY_TIMEOUT", option.dazeWaitReadyTimeout);
    LoadSarnSecond(*this, ini);
    // 12
    Section(ini, "ZOOM").Get("RECTMODE_X", zoomRectModeX);
    Section(ini, "ZOOM").Get("RECTMODE_Y", zoomRectModeY);
    Section(ini, "ZOOM").Get("INTERVAL", zoomInterval);
    Section(ini, "SLIDER").Get("UPDATE", sliderUpdate);
    openFileLimit = GetOpenFileLimitDefault();
    // 13
    LoadProgramFirst(*this, ini);
    // 14
    const Section opt(ini, "OPTION");
    option.itemToolBarSizeInitial = opt.Int("ITEM_TOOL_BAR_SIZE", option.itemToolBarSize);
    option.itemToolBarSize = option.itemToolBarSizeInitial;
    const Section camCtrlSection(ini, "CAMCTRL");
    camCtrlSection.Get("BASE_CTRL_X", camCtrl.baseCtrlX);
    camCtrlSection.Get("BASE_CTRL_Y", camCtrl.baseCtrlY);
    ports.BuildCamCtrlLayoutTable(camCtrl.baseCtrlX, camCtrl.baseCtrlY);
    camCtrlSection.Get("CAMCTRL_EXPERT_HEIGHT", camCtrl.expertHeight);
    opt.Get("UseTStation", option.useTStation);
    LoadClientDll(*this, ini);
    // 15
    const Section prog(ini, "PROGRAM");
    prog.Get("FIT_ON_OFF", program.fitOnOff);
    prog.Get("LOOPMODE", program.loopMode);
    ports.ReadChannelColors(settingsPath_, channelColors);
    if (channelColors.empty())
        ports.FillDefaultChannelColors(channelColors);
    // 16
    LoadWaveView(*this, ini);
    opt.ExactlyOneFlag("CONV_IMG_WAVE", option.convImgWave);
    opt.NonzeroFlag("WAVE_LIST_LANG", option.waveListLang);
    // 17
    const Section zev(ini, "ZEVEDUDUV");
    zev.Folder("SAVEFOLDER", zevedUduv.saveFolder, imageFolder);
    zev.Get("CONVTYPE", zevedUduv.convType);
    zev.Get("QUALITY", zevedUduv.quality);
    zev.Get("ZEVEDUDUV_ENABLE", zevedUduv.enable);
    program.localizationUS = prog.Int("LocalizationUS", 0);
    prog.Get("LENS_POLING_RATE", program.lensPolingRate);
    prog.Get("LENS_STATE_TIMEOUT", program.lensStateTimeout);
    const Section att(ini, "ATTENTION");
    att.Get("UPDTDRV_TIME_OUT", attention.updtDrvTimeOut);
    att.Get("SYNCMODE_TIME_OUT", attention.syncModeTimeOut);
    att.Get("LOWLIGHT_TIME_OUT", attention.lowlightTimeOut);
    att.Get("DEFAULT_TIME_OUT", attention.defaultTimeOut);
    att.Get("RANGE_TIME_OUT", attention.rangeTimeOut);
    // 18
    opt.Get("CONNECT_PARAM_SET", option.connectParamSet);
    opt.Get("CONNECT_PARAM_LENS_SET", option.connectParamLensSet);
    opt.Get("LENS_DISP_WINDOW", option.lensDispWindow);
    opt.Get("LENS_FOCUS_INIT", option.lensFocusInit);
    opt.Get("LENS_IRIS_INIT", option.lensIrisInit);
    opt.Get("LENS_PARAM_FILE", option.lensParamFile);
    opt.Get("LENS_PARAM_FILE_NAME", option.lensParamFileName);
    opt.Get("LENS_WARN", option.lensWarn);
    opt.Get("LENS_SLIDER_TIME", option.lensSliderTime);
    Section(ini, "CAMCFG").Get("CONNECT_DELAY_TIME", camCfgConnectDelayTime);
    opt.Get("PT_RATE", option.ptRate);
    LoadAtnWin0(*this, ini);
    // 19
    for (int i = 1; i <= userSettingCount; ++i)
        ports.LoadUserSetting(ini, i);
    // 20
    const Section vte(ini, "VTE");
    vte.Get("VTE_EXE_PATH", vteExePath);
    vte.Get("VTE_TITLE", vteTitle);
    const Section dbg(ini, "DEBUG");
    prog.ExactlyOneFlag("PZ1_FUNC_ENABLE", program.pz1FuncEnable);
    prog.Get("FANPAUSE_TIME", program.fanPauseTime);
    prog.Get("AUTO_LIVE_PRATE", program.autoLivePRate);
    prog.Get("AUTO_LIVE_PRATE_COEFF", program.autoLivePRateCoeff);
    if (program.autoLivePRateCoeff < 1)
        program.autoLivePRateCoeff = 100;
    prog.Get("AUTO_LIVE_PRATE_COUNT", program.autoLivePRateCount);
    dbg.Get("DEBUG_LIVE_SPEED", debug.debugLiveSpeed);
    dbg.Get("INIT_LIVE_REDRAW", debug.initLiveRedraw);
    Section(ini, "SARN").ExactlyOneFlag("FULL_RESOLUTION_LIVE", sarn.fullResolutionLive);
    prog.Get("APP_LIVE_POLINGTIMER", program.appLivePolingTimer);
    if (program.appLivePolingTimer < 1)
        program.appLivePolingTimer = 100;
    prog.Get("L_THUMB_VIEW_DELAY", program.lThumbViewDelay);
    // 21
    opt.Get("FIND_MAXNUM_DAZE", option.findMaxNumDaze);
    opt.Get("REF_LUMI_DISP_POSITION_X", option.refLumiDispPositionX);
    opt.Get("REF_LUMI_DISP_POSITION_Y", option.refLumiDispPositionY);
    opt.Get("BINNING_SETTING", option.binningSetting);
    opt.Get("DAZE_SPD_ADJ_RATE", option.dazeSpdAdjRate);
    opt.Get("DAZE_SPD_ADJ_TIME", option.dazeSpdAdjTime);
    opt.Get("DAZE_SPD_ADJ_EXE", option.dazeSpdAdjExe);
    opt.Get("DAZE_SPD_ADJ_RECV_COEFF", option.dazeSpdAdjRecvCoeff);
    opt.Get("DAZE_SPD_ADJ_RECV_COEFF_WLAN", option.dazeSpdAdjRecvCoeffWlan);
    opt.Get("DAZE_SPD_ADJ_MAX_NUM", option.dazeSpdAdjMaxNum);
    opt.Get("DAZE_SPD_ADJ_LOCK_ERR", option.dazeSpdAdjLockErr);
    opt.Get("DAZE_SPD_ADJ_UNLOCK_ERR", option.dazeSpdAdjUnlockErr);
    opt.Get("DAZE_SPD_ADJ_ST_RECVCOUNT", option.dazeSpdAdjStRecvCount);
    prog.Get("MENUTYPE", program.menuType);
    Section(ini, "IL").Get("IL_EXE_PATH", ilExePath);
    // 22
    const std::string registryError = registry.ReadTvrSaveMode();
    if (!registryError.empty())
        ports.ReportError(registryError);
    // 23
    const Section lim(ini, "DLLIMITSPD");
    lim.Get("L1MLIMIT", dlLimitSpd.l1mLimit);
    lim.Get("L1VLIMIT", dlLimitSpd.l1vLimit);
    lim.Get("L5VLIMIT", dlLimitSpd.l5vLimit);
    prog.Get("DAZE_SENSOR_GAIN_ENABLE", program.dazeSensorGainEnable);
    opt.Get("MASTER_SLAVE_MODE", option.masterSlaveMode);
    LoadConversionFont(*this, ini);
    prog.Get("SUPPORT_PZ7S", program.supportPz7s);
    debug.output = static_cast<uint32_t>(dbg.Int("OUTPUT", static_cast<int>(debug.output)));
    dbg.Get("EnableFPN", debug.enableFpn);
    dbg.Get("EnableDefect", debug.enableDefect);
    // 24
    return 1;
}
