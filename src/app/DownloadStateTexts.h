#pragma once

// The state texts of the download lists in the current language: "Unsaved",
// "Saving", "Saved", "Failed", "Save Cancel". Loaded once the language is
// chosen.

#include <string>
#include <vector>

void LoadDlStateTexts();
// The application's start-up loads them under this name.
inline void LoadDownloadStateTexts() { LoadDlStateTexts(); }
const std::vector<std::string>& DownloadStateTexts();
