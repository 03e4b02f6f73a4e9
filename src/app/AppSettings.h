#pragma once

// The application's settings: every value the program keeps in its settings
// file (VARIR.ini beside the executable), loaded once at start-up and written
// back at exit. Members are grouped by the file section that holds them and
// carry the constructor values as their defaults; the load passes a member's
// current value as the default of its read, so a missing key keeps it.
//
// Records of other parts of the program that keep their own keys in the same
// file (the option store, the I/O signal and on-screen-display settings, the
// superimpose custom items, the channel colours, the camera I/O user
// settings) are reached through AppSettingsPorts; the store only fixes when
// they load and save.

#include "app/AppSettingsPorts.h"
#include "app/RegistryOptions.h"
#include "common/Truncate.h"
#include "platform/win/Types.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

class Bitmap;
class RIniFile;

// Where the settings live. The defaults are the program's own: the settings
// file beside the executable and the executable's folder for side files.
struct SettingsLocation {
    std::string iniPath;   // the settings file
    std::string exeFolder; // folder of the compressor-state side files, with or without a trailing '/'

    static SettingsLocation Default();
};

// Files the settings name beside the settings file.
inline constexpr const char* kAutoSeqFileName = "AutoSeq.ini";
inline constexpr const char* kKtCompatiFileName = "RuZedu_KtCompati.ini";

// The colours a document kind or camera status is drawn with ([COLOR]).
struct KindColors {
    win::COLORREF background = 0;
    win::COLORREF textBackground = 0;
    win::COLORREF text = 0;
    int value4 = 0;
    int value5 = 0;
    friend bool operator==(const KindColors&, const KindColors&) = default;
};

// The custom superimpose font, laid out as a logical font record.
struct SpiLogFont {
    int32_t height = 14;
    int32_t width = 0;
    int32_t escapement = 0;
    int32_t orientation = 0;
    int32_t weight = 400;
    uint8_t italic = 0;
    uint8_t underline = 0;
    uint8_t strikeOut = 0;
    uint8_t charSet = 0;
    uint8_t outPrecision = 0;
    uint8_t clipPrecision = 0;
    uint8_t quality = 0;
    uint8_t pitchAndFamily = 1; // fixed pitch
    std::string faceName = "Arial"; // at most kFaceNameMax bytes
    static constexpr size_t kFaceNameMax = 31;
};

// The output type of a video save: what [CONVERSION] FCSAVE_* hold.
struct VideoSaveRecord {
    int outputType = 5;
    std::string compressorName;
    int rateScale = 1;
    int rate = 30;
    int fourcc = 541215044; // "DIB "
    int quality = 7500;
    int keyFrameInterval = 15;
    int dataRate = 0;
    std::string compressorState;
    int conversionRate = 0;
    int mjpeg = 0;
};

// The rectangle of the camera status window; right and bottom exclusive.
// The file holds a position and a size: edges and sizes beyond int saturate.
struct StatusWindowRect {
    int left = 60;
    int top = 50;
    int right = 60 + 512;
    int bottom = 50 + 264;

    static StatusWindowRect FromPositionAndSize(int left, int top, int width, int height)
    {
        return {left, top, Sum(left, width), Sum(top, height)};
    }
    int Width() const { return Sum(right, -static_cast<int64_t>(left)); }
    int Height() const { return Sum(bottom, -static_cast<int64_t>(top)); }

private:
    static int Sum(int64_t a, int64_t b) { return TruncTo<int>(static_cast<double>(a + b)); }
};

class AppSettings {
public:
    AppSettings();

    // The limit of recorded-data files open at once that a load gives.
    static int GetOpenFileLimitDefault() { return 50; }
    // A new wave channel line starts shown.
    static bool GetChannelDefaultOn() { return true; }
    // The wave outputs (graph export, wave conversion, wave data written
    // with a conversion) are always offered.
    static bool IsWaveDataEnabled() { return true; }

    // Loads every setting in the program's fixed order; returns 1. A missing
    // file gives the defaults; values out of their ranges are bounded as
    // each key's rule says.
    int LoadSettings(const SettingsLocation& where, AppSettingsPorts& ports);
    int LoadSettings(AppSettingsPorts& ports) { return LoadSettings(SettingsLocation::Default(), ports); }
    // Writes the settings back as one replacement of the file: 1 when all of
    // it was written, 0 when anything failed, and then the file is as it was.
    // Keys the program reads but never writes keep their text.
    int SaveSettings(AppSettingsPorts& ports);

    // The settings file path the load used; empty before the first load.
    const std::string& SettingsPath() const { return settingsPath_; }
    const std::string& ExeFolder() const { return exeFolder_; }

    // Getters and setters of single members (none touches the file).
    int GetWaveGcsType() const { return waveView.gcsType; }
    void SetWaveGcsType(int v) { waveView.gcsType = v; }
    int GetWaveGzType() const { return waveView.gzType; }
    void SetWaveGzType(int v) { waveView.gzType = v; }
    int GetWaveGridDivType() const { return waveView.gdivType; }
    void SetWaveGridDivType(int v) { waveView.gdivType = v; }
    std::string& GetWaveYAxisName() { return waveView.sgcNamYAxis; }
    void SetWaveYAxisName(const char* name) { waveView.sgcNamYAxis = name ? name : ""; }
    int GetWaveYRange(double* min, double* max) const;
    void SetWaveYRange(int type, double min, double max);
    int GetWaveLegendDisp() const { return waveView.lgndDisp; }
    void SetWaveLegendDisp(int v) { waveView.lgndDisp = v; }
    int GetWaveDispNsec() const { return waveView.dispNsec; }
    void SetWaveDispNsec(int v) { waveView.dispNsec = v; }
    int GetConvImgWave() const { return option.convImgWave; }
    void SetConvImgWave(int v) { option.convImgWave = v; }
    int GetWaveListLang() const { return option.waveListLang; }
    void SetWaveListLang(int v) { option.waveListLang = v; }
    int GetWaveGraphSel() const { return waveGraphSel; }
    void SetWaveGraphSel(int v) { waveGraphSel = v; }
    // The superimpose image and its grey copy; a setter lets go of the
    // bitmap held before.
    void SetSpiColorBitmap(std::shared_ptr<const Bitmap> bitmap) { spiColorBitmap = std::move(bitmap); }
    void SetSpiGrayBitmap(std::shared_ptr<const Bitmap> bitmap) { spiGrayBitmap = std::move(bitmap); }

    // The colours of a kind or status name (exact, case-sensitive), or null.
    const KindColors* FindKindColors(const std::string& name) const;

    // [OPTION], the application's keys (the option store keeps its own).
    struct Option {
        std::string batchConvFolder;
        int connectKtType = 0;
        int connectBzType = 0;
        int connectDazeType = 0;
        int connectDazeOpt = 1;
        int convertType = 2;
        int convIntertypeKwt = 0;
        int convIntertypeGpu = 0;
        int dispCenterMark = 255;
        int fratePriority = 1;
        int bbTimeout = 160000;
        int sbkorExeTimeout = 15000;
        int playbbTempDiff = 3;
        std::string snapRootFolder;
        int autoConv = 0;
        std::string defAutoConvFile;
        std::string dataCartridge;
        int basicMode = 1;
        std::string oneConnectSettingDlg = "SINGLE";
        int frameTime = 0;
        int camFrameTime = 0;
        int relativeTime = 0;
        std::string timeStamp = "ON";
        int dispTime100nsec = 0;
        int autosavingCamparam = 0;
        int dloadSelectfile = 1;
        // tables B to E
        int bzExpTiming = 2;
        int ktExpTiming = 1;
        int tvrsDownloadRange = 0;
        std::string dloadPrefix = "ZWF";
        int imgSplitRowSize = 300;
        int waveSplitRowSize = 300;
        int imgSplitColSize = 300;
        int waveSplitColSize = 300;
        int warningDisp = 28;
        int warningDispEnable = 0;
        int warningDispPositionX = 0;
        int warningDispPositionY = 0;
        int warningDispSizeX = 301;
        int warningDispSizeY = 246;
        int warningDispCount = 100;
        int warningSoundEnable = 1;
        int warningTimelyDisp = 1;
        int warnCommentEdit = 0;
        int thumbImagePri = 1;
        int lowlightDispMarkClr = 2;
        win::COLORREF customAeAreaDispMarkClr = 0x0014EB;
        win::COLORREF customAeAreaDragMarkClr = 0x6464FF;
        win::COLORREF customAeAreaSettingMarkClr = 0x6464FF;
        int customAeAreaDragSize = 4;
        int customAeAreaMiniSideSize = 25;
        int customAeAreaDragPosEx = 11;
        int customAeAreaMoveAddSize = 4;
        int cstmFszDragSize = 4;
        int cstmFszMiniSideSize = 25;
        int cstmFszDragPosEx = 11;
        int cstmFszMoveAddSize = 4;
        int cstmFszCenterMarkLen = 8;
        int cstmFszLmtEvnKernel = 0;
        int wndMoveFrmPos = 1;
        int compositeFileType = 3;
        int closeConvTvrs = 0;
        int setRecRateAvi = 0;
        int multiDlCnt = 3;
        int daze1000BaseMultiDlCnt = 1;
        int daze100BaseMultiDlCnt = 1;
        int batchConvEnable = 1;
        int thumLayoutCustom = 0;
        int thumLayoutMax = 16;
        int thumLayoutColumn = 4;
        int thumLayoutRow = 4;
        int shortcutKeyVarir = 1;
        int imgProtect = 0;
        int measurement = 0;
        int dazeWaitReadyTimeout = 5000;
        int itemToolBarSizeInitial = 0;
        int itemToolBarSize = 0;
        int useTStation = 0;
        int convImgWave = 0;
        int waveListLang = 1;
        // table F
        int connectParamSet = 1;
        int connectParamLensSet = 0;
        int lensDispWindow = 0;
        int lensFocusInit = 0;
        int lensIrisInit = 0;
        int lensParamFile = 0;
        std::string lensParamFileName;
        int lensWarn = 1;
        int lensSliderTime = 1000;
        int ptRate = 0;
        // table G
        uint8_t findMaxNumDaze = 64;
        int refLumiDispPositionX = 0;
        int refLumiDispPositionY = 0;
        int binningSetting = 0;
        int dazeSpdAdjRate = 16;
        int dazeSpdAdjTime = 15;
        int dazeSpdAdjExe = 0;
        int dazeSpdAdjRecvCoeff = 99;
        int dazeSpdAdjRecvCoeffWlan = 90;
        int dazeSpdAdjMaxNum = 16;
        int dazeSpdAdjLockErr = 1;
        int dazeSpdAdjUnlockErr = 1;
        int dazeSpdAdjStRecvCount = 1;
        int masterSlaveMode = 0;
    } option;

    // [SARN]
    struct Sarn {
        std::string lowlightKt = "100pps";
        int livePolingRateKt = 133;
        int livePolingRateBz = 10;
        int livePolingRatePz = 10;
        int livePolingRateDaze = 67;
        int liveOffDelay = 4000;
        int liveOnDelay = 4000;
        int saveLiveStopDelay = 10;
        int mcamLiveEventCount = 2;
        int ktIrigUse = 0;
        int lensCtlTimeout = 2000;
        int lensCtlRetryCount = 0;
        int timeTrigTimeout = 1;
        int timeTrig = 1;
        int viewDelay = 1;
        int syncDelay = 1;
        int sinkRetry = 5;
        int logSaveDays = 10;
        // Stored inverted in the file: R_CAMSEL_ENB=0 means enabled.
        int rCamSelEnb = 0;
        int chgSegDelay = 500;
        std::string dloadRangeBeg;
        std::string dloadRangeEnd;
        int invalidDloadRangeBeg = 1;
        int invalidDloadRangeEnd = 1;
        std::string autoDloadRangeBeg;
        std::string autoDloadRangeEnd;
        int autoDload = 0;
        int dloadedOpen = 1;
        int bzSyncTime = 1;
        int bzSyncSignal = 1;
        int ktSyncSignal = 1;
        int bzSyncTimeEstView = 1;
        int bzWFrame = 1;
        int bzWFrmSel = 1;
        int liveEnable = 1;
        int liveType = 1;
        int fullLiveType = 0;
        int monitorOutput = 1;
        std::string tvrsCorrespondVer = "3.2.0.2";
        std::string sarnV5CorrespondVer = "1.0.1.1";
        int spiLiveZoomEnable = 1;
        win::COLORREF spiLiveZoomBkColor = 8454143;
        win::COLORREF spiLiveZoomTxtColor = 0;
        int customRateMax = 200000;
        int customRateMin = 50;
        int customRateN1W1Max = 142045;
        int customRateN1W1Min = 50;
        int chgIrigBoxMaster = 0;
        int videoOut = 0;
        int liveTimeDisp = 0;
        int irigLockEvent2 = 0;
        int cmodeImageWaitTime = 15000;
        int bz5LiveThrowFrame = 0;
        int bz5LiveThrowTime = 1500;
        int autoSeq = 0;
        int allRange = 0;
        uint32_t autoSeqCount = 1;
        std::string autoSeqFName = kAutoSeqFileName;
        int autoSeqDelay = 1000;
        int dloadMargin = 100;
        int fileSystemMrgn = 100;
        int bcSetWait = 0;
        int bcInqWait = 0;
        int bcCtlWait = 10;
        int readyStopDelay = 0;
        int operationMenuNotWarn = 0;
        // 1: G1R4 cameras take priority, 0: N1W1.
        int mixPriorityG1R4 = 1;
        int postTrigFrameLimit = 65536;
        int cmdEndTimeOut = 30000;
        int inqAllBzTimeOut = 60000;
        int inqAllKtTimeOut = 600000;
        int diskCheckTime = 3000;
        int connectLStopCount = 10;
        int dazeRetryCount = 5;
        int dazeRetryWaitTime = 300;
        int fullResolutionLive = 0;
        int videoSel = 1;
    } sarn;

    // [DEBUG]; never saved.
    struct Debug {
        int autoSeqAutoTrig = 0;
        int debug = 0;
        int spiEventDebug = 0;
        int checkSpeed = 0;
        int dazeRegs = 0;
        int hideRingPixNum1 = 5;
        int hideRingPixNum2 = 3;
        int hideRingPixNum4 = 2;
        int pz1LimitFsz = 1;
        int enableIISensor = 0;
        int debugLiveSpeed = 0;
        int initLiveRedraw = 0;
        uint32_t output = 0; // bit n lets the trace category n through
        int enableFpn = 1;
        int enableDefect = 2;
    } debug;

    // [ATTENTION]
    struct Attention {
        int updtDrvTimeOut = 60000;
        int syncModeTimeOut = 40000;
        int lowlightTimeOut = 20000;
        int defaultTimeOut = 15000;
        int rangeTimeOut = 20000;
    } attention;

    int camCfgConnectDelayTime = 4000; // [CAMCFG] CONNECT_DELAY_TIME

    // [CAMCTRL]; never saved.
    struct CamCtrl {
        int baseCtrlX = 0;
        int baseCtrlY = 430;
        int expertHeight = 580;
    } camCtrl;

    // [CLIENT_DLL]; never saved. Waits are held in milliseconds.
    struct ClientDll {
        std::string path;
        int timer = 2000;
        std::vector<int> errorCodes;
        int errRetry = 5;
        int errWaitMs = 1000;
        int saveEndWaitMs = 1000;
        int networkErrRetry = 5;
        int networkErrWaitMs = 2000;
    } clientDll;

    // [DLLIMITSPD]; never saved.
    struct DlLimitSpd {
        int l1mLimit = 128;
        int l1vLimit = 30;
        int l5vLimit = 30;
    } dlLimitSpd;

    // [ZEVEDUDUV]
    struct ZevedUduv {
        std::string saveFolder;
        int convType = 3;
        int quality = 7500;
        int enable = 0;
    } zevedUduv;

    // [ATNWIN0]
    struct AtnWin0 {
        std::string cstsDispFile = "RecStatusStr.ini";
        int cstsDispEnable = 0;
        StatusWindowRect rect;
    } atnWin0;

    std::string vteExePath;         // [VTE] VTE_EXE_PATH
    std::string vteTitle = "V.T.E."; // [VTE] VTE_TITLE
    std::string ilExePath;          // [IL] IL_EXE_PATH

    // [CONVERSION]
    struct Conversion {
        int applyMjpeg = 0;
        std::string compStr = "全フレーム(未圧縮)";
        int quality = 7500;
        int fcc = 541215044;
        int compKeyFrm = 15;
        int compBps = 0;
        std::string compState;
        std::string lastCompType;
        int defConvType = 1;
        int saveRange = 1;
        win::COLORREF crectColor = 0;
        win::COLORREF spiBkColor = 8421504;
        int16_t siType = 0;
        int siRecComment = 0;
        int spiCommentPosition = 4;
        int16_t siFrameType = 0;
        int siCheck = 0;
        int siFontSizeType = 0;
        std::string spiImgFileName;
        int spiImgSet = 0;
        int spiImgSize = 0;
        int spiImgPosition = 4;
        int spiImgCornorPt = 4;
        int spiImgSWidth = 78;
        int spiImgMWidth = 118;
        int spiImgLWidth = 176;
        int spiFtimeCustom = 0;
        int16_t spiFtimeUnit = 0;
        int16_t spiFtimeDigits = 0;
        int koOpenA = 0;
        int reopenB1 = 1;
        int rgbMatrix = 0;
        int convPps = 0;
        int burstWriteTvr = 1;
        int applyAvi2 = 1;
        int avi2ChkDisp = 1;
        int aviFpsScale = 1;
        int aviFpsRate = 30;
        uint16_t compRatio = 10;
        int evalInterpolateType = 0;
        // the superimpose font and layout
        int siCustomDlg = 1;
        int siUseSiCustomFont = 0;
        SpiLogFont siCustomFont;
        int siFontSize = 12;
        win::COLORREF siFontColor = 16777215;
        int siItemAlignLeft = 0;
        int siItemAlignDistributed = 1;
        std::string siLayout = "T: ID Scene Trigger TriggerTime Frame, U:, L:, B: Nickname CID RecRate Shutter Type";
        std::string siLayoutList = "T: ---, T: ID, T: Scene, T: Trigger, T: TriggerTime, T: Frame, U: ---, L: ---, "
                                   "B: Nickname, B: CID, B: RecRate, B: Shutter, B: Type";
    } conversion;
    VideoSaveRecord videoSave;

    // [ZOOM] and [SLIDER]
    int zoomRectModeX = 8;
    int zoomRectModeY = 8;
    int zoomInterval = 200;
    int sliderUpdate = 1;

    // [PROGRAM]
    struct Program {
        win::COLORREF ptcsColorSel = 255;
        win::COLORREF ptcsColorOther = 65280;
        win::COLORREF axisColor = 16777215;
        int pointSelType = 0;
        int pointSaveRgb = 0;
        std::string playRate = "15";
        std::string stepPlayRate = "120";
        int softMjDe = 1;
        int dspEvtMk = 0;
        int cnvedFOpen = 1;
        int regChkWarnEnb = 1;
        int saveLiveImg = 0;
        int cwbW = 0;
        int cwbH = 0;
        int fcDispType = 1;
        int dlDispType = 0;
        win::COLORREF listItem0Color = 16776960;
        win::COLORREF listNoSelColor = 12632256;
        int chgSegDelay = 500;
        int chgSegRetry = 5;
        int tvrsT0Set = 1;
        // The KT compatibility mode as saved and as in force.
        int ktGuiCompatiSaved = 0;
        int ktGuiCompati = 0;
        std::string ktCompatiFile = kKtCompatiFileName;
        int pzObOutsideDisp = 0;
        int duvazCreate = 0;
        std::string duvazPath = "DUvaz.exe";
        int duvazWaitTime = 30000;
        int duvazPolTime = 30;
        int dazeStimeReadDelay = 1000;
        int reccmdDelayAfterTrigout = 30;
        int fitOnOff = 0;
        int loopMode = 0;
        int localizationUS = 0;
        int lensPolingRate = 200;
        int lensStateTimeout = 10000;
        int pz1FuncEnable = 0;
        int fanPauseTime = 60;
        int autoLivePRate = 0;
        int autoLivePRateCoeff = 50;
        int autoLivePRateCount = 10;
        int appLivePolingTimer = 1;
        int lThumbViewDelay = 0;
        int menuType = 2;
        int dazeSensorGainEnable = 0;
        int supportPz7s = 0;
    } program;

    // [WAVE_VIEW]
    struct WaveView {
        int gcsType = 2;
        int gzType = 2;
        int gdivType = 0;
        std::string sgcNamYAxis;
        uint8_t sgcTypMinMax = 0;
        double sgcYMin = 0.0;
        double sgcYMax = 0.0;
        int lgndDisp = 1;
        int dispNsec = 0;
    } waveView;

    // [COLOR]: colours by document kind or camera status name; never saved.
    std::map<std::string, KindColors> kindColors;

    // Filled by the load without keys of their own.
    int openFileLimit = 16;           // recorded-data files open at once
    int userSettingCount = 3;         // USER_SETTING1 to USER_SETTING<count>
    std::vector<int> channelColors;   // wave-graph channel colours
    int waveGraphSel = 0;             // not in the file
    std::shared_ptr<const Bitmap> spiColorBitmap; // not in the file
    std::shared_ptr<const Bitmap> spiGrayBitmap;  // not in the file

    RegistryOptions registry;

private:
    std::string settingsPath_;
    std::string exeFolder_;
};

// The KT compatibility mode from [PROGRAM] KT_GUI_COMPATI (kMissing when the
// key is missing) and the registry option.
inline constexpr int kKtGuiCompatiMissing = -9999;
bool KtGuiCompatiMode(int keyValue, bool registryCompati);

// The thread locale the language setting selects: 1033, 1041, or 0 to leave
// the system's.
win::WORD LanguageFromSetting(int localizationUS);
