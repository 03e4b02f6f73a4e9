#pragma once

// The placeholders a PowerPoint template writes between dollar signs, and
// the text replacements made when a report is finished.

#include "libs/report/ReportEmitSetting.h"

#include <string>

namespace report {

std::string ImagePlaceholder(int n);     // "$IMAGE_LAYOUT(n)$"
std::string ImageTextPlaceholder(int n); // "$IMAGE_LAYOUT_TEXT(n)$"

// Removes every image and image text placeholder, keeping the text around
// and between them.
std::string StripImagePlaceholders(const std::string& text);
std::string ReplaceSlideTotalCount(const std::string& text, int slides);
std::string ReplaceTestInfoPlaceholders(const std::string& text, const ReportEmitSetting& setting);
// All three, in the finishing order.
std::string ReplaceFinishPlaceholders(const std::string& text, int slides, const ReportEmitSetting& setting);

void ReplaceAll(std::string& text, const std::string& from, const std::string& to);

} // namespace report
