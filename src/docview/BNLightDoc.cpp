#include "docview/BNLightDoc.h"

#include "docview/DocMessages.h"
#include "docview/PlaceholderImage.h"
#include "docview/WaveTabViews.h"
#include "foundation/Dib.h"
#include "platform/app/MessageBox.h"
#include "platform/win/StringTable.h"
#include "platform/win/HeldLocks.h"
#include "strings/StringIds.h"

#include <cassert>
#include <iterator>
#include <map>

namespace {

constexpr win::COLORREF kWindow = win::RGB(255, 255, 255);
constexpr win::COLORREF kWindowText = win::RGB(0, 0, 0);
constexpr win::COLORREF kHighlight = win::RGB(0, 120, 215);

// Trigger mode names; a mode's code is its index.
constexpr const char* kTriggerModes[] = {"START", "CENTER", "END", "CUSTOM", "BURST", "LINEAR"};
constexpr int16_t kTriggerModeCount = static_cast<int16_t>(std::size(kTriggerModes));

std::atomic<DocSettingsPort*> g_settings{nullptr};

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

void CBNLightDoc::SetAppSettings(DocSettingsPort* settings) { g_settings = settings; }

DocSettingsPort& CBNLightDoc::AppSettings()
{
    static DocSettingsPort defaults;
    DocSettingsPort* settings = g_settings;
    return settings ? *settings : defaults;
}

namespace {

std::map<const CBNLightDoc*, WaveTabPort*>& OpenWaveTabViews()
{
    static std::map<const CBNLightDoc*, WaveTabPort*> views; // user-interface thread only
    return views;
}

} // namespace

CBNLightDoc::~CBNLightDoc()
{
    // The player calls the kind's operations: stopping it here, after the
    // kind is gone, would be too late. The close stops it first.
    assert(!player && "a document's owner stops its player before destroying it");
    assert(pins.load() == 0 && "a pinned document must not be destroyed");
    frameMarks.Clear();
    FreeBitmap();
    // The last owner may be a worker's pin, so the destructor leaves the
    // views' registry (user-interface thread only) alone: a wave view lets go
    // of its document as the view is torn down, on that thread.
    assert(!waveTabView && "a document outlives its wave view");
}

bool CBNLightDoc::OnOpenDocument(const std::string& path) { return ui::Document::OnOpenDocument(path); }

bool CBNLightDoc::IsStoredFileKind() const
{
    const int kind = GetDocType();
    return (kind >= kDocRecordedData && kind <= kDocTiff) || kind == kDocWave;
}

// ---- bitmap ----------------------------------------------------------------

win::BOOL CBNLightDoc::GetImageSize(int32_t& width, int32_t& height) const
{
    return GetShownPicture()->ImageSize(width, height) ? win::TRUE : win::FALSE;
}

int CBNLightDoc::GetImageBufferSize() const
{
    int32_t w = 0;
    int32_t h = 0;
    if (!GetImageSize(w, h))
        return 0;
    return w * h * 3;
}

std::shared_ptr<const Bitmap> CBNLightDoc::CreateImageBitmap()
{
    // The placeholder goes into a new bitmap of the current one's size and
    // depth: the current one may be on screen. Those are read without making
    // a picture kept in the views' format alone again (it is 24-bit then).
    const ShownPicturePtr current = GetShownPicture();
    std::shared_ptr<Bitmap> fresh;
    int32_t width = 0;
    int32_t height = 0;
    if (current->ImageSize(width, height) && width > 0 && height > 0)
        fresh = std::make_shared<Bitmap>(width, height, current->image ? current->image->bitCount() : 24);
    std::shared_ptr<const Bitmap> filled = CreatePatternImageBitmap(std::move(fresh));
    SetBitmap(filled);
    return filled;
}

bool CBNLightDoc::SaveBitmapAsBmp(const std::string& path, const Bitmap& bitmap)
{
    if (bitmap.isNull())
        return false;
    // The foundation's writer turns 8- and 32-bit rows into 24-bit ones and
    // never leaves a half-written file under the name.
    DibBitmap dib;
    dib.header.biWidth = bitmap.width();
    dib.header.biHeight = bitmap.height();
    dib.header.biBitCount = static_cast<uint16_t>(bitmap.bitCount());
    dib.colours = bitmap.palette();
    dib.bits = bitmap.toBottomUp();
    if (SaveBitmapFile(path, dib))
        return true;
    PostError(IDS_FILE_OPEN_FAILED);
    return false;
}

// ---- positions kept by the document ----------------------------------------------

win::BOOL CBNLightDoc::SetCurFrame(const BlockFrame& position)
{
    if (PlaybackSnapshot()->cur != position)
        playback.Update([&](PlaybackState& s) { s.cur = position; });
    return win::TRUE;
}

win::BOOL CBNLightDoc::SetFirstFrame(const BlockFrame& position)
{
    if (PlaybackSnapshot()->first != position)
        playback.Update([&](PlaybackState& s) { s.first = position; });
    return win::TRUE;
}

win::BOOL CBNLightDoc::SetLastFrame(const BlockFrame& position)
{
    if (PlaybackSnapshot()->last != position)
        playback.Update([&](PlaybackState& s) { s.last = position; });
    return win::TRUE;
}

win::BOOL CBNLightDoc::SetStartFrame(const BlockFrame& position)
{
    if (PlaybackSnapshot()->start != position)
        playback.Update([&](PlaybackState& s) { s.start = position; });
    return win::TRUE;
}

win::BOOL CBNLightDoc::SetEndFrame(const BlockFrame& position)
{
    if (PlaybackSnapshot()->end != position)
        playback.Update([&](PlaybackState& s) { s.end = position; });
    return win::TRUE;
}

void CBNLightDoc::SetAuxFrame(const BlockFrame& position)
{
    playback.Update([&](PlaybackState& s) { s.aux = position; });
}

void CBNLightDoc::SetRecordRate(int32_t rate)
{
    playback.Update([&](PlaybackState& s) { s.recordRate = rate; });
}

void CBNLightDoc::SetEstMode(uint16_t mode)
{
    playback.Update([&](PlaybackState& s) { s.estMode = mode; });
}

void CBNLightDoc::SetPlayStep(int step)
{
    playback.Update([&](PlaybackState& s) { s.step = step; });
}

void CBNLightDoc::SetLimitToRecording(int flag)
{
    playback.Update([&](PlaybackState& s) { s.limitToRecording = flag; });
}

void CBNLightDoc::SetTickMaster(int flag)
{
    playback.Update([&](PlaybackState& s) { s.tickMaster = flag; });
}

void CBNLightDoc::SetBlockList(const SBILIST& list)
{
    blockList = list;
    PublishBlockList();
}

void CBNLightDoc::PublishBlockList()
{
    auto published = std::make_shared<const SBILIST>(blockList);
    playback.Update([&](PlaybackState& s) { s.blocks = published; });
}

void CBNLightDoc::PublishFrameMarks()
{
    auto published = std::make_shared<const FrameMarkSet>(frameMarks);
    playback.Update([&](PlaybackState& s) { s.marks = published; });
}

void CBNLightDoc::PublishPositions(const BlockFrame& first, const BlockFrame& last, const BlockFrame& start,
                                   const BlockFrame& end, const BlockFrame& cur)
{
    auto blocks = std::make_shared<const SBILIST>(blockList);
    auto offsets = std::make_shared<const std::map<int16_t, int32_t>>(blockFrameOffsets);
    playback.Update([&](PlaybackState& s) {
        s.blocks = blocks;
        s.t0Offsets = offsets;
        s.first = first;
        s.last = last;
        s.start = start;
        s.end = end;
        s.cur = cur;
    });
}

void CBNLightDoc::RefreshWindowValues()
{
    PlaybackState values;
    if (const LayoutQueryPort* frame = mainFramePorts.layout) {
        values.layoutFlag = frame->GetLayoutFlag();
        for (int half = 0; half < 2; ++half) {
            values.panePlayFlags[static_cast<size_t>(half)] = frame->GetPanePlayFlag(half);
            values.inPane[static_cast<size_t>(half)] = frame->GetPaneDoc(half) == this;
        }
    }
    values.layoutMode = AppSettings().GetLayoutMode();
    double cursor = 0.0;
    values.hasCursorTime = waveTabView && waveTabView->GetCursorTime(cursor);
    values.cursorTime = values.hasCursorTime ? cursor : 0.0;
    playback.Update([&](PlaybackState& s) {
        s.layoutFlag = values.layoutFlag;
        s.layoutMode = values.layoutMode;
        s.panePlayFlags = values.panePlayFlags;
        s.inPane = values.inPane;
        s.hasCursorTime = values.hasCursorTime;
        s.cursorTime = values.cursorTime;
    });
}


void UpdateEnableGraph(int cursorStyle, bool legend)
{
    // A copy: what the views do may open or close others.
    const auto views = OpenWaveTabViews();
    for (const auto& [doc, view] : views)
        if (auto* graph = dynamic_cast<WaveGraphSettingsPort*>(view))
            graph->UpdateEnableGraph(doc->GetFrameCounterMode(), cursorStyle, legend);
}

void CBNLightDoc::SetWaveTabView(WaveTabPort* view)
{
    waveTabView = view;
    if (view)
        OpenWaveTabViews()[this] = view;
    else
        OpenWaveTabViews().erase(this);
    RefreshWindowValues();
}

void CBNLightDoc::SetFrameTarget(std::shared_ptr<ui::MessageTarget> target)
{
    std::lock_guard lock(targetLock);
    frameTarget = std::move(target);
}

std::shared_ptr<ui::MessageTarget> CBNLightDoc::GetFrameTarget() const
{
    std::lock_guard lock(targetLock);
    return frameTarget;
}

std::string CBNLightDoc::FileErrorText(uint32_t stringId, const std::string& path)
{
    std::string text = win::LoadStringText(stringId);
    // The path is never read as a format.
    if (const size_t at = text.find("%s"); at != std::string::npos)
        return text.replace(at, 2, path);
    return path + "\n" + text;
}

void CBNLightDoc::ShowOpenError(uint32_t stringId, const std::string& path)
{
    ui::MessageBox(FileErrorText(stringId, path), ui::MB_OK | ui::MB_ICONEXCLAMATION);
}

bool CBNLightDoc::PostError(uint32_t stringId) const
{
    const std::shared_ptr<ui::MessageTarget> target = GetFrameTarget();
    return target && target->PostMessage(kMsgDocError, stringId, 0);
}

bool CBNLightDoc::PostError(uint32_t stringId, const std::string& file) const
{
    const std::shared_ptr<ui::MessageTarget> target = GetFrameTarget();
    return target && target->PostMessage(kMsgDocError, stringId, 0, ui::MakePayload(file));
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
    Views().UpdateAllViews();
}

// ---- the frame lock ----------------------------------------------------------

void CBNLightDoc::Lock()
{
    frameLock.Lock();
    win::NoteLockTaken();
}

void CBNLightDoc::LockForFrame(const BlockFrame&, double) { Lock(); }

void CBNLightDoc::Unlock(const BlockFrame&)
{
    win::NoteLockReleased();
    frameLock.Unlock();
}

// ---- block texts ---------------------------------------------------------------

void CBNLightDoc::ParseBlockText(int16_t blockCount, const std::string& text)
{
    ParseBlockTextInto(blockCount, text, blockList);
    PublishBlockList();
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
