#pragma once

// The rules of a recorded-data window's image-quality commands, apart from
// the window: which item is enabled and which is ticked for what the
// current file and the document say now, and the values the commands and
// the bar edits send. A submenu that cannot be greyed on its own greys its
// items instead, so every item carries the condition of its submenu too.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

enum class IqCommand {
    Gain,            // value: dB (0, 6, 12)
    Gamma,           // value: 0 OFF, 2 LOW, 4 NORMAL
    Enhance,         // value: 0 OFF, 2 LOW, 4 NORMAL, 6 HIGH
    Chroma,          // value: percent
    ChromaCustom,
    BrightnessContrast,
    InputBlackLevel,
    LowPass,         // value: 1 on, 0 off
    Knee,            // value: 1 on, 0 off
    RgbMatrix,       // value: 1 on, 0 off
    WhiteBalance,    // value: the item's place in the white-balance range (WbItem)
    WbDialog,
    Reset,
    Convert,
    Cutout,          // value: 1 on, 0 off
    Rotate,          // value: degrees
    FlipTopBottom,
    FlipLeftRight,
    Luminance,       // value: index into LuminanceEncodingTexts()
    LutFile,
    ConvParamFile,   // value: 0 load, 1 save
    FontSize,        // value: 0 small .. 3 extra large
};

// The items of the white-balance menu, in command order.
enum WbItem : int {
    kWbItemReg = 0,
    kWbItem3100 = 1,
    kWbItem5000 = 2,
    kWbItem9000 = 3,
    kWbItemCustomSelect = 4,
    kWbItemCustomSetup = 5,
    kWbItemAutoSelect = 6,
    kWbItemAutoSetup = 7,
};

// The converter's white-balance modes.
inline constexpr int16_t kWbModeCustomValue = 0;
inline constexpr int16_t kWbModeReg = 4;
inline constexpr int16_t kWbModeAuto = 5;

// What the rules read: the current file's converter values and the
// document's state at the time of the update.
struct IqState {
    bool hasFileSet = false;
    bool filesOpen = false;
    bool opened = false; // the document finished opening
    bool blockListEmpty = true;
    bool playing = false;
    bool busy = false;
    bool wbSetup = false; // the custom white balance is being set up
    bool wbDialogExists = false;
    bool wbDialogVisible = false;
    bool rgbMatrixAvailable = true;
    bool modelFlag = false;
    int16_t convertType = 2;
    std::string colourCode;     // "BW" for a monochrome file
    std::string rateSwitchText; // converter text 152
    int16_t gain = 0, gamma = 0, enhance = 0, chroma = 0, knee = 0, wbMode = 0;
    int16_t converterAngle = 0;
    int32_t lowPass = 0, rgbMatrix = 0;
    std::optional<std::string> luminance; // none when it cannot be read
    int cutoutMode = 0;
    bool flipTopBottom = false, flipLeftRight = false;
    int fontSizeType = 0;
};

struct IqItemState {
    bool enabled = false;
    int check = 0; // 0 unticked, 1 ticked, 2 indeterminate
    friend bool operator==(const IqItemState&, const IqItemState&) = default;
};

// Empty block list, playing or busy.
bool IsDocumentLocked(const IqState& s);
// Empty block list, busy or a monochrome file (playing is not part of it).
bool IsWhiteBalanceUnavailable(const IqState& s);
IqItemState IqItemStateOf(IqCommand command, int value, const IqState& s);

// "NORMAL", "LINEAR", "TABLE", "CUSTOM": the luminance encoding items.
const std::vector<std::string>& LuminanceEncodingTexts();

// The white-balance selector's entries for a conversion type (an entry's
// index is its mode); "AUTO" only when the type is not 1.
std::vector<std::string> WbSelectorEntries(int16_t convertType);
// The white-balance item a selector index runs; -1 for none.
int WbItemOfSelectorIndex(int index);
// The mode a selecting item sets; -1 for the two setup items.
int WbModeOfItem(int item);

// The bar edits: brightness in percent to the converter's scale (limited to
// -100..100, raw = percent * 1024 / 100), contrast limited to 0..6400,
// chroma to 0..200.
int16_t BrightnessRawOfPercent(int percent);
int16_t LimitContrast(int value);
int16_t LimitChroma(int value);
// The whole leading decimal integer of an edit's text, 0 for none.
int ParseBarEditValue(const std::string& text);
