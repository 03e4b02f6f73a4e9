#pragma once

// Value rules shared by the settings sections: colour texts, the default
// image folder.

#include "platform/win/Types.h"

#include <string>

// A colour text: "0x" and hexadecimal digits, else a decimal number (either
// may carry a sign; the low 32 bits are kept). False, with `color`
// unchanged, when no number reads.
bool ParseColorText(const std::string& text, win::COLORREF& color);
// "0x" and six or more upper-case hexadecimal digits ("0x0014EB").
std::string FormatMarkColor(win::COLORREF color);

// The folder the program offers for images when no setting names one:
// "ImageData" in the user's home folder (the program's "C:\ImageData").
std::string DefaultImageFolder();
