#pragma once

// The recording-information text of an AVI file. Writers keep it as a "txts"
// chunk in a stream header list; files of other writers hold it as the first
// sample of a stream of type "txts". Both places are looked at, in that order.

#include "formats/AviInput.h"
#include "formats/RiffAviParser.h"

#include <string>

// The text without the zero bytes that pad it; false when the file has none.
bool ReadAviRecordingText(AviInput& input, const AviFileModel& model, std::string& text);
