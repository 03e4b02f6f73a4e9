#pragma once

// "Outoput ConvSetting file" of a file document: one batch job with its
// ".fcv" for the document, then a message saying it was made or why not.

#include "conversion/BatchMakers.h"

class CFileCtrlDoc;

namespace conversion {

// What the maker reads of the document.
BatchJobDoc BatchJobDocOf(const CFileCtrlDoc& doc);
// Makes the job and shows the outcome; true when it was written.
bool OutputConvSetting(const CFileCtrlDoc& doc, const BatchJobSettings& settings);

} // namespace conversion
