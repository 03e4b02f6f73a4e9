#pragma once

// The captions of the test information items in the program's language
// (English or Japanese), with their colon; the colon is a text of its own
// because the Japanese one is full-width.

#include "libs/report/ReportEmitSetting.h"

#include <string>

namespace report {

std::string TestItemCaption(TestItem item);
std::string CaptionColon();
std::string CaptionWithoutColon(std::string caption);

} // namespace report
