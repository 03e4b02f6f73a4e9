#pragma once

// What every opened document takes from the application's per-kind colour
// table ([COLOR]): the five values kept under its kind's short name.

#include <string>

class AppSettings;
class CBNLightDoc;

// "TVR", "AVI", "BMP", "JPG", "TIF", "WMV" and the camera kinds' names; empty
// for the layout, the wave document and any other kind.
std::string KindColorName(int docType);

// Copies the values of the document's kind into it; a kind without a name
// or without an entry copies nothing.
void ApplyKindDefaults(const AppSettings& settings, CBNLightDoc& doc);
