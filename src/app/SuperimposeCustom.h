#pragma once

// The rules behind the custom superimpose dialogs, apart from their widgets:
// the layout texts of the item list ([CONVERSION] SI_LAYOUT and
// SI_LAYOUTLIST), the font size text, and
// the custom frame-time format (SPI_FTIME_UNIT, SPI_FTIME_DIGITS).

#include "app/AppSettings.h"
#include "overlay/SpiSettings.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

// One row of the item list: where the item is shown ("Top", "Upper",
// "Lower", "Bottom") and which item ("---" or any name outside the known
// ones shows nothing).
struct SpiLayoutRow {
    std::string location;
    std::string item;
    friend bool operator==(const SpiLayoutRow&, const SpiLayoutRow&) = default;
};

// The names the item drop-down offers, "---" first.
inline constexpr std::array<const char*, 12> kSpiItemChoices = {
    "---", "ID", "Scene", "Trigger", "TriggerTime", "Frame", "Nickname", "CID", "RecRate", "Shutter", "Type", "Comment"};
// Items 0..9 are the superimpose settings' items; "Comment" has none.
inline constexpr int kSpiFlagCount = 10;

// The index of a known item name (0 "ID" .. 10 "Comment"); -1 otherwise.
int SpiItemIndexOf(const std::string& name);
// "Top" for "T", ... ; empty for any other code, and the reverse.
std::string SpiLocationOfCode(const std::string& code);
std::string SpiCodeOfLocation(const std::string& location);

// Appends the rows of an entry-list text ("T: ID, B: Nickname, ..."):
// pieces between commas, each "code: item" with one of the four codes;
// other pieces give no row. Returns the number of pieces met.
int LoadLayoutList(const std::string& text, std::vector<SpiLayoutRow>& rows);

struct SpiLayoutTexts {
    std::string layout;     // grouped by location, known items only
    std::string layoutList; // every row
    std::array<int, kSpiFlagCount> flags{}; // 1 for each item a row shows
};
SpiLayoutTexts BuildSpiLayoutTexts(const std::vector<SpiLayoutRow>& rows);

// "12" for 120 tenths of a point, "10.5" for 105.
std::string SpiFontSizeText(int tenths);

// What the recordings' item sets draw with: the custom-font switch, the
// custom font (its logical height in pixels), colour and alignment.
SpiSettings SuperimposeStyle(const AppSettings::Conversion& conversion);
// The logical height of a font of `tenths` of a point on the screen.
int32_t SpiFontHeightOfSize(int tenths);

// The custom frame time: the unit choice (1 seconds, 2 milliseconds, 3
// microseconds) a unit setting shows, and the setting a choice writes.
int SpiTimeUnitChoice(int16_t unitSetting);
int16_t SpiTimeUnitSetting(int choice, bool showUnit);
bool SpiTimeShowsUnit(int16_t unitSetting);
// The digits an entry of the decimal-places list gives: its number when it
// reads as one decimal integer and is shorter than 32 characters, else 0.
int16_t SpiTimeDigitsOfText(const std::string& text);
// The entries of the decimal-places list, "0" to "9".
std::vector<std::string> SpiTimeDigitEntries();
