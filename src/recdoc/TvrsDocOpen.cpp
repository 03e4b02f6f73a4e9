// Opening a recording: the open-file limit, the probe open that learns the
// camera model, at most two attempts whose failures decide what the next
// one changes, the camera family and what the document sets up from it.
// Failures become one line each in the collected open errors, which the
// caller shows after the open.

#include "recdoc/TvrsDoc.h"

#include "docview/FileNotFoundWarning.h"
#include "foundation/DebugTrace.h"
#include "foundation/FileSearch.h"
#include "foundation/ProcessMemory.h"
#include "outside/tvrs/ConverterError.h"
#include "platform/app/MessageBox.h"
#include "platform/com/ComException.h"
#include "platform/win/Format.h"
#include "platform/win/StringTable.h"
#include "recdoc/RecordingTexts.h"
#include "recfile/ConvFcOpenErr2Str.h"
#include "recfile/ConverterMode.h"
#include "recfile/TvrsConverter.h"
#include "strings/StringIds.h"

#include <atomic>
#include <chrono>
#include <mutex>

namespace {

constexpr int32_t kErrCrc = 4;
constexpr int32_t kErrGpu = 221;

std::mutex optionsLock;
TvrsOpenOptions openOptions;
TvrsOpenHost defaultHost;
std::atomic<TvrsOpenHost*> openHost{&defaultHost};
// A fresh open takes the orientation the file stores.
std::atomic<bool> orientationFromFile{true};
// The marks around the memory-use line.
constexpr const char* kMark = "\xE2\x96\xA0";

// The source name the probe's traces give.
constexpr const char* kTraceSource = "TvrsDoc";
// Touched by opening and closing documents on the user-interface thread;
// atomic so that tests closing documents elsewhere stay sound.
std::atomic<int> openFileCount{0};

} // namespace

CTvrsOpenErrMsgList& CTvrsDoc::OpenErrors()
{
    static CTvrsOpenErrMsgList list;
    return list;
}

void CTvrsDoc::ShowOpenErrors()
{
    CTvrsOpenErrMsgList& list = OpenErrors();
    if (list.empty())
        return;
    // The list is emptied first: a box that runs its own event loop may see
    // another open end.
    CTvrsOpenErrMsgList shown;
    shown.swap(list);
    shown.ShowMessages(win::LoadStringText(IDS_COULD_NOT_OPEN_FILE));
}

int CTvrsDoc::OpenFileCount() { return openFileCount.load(); }

void CTvrsDoc::SetOpenOptions(const TvrsOpenOptions& options)
{
    std::lock_guard lock(optionsLock);
    openOptions = options;
}

TvrsOpenOptions CTvrsDoc::GetOpenOptions()
{
    std::lock_guard lock(optionsLock);
    return openOptions;
}

void CTvrsDoc::SetOpenHost(TvrsOpenHost* host) { openHost = host ? host : &defaultHost; }

TvrsOpenHost& CTvrsDoc::OpenHost() { return *openHost.load(); }

void CTvrsDoc::SetOrientationFromFile(bool on) { orientationFromFile = on; }

bool CTvrsDoc::OrientationFromFile() { return orientationFromFile.load(); }

std::string CTvrsDoc::CurrentCameraType()
{
    CTvrsConverter* c = fileSet_.GetCurrentConverter();
    return c ? c->GetCameraTypeText() : std::string();
}

bool CTvrsDoc::OnOpenDocument(const std::string& path)
{
    const auto started = std::chrono::steady_clock::now();
    bool result = false;
    // A test's recording that has its viewer document is not opened twice.
    if (!openHost.load()->IsTestDocumentOpen(path)) {
        const uint64_t memoryBefore = GetProcessPagefileUsage();
        openMemoryUse_ = memoryBefore;
        opened = 0;
        SetPathParts(path, false);
        SetPropertyText(extension);
        if (!FileExists(path)) {
            WarnFileNotFound(path);
        } else {
            result = OpenFiles(path);
            // The collected lines are told once the converter is free, before
            // the framework's own failure message.
            if (!result)
                ShowOpenErrors();
        }
        if (result) {
            WarnNoFrameTime();
            CheckIrigWarning();
            const uint64_t memoryNow = GetProcessPagefileUsage();
            openMemoryUse_ = memoryNow - memoryBefore;
            DebugTraceFormat(9, "%s%s%sfile[%s]---->MemoryUsage[%s / %s]%s%s%s\n", kMark, kMark, kMark, path.c_str(),
                             std::to_string(openMemoryUse_).c_str(), std::to_string(memoryNow).c_str(), kMark, kMark,
                             kMark);
        }
    }
    const auto elapsed =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - started);
    DebugTraceFormat(0, "%s%s%s%sCTvrsDoc::OnOpenDocument  [%ld]msec\n", kMark, kMark, kMark, kMark,
                     static_cast<long>(elapsed.count()));
    return result;
}

bool CTvrsDoc::OpenFiles(const std::string& path)
{
    SetFrameCounterMode(GetOpenOptions().relativeTime);
    std::string error;
    if (!OpenFiles(path, error, 1)) {
        if (!error.empty())
            OpenErrors().push_back(error);
        return false;
    }
    CutoutSettings s = GetCutoutSettings();
    {
        std::lock_guard lock(converterLock_);
        const int32_t size = FileImageSizeLocked();
        s.imageWidth = (size >> 16) & 0xFFFF;
        s.imageHeight = size & 0xFFFF;
    }
    {
        std::lock_guard settings(settingsLock_);
        cutoutOffset_ = CenterInCutoutWindow(s);
    }
    try {
        PostOpenSetup();
        // Only here: a re-open (T=0 rewrite, image-quality reset) keeps to
        // what the document restores.
        BlockFrame position = GetFirstFrame();
        ApplyStartupSettings(position);
    } catch (const std::exception&) {
        FailOpenedFiles(path, error);
        OpenErrors().push_back(error);
        return false;
    }
    return true;
}

void CTvrsDoc::FailOpenedFiles(const std::string& path, std::string& error)
{
    // What the recording's texts hold could not be read (a time that is no
    // time, a block list the parts do not hold): the file is refused as a
    // damaged one, and nothing of it stays open.
    CloseMedia();
    opened = 0;
    error = CConvFcOpenErr2Str().GetMessageOf(path, ConverterErrorRecord{tvrs::kErrFormat, 0, 0, {}},
                                              conversionMethod_);
}

void CTvrsDoc::SendOpenSettings(const OpenAttemptState* state)
{
    const TvrsOpenOptions o = GetOpenOptions();
    if (state) {
        fileSet_.SetValue118(state->crcCheck);
        fileSet_.SetConvertType(static_cast<int16_t>(state->method));
        fileSet_.SetValue119(probeFrameTimeOff_ ? int16_t{0} : o.frameTime);
    }
    if (o.enableDefect != 2)
        fileSet_.SetValue102(o.enableDefect);
}

namespace {

void TraceProbeRecord(const obrException& e)
{
    DebugTraceFormat(0, "obrException  msg_:%s, nErr_:%d, osErr_:%d, pFname_:%s, nLine_:%d on %s(%d)\n",
                     e.msg_.c_str(), e.nErr_, e.osErr_, e.pFname_, e.nLine_, kTraceSource, __LINE__);
}

} // namespace

int32_t CTvrsDoc::ProbeConversionMethod(const std::string& path, bool& blockTimesValid)
{
    const TvrsOpenOptions o = GetOpenOptions();
    int32_t method = 2;
    try {
        if (!fileSet_.AddFile(path, false, openFileCount.load(), kOpenFileLimit))
            return method;
        OpenAttemptState probe;
        probe.crcCheck = 0;
        probe.method = 2;
        SendOpenSettings(&probe);
        fileSet_.OpenAll();
        if (o.enableFpn == 0)
            fileSet_.SetValue58(0);
        DebugTraceFormat(9, "MemoryUsage: %lld\n", static_cast<long long>(GetProcessPagefileUsage()));
        blockTimesValid = BlockTimesValid(FileBlockList());
        if (!blockTimesValid)
            probeFrameTimeOff_ = true;
        method = ChooseConversionMethod(conversionMethod_, TrimmedCode(CurrentCameraType()));
        fileSet_.Clear();
    } catch (const tvrs::ConverterError& e) {
        // The probe only chooses; its failures are for the trace.
        if (e.kind == tvrs::ErrorKind::UtilityWithDetail)
            DebugTraceFormat(0,
                             "obrException  msg_:%s, nErr_:%d, m_nErrEx_:%d, osErr_:%d, pFname_:%s, nLine_:%d on "
                             "%s(%d)\n",
                             e.msg_.c_str(), e.nErr_, static_cast<int>(e.detailNumber), e.osErr_, e.pFname_,
                             e.nLine_, kTraceSource, __LINE__);
        else if (e.kind == tvrs::ErrorKind::Gpu)
            DebugTraceFormat(0, "other Exception on %s(%d)\n", kTraceSource, __LINE__);
        else
            TraceProbeRecord(e);
        fileSet_.Clear();
    } catch (const obrException& e) {
        TraceProbeRecord(e);
        fileSet_.Clear();
    } catch (const com::DispatchException& e) {
        DebugTraceFormat(0, "COleDispatchException  m_strSource:%s, m_strDescription:%s, m_scError:%d, m_wCode:%d on "
                            "%s(%d)\n",
                         e.Source().c_str(), e.Description().c_str(), static_cast<int>(e.Code()),
                         static_cast<int>(e.WCode()), kTraceSource, __LINE__);
        fileSet_.Clear();
    } catch (...) {
        DebugTraceFormat(0, "other Exception on %s(%d)\n", kTraceSource, __LINE__);
        fileSet_.Clear();
    }
    return method;
}

bool CTvrsDoc::OpenFiles(const std::string& path, std::string& error, int displaySetup)
{
    {
        std::lock_guard lock(converterLock_);
        filesOpen_ = false;
        textTriggers_.reset();
        readerShare_.Drop();
        ++openCount_;
        if (filesCounted_ > 0) {
            openFileCount -= filesCounted_;
            filesCounted_ = 0;
        }
    }
    // A re-open keeps the document's orientation.
    takeFileOrientation_ = orientationFromFile && displaySetup != 0;
    const int count = openFileCount.load();
    if (kOpenFileLimit > 0 && count >= kOpenFileLimit) {
        // A running automatic conversion notes it instead of a message.
        if (!openHost.load()->NoteAutoConversionLimit())
            ui::MessageBox(win::FormatString(win::LoadStringText(IDS_OPEN_LIMIT).c_str(), kOpenFileLimit), ui::MB_OK);
        return false;
    }
    OpenAttemptState state;
    bool opened = false;
    bool blockTimesValid = true;
    {
        std::lock_guard lock(converterLock_);
        // A converter that cannot be made is told once, in the open's line.
        struct Quiet {
            RecordFileSet& files;
            ~Quiet() { files.SetReportFailures(true); }
        } quiet{fileSet_};
        fileSet_.SetReportFailures(false);
        probeFrameTimeOff_ = false;
        std::vector<std::byte>().swap(reads_.packed);
        reads_.bufferSize = 0;
        frameBufferBytes_ = 0;
        state.method = ProbeConversionMethod(path, blockTimesValid);
        for (int attempt = 0; attempt < 2 && !opened; ++attempt) {
            bool stop = false;
            opened = OpenAttempt(path, state, error, stop);
            if (stop)
                return false;
        }
        if (!opened)
            return false;
        error.clear();
        filesOpen_ = true;
        conversionMethod_ = fileSet_.GetConvertType();
        filesCounted_ = static_cast<int>(fileSet_.Files().size());
        openFileCount += filesCounted_;
    }
    if (!blockTimesValid) {
        // Shown once the converter is free: the counter shows frames.
        ui::MessageBox(IDS_TRIGGER_TIME_ILLEGAL, ui::MB_OK | ui::MB_ICONERROR);
        SetFrameCounterMode(0);
    }
    try {
        LoadOpenedBlocks();
        CheckLinearityParams();
    } catch (const std::exception&) {
        FailOpenedFiles(path, error);
        return false;
    }
    if (displaySetup == 1)
        ShowOpenFilesMessage(splitText_, splitCode_);
    return true;
}

bool CTvrsDoc::OpenAttempt(const std::string& path, OpenAttemptState& state, std::string& error, bool& stop)
{
    const TvrsOpenOptions o = GetOpenOptions();
    CConvFcOpenErr2Str messages;
    try {
        if (!fileSet_.AddFile(path, false, openFileCount.load(), kOpenFileLimit)) {
            // A converter that cannot be made now will not be made by a
            // second attempt either.
            const std::string& why = fileSet_.LastFailureText();
            error = why.empty() ? path : path + ", " + why;
            stop = !why.empty();
            return false;
        }
        const std::string firstPath = fileSet_.GetFirstFilePath();
        SendOpenSettings(&state);
        fileSet_.OpenAll();
        if (o.enableFpn == 0)
            fileSet_.SetValue58(0);
        splitText_.clear();
        splitCode_ = fileSet_.CheckSplitSet(splitText_);
        if (splitCode_ == RecordFileSet::kSplitDiscontinuous || splitCode_ == RecordFileSet::kSplitOtherRecording) {
            // The chosen file alone, with the converter's own settings.
            fileSet_.Clear();
            fileSet_.AddSingleFile(path);
            SendOpenSettings(nullptr);
            fileSet_.OpenAll();
            if (o.enableFpn == 0)
                fileSet_.SetValue58(0);
        } else if (!firstPath.empty()) {
            SetPathParts(firstPath, false);
        }
        if (o.debug)
            fileSet_.SetValue209(o.evalInterpolateType);
        if (state.crcCheck == 0)
            ui::MessageBox(win::FormatString(win::LoadStringText(IDS_CRC_ERROR).c_str(), path.c_str()), ui::MB_OK);
        const std::string code = TrimmedCode(CurrentCameraType());
        family_ = ClassifyCameraFamily(code);
        if (family_.pz)
            fileSet_.SetValue203(8);
        const std::string rateSwitch = fileSet_.GetText152();
        if ((family_.bz || family_.pz || family_.l) && state.method == 1 && !rateSwitch.empty() &&
            rateSwitch != "OFF") {
            error = path + ", " + win::LoadStringText(IDS_DRES_METHOD_A);
            stop = true;
            return false;
        }
        if (family_.ko && o.koOpenA && state.method != 1) {
            // The next attempt opens with Method A.
            state.method = 1;
            fileSet_.CloseAll();
            return false;
        }
        SetUpOpenedFiles(state.method);
        return true;
    } catch (const com::OleException&) {
        error = path;
        fileSet_.CloseAll();
    } catch (const com::DispatchException&) {
        int32_t code = 0, osError = 0, number = 0;
        std::string text;
        try {
            fileSet_.Operation219(&code, &osError, &number, &text);
        } catch (...) {
        }
        if (code == kErrCrc) {
            state.crcCheck = 0;
        } else if (code == kErrGpu) {
            SetWarningText(GpuFailureText(IDS_METHOD_D_UNUSABLE, osError, number, text));
            error = path;
        } else {
            error = messages.GetMessage(path, code, osError, static_cast<uint32_t>(number), text, state.method);
            fileSet_.CloseAll();
        }
    } catch (const com::Exception&) {
        error = path;
        fileSet_.CloseAll();
    } catch (const tvrs::ConverterError& e) {
        const ConverterErrorRecord record{e.nErr_, e.osErr_, e.detailNumber, e.detailText};
        if (e.kind == tvrs::ErrorKind::Gpu) {
            SetWarningText(GpuFailureText(IDS_METHOD_D_UNUSABLE, e.nErr_, static_cast<int32_t>(e.detailNumber), e.detailText));
            error = path;
        } else if (e.kind == tvrs::ErrorKind::UtilityWithDetail) {
            error = messages.GetMessageOfRecord(path, record);
            fileSet_.CloseAll();
        } else {
            error = messages.GetMessageOf(path, record, state.method);
            fileSet_.CloseAll();
            RecoverAfterRecordError(state, e.nErr_, o.koOpenA, o.reopenB1);
        }
    } catch (const obrException& e) {
        error = messages.GetMessageOf(path, ConverterErrorRecord{e.nErr_, e.osErr_, 0, {}}, state.method);
        fileSet_.CloseAll();
        RecoverAfterRecordError(state, e.nErr_, o.koOpenA, o.reopenB1);
    } catch (...) {
        error = path;
    }
    return false;
}

void CTvrsDoc::SetUpOpenedFiles(int32_t method)
{
    const TvrsOpenOptions o = GetOpenOptions();
    if (family_.bz || family_.pz || family_.l || family_.jcam || family_.bza0) {
        converterModeFlag_ = 1;
        ::SetConverterMode(fileSet_, 1);
    } else if (family_.kt) {
        int mode = 0;
        converterModeFlag_ = ::GetConverterMode(fileSet_, mode) ? 1 : 0;
        if (converterModeFlag_)
            ::SetConverterMode(fileSet_, 1);
    }
    imageSizeText_ = fileSet_.GetText227();
    ncamHighSerial_ = fileSet_.GetText186() == "N-CAM" && fileSet_.GetValue27() > 9999;
    int32_t w = 0, h = 0;
    // The read buffer holds what the converter delivers, whatever size the
    // file's texts give.
    const int32_t imageSize = fileSet_.GetImageSize();
    if (!OpenSizeFits(OpenSize(), imageSize))
        throw tvrs::ConverterError(tvrs::ErrorKind::Utility, tvrs::kErrFormat, 0,
                                   "the image size does not fit the recording's frames");
    w = GetOpenWidth();
    h = GetOpenHeight();
    // Sized, not filled: a frame of 16384 x 16384 would take 768 MiB of
    // zeros before any frame is read, and frames read as rows never use it.
    frameBufferBytes_ = ::FrameBufferBytes(w, h);
    if (family_.kt)
        fileSet_.SetRgbMatrix(o.rgbMatrix);
    conversionMethod_ = method;
    fileSet_.ClearImageDelivered();
    recModeText = fileSet_.GetRecModeText();
    LoadColorTypeCode();
    SetHasText232(HasText232());
    if (colorTypeText == "BW" || method == 1)
        fileSet_.SetLowPassFilter(1);
    {
        std::lock_guard settings(settingsLock_);
        channelCount_ = static_cast<int16_t>(colorTypeText == "BW" ? 1 : 3);
        bitsPerPixel_ = colorTypeText == "BW" ? 8 : 24;
        imageTypeText_ = colorTypeText.empty() ? std::string("RGB") : colorTypeText;
    }
    if (takeFileOrientation_)
        TakeFileOrientation();
    // The converter turns the other way when exactly one flip is on.
    CutoutSettings orientation;
    {
        std::lock_guard settings(settingsLock_);
        orientation.rotation = rotation_;
        orientation.flipTopBottom = flipTopBottom_;
        orientation.flipLeftRight = flipLeftRight_;
    }
    fileSet_.SetConvertAngle(GetConverterRotation(orientation));
    orientationFromFile = true;
}

void CTvrsDoc::LoadColorTypeCode() { colorTypeText = fileSet_.GetText92(); }

bool CTvrsDoc::HasText232() { return !fileSet_.GetText232().empty(); }

void CTvrsDoc::TakeFileOrientation()
{
    uint16_t degrees = fileSet_.GetValue182();
    const uint16_t flips = fileSet_.GetValue183();
    // The converter turns only by right angles and refuses anything else.
    if (degrees != 0 && degrees != 90 && degrees != 180 && degrees != 270) {
        DebugTraceFormat(0, "CTvrsDoc: the file's rotation %u is no right angle; 0 taken\n", degrees);
        degrees = 0;
    }
    // The frame is shown by the set-up after the open.
    CBNLightDoc::SetRotation(degrees);
    CBNLightDoc::SetFlipTopBottom(flips & 1);
    CBNLightDoc::SetFlipLeftRight((flips >> 1) & 1);
    std::lock_guard lock(settingsLock_);
    rotation_ = static_cast<int16_t>(degrees);
    flipTopBottom_ = (flips & 1) != 0;
    flipLeftRight_ = (flips & 2) != 0;
    ++settingsVersion_;
}

void CTvrsDoc::LoadOpenedBlocks()
{
    int32_t rate = 0;
    int16_t est = 0;
    {
        std::lock_guard lock(converterLock_);
        rate = fileSet_.GetRecordRateInt();
        est = fileSet_.GetEstMode();
    }
    SetRecordRate(rate);
    SetEstMode(static_cast<uint16_t>(est));
    ReloadBlockInfo();
    if (!AreBlockTimesValid())
        openHost.load()->TriggerTimesUnusable(GetFrameCounterMode());
}

void CTvrsDoc::PostOpenSetup()
{
    opened = 1;
    // The play rate the application keeps, before a window shows it.
    SetPlayRateText(AppSettings().GetPlayRateText());
    RefreshRecordingInformation();
    UpdatePropertyLines();
    SetPositionsFromBlocks();
    SetCurFrame(GetFirstFrame());
}

bool CTvrsDoc::CloseMedia()
{
    std::lock_guard lock(converterLock_);
    if (filesOpen_)
        fileSet_.Clear();
    filesOpen_ = false;
    textTriggers_.reset();
    readerShare_.Drop();
    ++openCount_;
    if (filesCounted_ > 0) {
        openFileCount -= filesCounted_;
        filesCounted_ = 0;
    }
    return true;
}
