#include "docview/BNLightDoc.h"

#include "docview/PlaceholderImage.h"
#include "platform/app/MessageBox.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

namespace {

constexpr win::COLORREF kWindow = win::RGB(255, 255, 255);
constexpr win::COLORREF kWindowText = win::RGB(0, 0, 0);
constexpr win::COLORREF kHighlight = win::RGB(0, 120, 215);

// "Failed in the file opening. "
constexpr uint32_t kStrFileOpenFailed = 232;

// Trigger mode names; a mode's code is its index.
constexpr const char* kTriggerModes[] = {"START", "CENTER", "END", "CUSTOM", "BURST", "LINEAR"};
constexpr int16_t kTriggerModeCount = static_cast<int16_t>(std::size(kTriggerModes));

std::atomic<MainFramePort*> g_mainFrame{nullptr};
std::atomic<DocSettingsPort*> g_settings{nullptr};

void PutLE(std::vector<uint8_t>& out, uint32_t v, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        out.push_back(static_cast<uint8_t>(v >> (8 * i)));
}

} // namespace

CBNLightDoc::CBNLightDoc()
{
    baseColors = {kWindow, kWindow, kWindowText, kHighlight, kWindow};
    statusColors = baseColors;
    const DocSettingsPort& settings = AppSettings();
    frameCounterMode = settings.GetFrameCounterSetting() == 1 ? 1 : 0;
    DocConversionSettings conversion = settings.GetConversionSettings();
    settings.GetCodecName(conversion.values[0], conversion.codecFourcc, conversion.codecName);
    codecName = conversion.codecName;
    convTypeExt = settings.GetDefConvTypeExt();
    convValues = conversion.values;
    codecText = conversion.codecText;
    convValues2 = conversion.values2;
    codecFourcc = conversion.codecFourcc;
    convValue3 = conversion.value3;
    waveDataSets.resize(2);
    blockTrigFrames.insert(BlockFrame(0, 0));
}

void CBNLightDoc::SetMainFrame(MainFramePort* frame) { g_mainFrame = frame; }

MainFramePort* CBNLightDoc::GetMainFrame() { return g_mainFrame; }

void CBNLightDoc::SetAppSettings(DocSettingsPort* settings) { g_settings = settings; }

DocSettingsPort& CBNLightDoc::AppSettings()
{
    static DocSettingsPort defaults;
    DocSettingsPort* settings = g_settings;
    return settings ? *settings : defaults;
}

CBNLightDoc::~CBNLightDoc()
{
    frameMarks.Clear();
    StopPlayer();
    FreeBitmap();
}

bool CBNLightDoc::OnOpenDocument(const std::string&) { return true; }

void CBNLightDoc::OnCloseDocument()
{
    // The player reads the wave sets and positions: end it before anything
    // it uses goes away.
    StopPlayer();
    ReleaseAllWaveData();
    if (MainFramePort* frame = GetMainFrame())
        frame->CloseDocument(*this);
}

void CBNLightDoc::CloseNow()
{
    StopPlayer();
    DeleteContents();
    OnCloseDocument();
}

bool CBNLightDoc::IsStoredFileKind() const
{
    const int kind = GetDocType();
    return (kind >= kDocRecordedData && kind <= kDocTiff) || kind == kDocWave;
}

// ---- bitmap ----------------------------------------------------------------

void CBNLightDoc::SetBitmap(std::shared_ptr<Bitmap> bitmap) { imageBitmap = std::move(bitmap); }

std::shared_ptr<Bitmap> CBNLightDoc::GetBitmap() const { return imageBitmap; }

void CBNLightDoc::FreeBitmap() { imageBitmap.reset(); }

win::BOOL CBNLightDoc::GetImageSize(int32_t& width, int32_t& height) const
{
    if (!imageBitmap || imageBitmap->isNull())
        return win::FALSE;
    width = imageBitmap->width();
    height = imageBitmap->height();
    return win::TRUE;
}

int CBNLightDoc::GetImageBufferSize() const
{
    int32_t w = 0;
    int32_t h = 0;
    if (!GetImageSize(w, h))
        return 0;
    return w * h * 3;
}

std::shared_ptr<Bitmap> CBNLightDoc::CreateImageBitmap()
{
    int32_t w = 0;
    int32_t h = 0;
    if (!GetImageSize(w, h))
        imageBitmap = std::make_shared<Bitmap>(640, 480, 24);
    imageBitmap = CreatePatternImageBitmap(imageBitmap);
    return imageBitmap;
}

bool CBNLightDoc::SaveBitmapAsBmp(const std::string& path, const Bitmap& bitmap)
{
    if (bitmap.isNull() || bitmap.bitCount() != 24)
        return false;
    const uint32_t stride = static_cast<uint32_t>(bitmap.stride());
    const uint32_t imageSize = stride * static_cast<uint32_t>(bitmap.height());
    std::vector<uint8_t> file;
    file.reserve(54 + imageSize);
    file.push_back('B');
    file.push_back('M');
    PutLE(file, 54 + imageSize, 4);
    PutLE(file, 0, 4);
    PutLE(file, 54, 4);
    PutLE(file, 40, 4);
    PutLE(file, static_cast<uint32_t>(bitmap.width()), 4);
    PutLE(file, static_cast<uint32_t>(bitmap.height()), 4);
    PutLE(file, 1, 2);
    PutLE(file, 24, 2);
    PutLE(file, 0, 4);
    PutLE(file, imageSize, 4);
    PutLE(file, 0, 16);
    const std::vector<uint8_t> rows = bitmap.toBottomUp();
    file.insert(file.end(), rows.begin(), rows.end());

    // Written beside the target and renamed, so a failed write never leaves
    // a half file under the final name.
    const std::string temp = path + ".tmp";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        if (!out) {
            ui::MessageBox(kStrFileOpenFailed, ui::MB_OK);
            return false;
        }
        out.write(reinterpret_cast<const char*>(file.data()), static_cast<std::streamsize>(file.size()));
        out.close();
        if (!out) {
            std::remove(temp.c_str());
            return false;
        }
    }
    std::error_code ec;
    std::filesystem::rename(temp, path, ec);
    if (ec) {
        std::remove(temp.c_str());
        return false;
    }
    return true;
}

// ---- positions kept by the document ----------------------------------------------

win::BOOL CBNLightDoc::SetCurFrame(const BlockFrame& position)
{
    if (curFrame.load() != position)
        curFrame = position;
    return win::TRUE;
}

win::BOOL CBNLightDoc::SetFirstFrame(const BlockFrame& position)
{
    firstFrame = position;
    return win::TRUE;
}

win::BOOL CBNLightDoc::SetLastFrame(const BlockFrame& position)
{
    lastFrame = position;
    return win::TRUE;
}

win::BOOL CBNLightDoc::SetStartFrame(const BlockFrame& position)
{
    startFrame = position;
    return win::TRUE;
}

win::BOOL CBNLightDoc::SetEndFrame(const BlockFrame& position)
{
    endFrame = position;
    return win::TRUE;
}

win::BOOL CBNLightDoc::SetSecondFrame(const BlockFrame& position)
{
    secondFrame = position;
    return win::TRUE;
}

win::BOOL CBNLightDoc::SetThirdFrame(const BlockFrame& position)
{
    thirdFrame = position;
    return win::TRUE;
}

void CBNLightDoc::SetSiFontSizeType(int type)
{
    siFontSizeType = type;
    AppSettings().SetSiFontSizeType(type);
}

void CBNLightDoc::SetFrameCounterMode(int mode)
{
    frameCounterMode = mode;
    AppSettings().SetFrameCounterSetting(mode == 1 ? 1 : 0);
}

bool CBNLightDoc::IsNormalOrEventMode() const
{
    return recModeText.empty() || recModeText == "NORMAL" || recModeText == "EVENT";
}

void CBNLightDoc::SetExposureDisplay(int mode)
{
    exposureDisplay = mode;
    SetCurFrame(GetCurFrame());
    views.UpdateAllViews();
}

// ---- the frame lock ----------------------------------------------------------

void CBNLightDoc::Lock() { frameLock.Lock(); }

void CBNLightDoc::LockForFrame(const BlockFrame&, double) { Lock(); }

void CBNLightDoc::Unlock(const BlockFrame&) { frameLock.Unlock(); }

// ---- block texts ---------------------------------------------------------------

void CBNLightDoc::ParseBlockText(int16_t blockCount, const std::string& text)
{
    ParseBlockTextInto(blockCount, text, blockList);
}

bool CBNLightDoc::ParseBlockTextInto(int16_t blockCount, const std::string& text, SBILIST& list) const
{
    return list.Parse(blockCount, text, blockTextFormat);
}

// ---- mode codes and texts ----------------------------------------------------------

bool IsEstSyncOn(uint16_t estMode) { return static_cast<uint16_t>(estMode - 1) < 3; }

std::string EstModeText(uint16_t code)
{
    switch (code) {
    case 0:
    case 4:
    case 5:
        return "OFF";
    case 1:
        return "ON";
    case 2:
        return "EST1";
    case 3:
        return "EST2";
    default:
        return "---";
    }
}

uint16_t EstModeCodeFromText(const std::string& text)
{
    static const std::pair<const char*, uint16_t> kCodes[] = {{"ON", 1},     {"OFF", 0},    {"EST1", 2},
                                                              {"EST2", 3},   {"SYNC1K", 4}, {"PERIOD", 5}};
    for (const auto& [name, code] : kCodes) {
        if (text == name)
            return code;
    }
    return 0xFFFE;
}

int16_t TriggerModeFromText(const std::string& text)
{
    for (int16_t i = 0; i < kTriggerModeCount; ++i) {
        if (text == kTriggerModes[i])
            return i;
    }
    return -1;
}

std::string TriggerModeText(int16_t code)
{
    return code >= 0 && code < kTriggerModeCount ? kTriggerModes[code] : std::string();
}
