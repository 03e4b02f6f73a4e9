#pragma once

// The job list's rules that need no window: output names typed into the
// list, the long description of an output type, and whether the checked
// jobs need a compression ratio.

#include "conversion/JobRecords.h"

#include <string>
#include <vector>

namespace conversion {

struct NameEntry {
    bool ok = false;
    std::string name;    // what the job stores
    std::string message; // the refusal, ready to show
};

// A typed output name for a job whose type has the extension ext: refused
// when empty, with another extension or with a character or device name no
// output may have; a container type's name gets its extension added.
NameEntry CheckConvFileNameEntry(const std::string& text, const std::string& ext);

// The name without a three-letter extension, then without a trailing "-A",
// then without a trailing "-N" and digits.
std::string GetOutputBaseName(const std::string& name);

// False when the name's base equals (without letter case) that of any entry
// of names except the one at index skip.
bool IsFileNameUnique(const std::vector<std::string>& names, size_t skip, const std::string& name);

// "AVI,  <Codec>...,  <Quality>75,  <PlayRate>30" and the like. Texts are
// joined, never used as formats, so a percent sign shows as typed.
std::string GetOutputTypeText(const FCTypeParam& type);

// Some checked job writes a compressed output: an AVI with a compressor, or
// JPEG.
bool NeedsCompressionRatio(const std::vector<FCParam>& jobs);

} // namespace conversion
