#include "camera/docs/CPZWndMoveDoc.h"

#include "camera/docs/Bz8CalcQuery.h"
#include "camparam/CIFSZDataManeger.h"
#include "camparam/PzCalcFszParam.h"
#include "foundation/StringSplit.h"
#include "foundation/DebugTrace.h"
#include "platform/win/Format.h"

#include <cstdio>
#include <cstdlib>

// The window-move document's recording rate and size: the window of 2107 and
// the selection of 2002 (word 0 the index: 0 custom, 1 window move, else a
// table size; word 1 the rate, words 6 and 7 the table size).

namespace {

constexpr int32_t kRecWindowParam = 2107;
constexpr int32_t kFrameSizeSelection = 2002;
constexpr int32_t kCustomIndex = 0;
constexpr int32_t kWindowMoveIndex = 1;

long LeadingNumberOf(const std::string& text) { return std::strtol(text.c_str(), nullptr, 10); }

bool Custom(const std::string& text) { return text.find('*') != std::string::npos; }

bool WindowSize(const CIFSZWParam2& window, uint32_t& width, uint32_t& height)
{
    return window.GetWidth(width, 0) && window.GetHeight(height, 0);
}

CIFSZWParam2 NewWindow(int32_t rate, int32_t mode, int32_t table, int32_t x, int32_t y, int32_t width,
                       int32_t height)
{
    CIFSZWParam2 window;
    window.FrameRate = rate;
    window.Flag1 = mode;
    window.Flag2 = table;
    window.Windows.push_back({static_cast<uint32_t>(x), static_cast<uint32_t>(y), static_cast<uint32_t>(width),
                              static_cast<uint32_t>(height)});
    return window;
}

} // namespace

std::vector<std::string> CPZWndMoveDoc::FrameSizeWords()
{
    std::vector<std::string> words;
    SplitCString(GetParamText(kFrameSizeSelection), ' ', words, false);
    return words;
}

std::string CPZWndMoveDoc::GetRecFrameRateStr()
{
    if (!IsConnected())
        return CPZ1Doc::GetRecFrameRateStr();
    CIFSZWParam2 window;
    GetRecWindowParam(window);
    return win::FormatString("%lu", static_cast<unsigned long>(static_cast<uint32_t>(window.FrameRate))) +
           (window.Flag2 == 0 ? "*" : "");
}

std::string CPZWndMoveDoc::GetRecFrameSizeStr()
{
    if (!IsConnected())
        return CPZ1Doc::GetRecFrameSizeStr();
    CIFSZWParam2 window;
    GetRecWindowParam(window);
    uint32_t width = 0;
    uint32_t height = 0;
    if (!WindowSize(window, width, height))
        return {};
    return win::FormatString("%lux%lu", static_cast<unsigned long>(width), static_cast<unsigned long>(height)) +
           (window.Flag2 == 0 ? "*" : "");
}

bool CPZWndMoveDoc::GetCustomRateAndSizeText(std::string& rate, std::string& size)
{
    if (!IsCustomFrameSize())
        return CPZ1Doc::GetCustomRateAndSizeText(rate, size);
    CIFSZWParam2 window;
    GetRecWindowParam(window);
    uint32_t width = 0;
    uint32_t height = 0;
    WindowSize(window, width, height);
    size = win::FormatString("%lux%lu*", static_cast<unsigned long>(width), static_cast<unsigned long>(height));
    rate = win::FormatString("%lu*", static_cast<unsigned long>(static_cast<uint32_t>(window.FrameRate)));
    return true;
}

int32_t CPZWndMoveDoc::GetFrameSizeIndexChecked()
{
    const int32_t index = GetFrameSizeIndex();
    if (index != kWindowMoveIndex)
        DebugTraceFormat(0, "Warning Not WindowMove, R_CFSZ Idx  = %d ! \n", static_cast<int>(index));
    return index;
}

int CPZWndMoveDoc::SetTableFrameSize(int32_t rate, int32_t width, int32_t height)
{
    if (GetFrameSizeIndex() == kWindowMoveIndex) {
        CIFSZWParam2 current;
        GetRecWindowParam(current);
        uint32_t x = 0;
        uint32_t y = 0;
        if (!current.GetX(x, 0) || !current.GetY(y, 0))
            return 0;
        CIFSZWParam2 window = NewWindow(rate, current.Flag1, 1, static_cast<int32_t>(x), static_cast<int32_t>(y),
                                        width, height);
        return SetRecWindowParam(window);
    }
    int32_t customRate = 0;
    int32_t customWidth = 0;
    int32_t customHeight = 0;
    GetCustomFrameSize(customRate, customWidth, customHeight);
    int32_t x = 0;
    int32_t y = 0;
    GetCenteredWindowPos(customWidth, customHeight, 0, x, y);
    CIFSZWParam2 window = NewWindow(rate, 0, 1, x, y, width, height);
    const int result = SetRecWindowParam(window);
    SelectWindowMoveIndex();
    return result;
}

int CPZWndMoveDoc::SetCustomWindowKeepMode(int32_t rate, int32_t width, int32_t height)
{
    return SetCustomWindow(rate, width, height, GetRecWindowMode());
}

int CPZWndMoveDoc::ReadWindowFromCamera(CIFSZWParam2& window)
{
    int32_t rate = 0;
    int32_t width = 0;
    int32_t height = 0;
    GetCustomFrameSize(rate, width, height);
    if (GetFrameSizeIndexChecked() == kWindowMoveIndex) {
        CIFSZWParam2 current;
        GetRecWindowParam(current);
        uint32_t x = 0;
        uint32_t y = 0;
        const bool read = current.GetX(x, 0) && current.GetY(y, 0);
        window = NewWindow(rate, current.Flag1, 0, static_cast<int32_t>(x), static_cast<int32_t>(y), width, height);
        return read ? 1 : 0;
    }
    int32_t x = 0;
    int32_t y = 0;
    GetCenteredWindowPos(width, height, 0, x, y);
    window = NewWindow(rate, 0, 0, x, y, width, height);
    return 0;
}

bool CPZWndMoveDoc::GetWindowSize(int32_t& width, int32_t& height)
{
    const int32_t index = GetFrameSizeIndex();
    if (index == kCustomIndex) {
        int32_t rate = 0;
        return GetCustomFrameSize(rate, width, height);
    }
    if (index == kWindowMoveIndex) {
        CIFSZWParam2 window;
        GetRecWindowParam(window);
        uint32_t w = 0;
        uint32_t h = 0;
        if (!WindowSize(window, w, h))
            return false;
        width = static_cast<int32_t>(w);
        height = static_cast<int32_t>(h);
        return true;
    }
    const std::vector<std::string> words = FrameSizeWords();
    if (words.size() < 8)
        return false;
    width = static_cast<int32_t>(LeadingNumberOf(words[6]));
    height = static_cast<int32_t>(LeadingNumberOf(words[7]));
    return true;
}

CIFSZWParam2 CPZWndMoveDoc::MakeTableWindow(const std::vector<std::string>& words)
{
    const auto word = [&words](size_t i) { return i < words.size() ? static_cast<int32_t>(LeadingNumberOf(words[i])) : 0; };
    return NewWindow(word(1), 0, 1, 0, 0, word(6), word(7));
}

CIFSZWParam2 CPZWndMoveDoc::MakeCustomWindow()
{
    int32_t rate = 0;
    int32_t width = 0;
    int32_t height = 0;
    GetCustomFrameSize(rate, width, height);
    int32_t x = 0;
    int32_t y = 0;
    GetCenteredWindowPos(width, height, 0, x, y);
    return NewWindow(rate, 0, 0, x, y, width, height);
}

void CPZWndMoveDoc::InitFrameSizeSelection()
{
    const int32_t index = GetFrameSizeIndex();
    if (index == kWindowMoveIndex)
        return;
    CIFSZWParam2 window = index == kCustomIndex ? MakeCustomWindow() : MakeTableWindow(FrameSizeWords());
    SetRecWindowParam(window);
    SelectWindowMoveIndex();
}

int CPZWndMoveDoc::SetRecFrameRateStr(const std::string& text)
{
    CIFSZWParam2 current;
    GetRecWindowParam(current);
    uint32_t width = 0;
    uint32_t height = 0;
    if (!WindowSize(current, width, height))
        return 0;
    if (!Custom(text)) {
        const std::string size =
            win::FormatString("%lux%lu", static_cast<unsigned long>(width), static_cast<unsigned long>(height));
        int32_t entryRate = 0;
        std::string entrySize;
        if (!FindSizeTableEntry(entryRate, entrySize, static_cast<int32_t>(LeadingNumberOf(GetSizeTableIndexText(text, size)))))
            return 0;
        unsigned long entryWidth = 0;
        unsigned long entryHeight = 0;
        if (std::sscanf(entrySize.c_str(), "%lux%lu", &entryWidth, &entryHeight) != 2)
            return 0;
        return SetTableFrameSize(static_cast<int32_t>(LeadingNumberOf(text)), static_cast<int32_t>(entryWidth),
                                 static_cast<int32_t>(entryHeight));
    }
    CIFSZWParam2 read;
    ReadWindowFromCamera(read);
    uint32_t readWidth = 0;
    uint32_t readHeight = 0;
    WindowSize(read, readWidth, readHeight);
    return SetCustomWindow(static_cast<int32_t>(LeadingNumberOf(text)), static_cast<int32_t>(readWidth),
                           static_cast<int32_t>(readHeight), current.Flag1);
}

int CPZWndMoveDoc::SetRecFrameSizeStr(const std::string& text)
{
    CIFSZWParam2 current;
    if (!GetRecWindowParam(current))
        return 0;
    unsigned long width = 0;
    unsigned long height = 0;
    if (!Custom(text)) {
        const std::string rate = win::FormatString("%d", static_cast<int>(current.FrameRate));
        int32_t entryRate = 0;
        std::string entrySize;
        if (!FindSizeTableEntry(entryRate, entrySize, static_cast<int32_t>(LeadingNumberOf(GetSizeTableIndexText(rate, text)))))
            return 0;
        if (std::sscanf(text.c_str(), "%lux%lu", &width, &height) != 2)
            return 0;
        return SetTableFrameSize(entryRate, static_cast<int32_t>(width), static_cast<int32_t>(height));
    }
    CIFSZWParam2 read;
    ReadWindowFromCamera(read);
    if (std::sscanf(text.c_str(), "%lux%lu*", &width, &height) != 2)
        return 0;
    return SetCustomWindow(current.FrameRate, static_cast<int32_t>(width), static_cast<int32_t>(height),
                           current.Flag1);
}

int CPZWndMoveDoc::SetRecFrameRateSize(const std::string& rate, const std::string& size)
{
    long rateValue = 0;
    std::sscanf(rate.c_str(), "%ld*", &rateValue);
    long width = 0;
    long height = 0;
    if (Custom(rate) || Custom(size)) {
        if (std::sscanf(size.c_str(), "%ldx%ld*", &width, &height) != 2)
            return 0;
        return SetCustomWindowKeepMode(static_cast<int32_t>(rateValue), static_cast<int32_t>(width),
                                       static_cast<int32_t>(height));
    }
    if (std::sscanf(size.c_str(), "%ldx%ld", &width, &height) != 2 || GetSizeTableIndexText(rate, size).empty())
        return 0;
    return SetTableFrameSize(static_cast<int32_t>(rateValue), static_cast<int32_t>(width),
                             static_cast<int32_t>(height));
}

bool CPZWndMoveDoc::SetCustomFrameSizeOn(bool /*on*/) { return SelectWindowMoveIndex() == 1; }

void CPZWndMoveDoc::GetLiveWindowOffset(uint32_t& x, uint32_t& y, uint32_t liveWidth, uint32_t liveHeight)
{
    CIFSZWParam2 window;
    GetRecWindowParam(window);
    uint32_t width = 0;
    uint32_t height = 0;
    WindowSize(window, width, height);
    if (window.Flag2 != 0) {
        x = (liveWidth - width) >> 1;
        y = (liveHeight - height) >> 1;
    } else {
        x = 0;
        y = 0;
        window.GetX(x, 0);
        window.GetY(y, 0);
        if (window.Flag1 != 0) {
            x /= 2;
            y /= 2;
        }
    }
    x = x / kGridX * kGridX;
    y = y / kGridY * kGridY;
}

std::unique_ptr<CIFSZDataManeger> CPZWndMoveDoc::CreateSizeTable(bool skipFirst)
{
    const CPzCalcFszParam calculator(CalcQuery());
    const int32_t model = GetModelNumber();
    if (!GetExtModeFlagB())
        return FilledSizeTable(std::make_unique<CPZIFSZDatMan>(calculator, model), skipFirst);
    auto table = std::make_unique<CPZIFSZDatManTrigSync>(calculator, model);
    table->SetBitDepth(static_cast<int32_t>(std::strtol(GetRecBitDepthText().c_str(), nullptr, 10)));
    table->SetModeText(GetCamParam1653Text());
    return FilledSizeTable(std::move(table), skipFirst);
}
