#pragma once

// A light colour for a number, so that neighbouring numbers (tests, panes)
// get colours that are told apart: seven hues in five shades.

#include "platform/win/Types.h"

win::COLORREF NumberToColour(unsigned number);
