#pragma once

// The state texts of the download lists in the current language: "Unsaved",
// "Saving", "Saved", "Failed", "Save Cancel". Loaded once the language is
// chosen.

#include <string>
#include <vector>

void LoadDownloadStateTexts();
const std::vector<std::string>& DownloadStateTexts();
