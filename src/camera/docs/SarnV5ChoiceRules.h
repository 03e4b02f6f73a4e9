#pragma once

// Choice lists of an SDK-v5 camera whose words follow from what the camera
// answered, kept apart from the reads so they can be tried without one.
// Each list is appended to the caller's; the answer says whether the
// setting is offered.

#include <cstddef>
#include <initializer_list>
#include <string>
#include <vector>

namespace sarnv5choices {

// The camera records "BW" as its colour type.
bool IsMonochrome(const std::string& colorType);
// "---" alone for a monochrome ("BW") camera, which offers no chroma (0);
// else 0% to 200% in steps of 50.
int ChromaChoices(const std::string& colorType, std::vector<std::string>& list);
// "NORMAL" and "LINEAR", then "CUSTOM" while the LUT setting is a custom one.
int EncodingChoices(bool customLut, std::vector<std::string>& list);
// The choices while the trigger-interface text has the word (a non-empty
// one at that position), else none (0).
int TriggerWordChoices(const std::string& trigIFText, size_t word, std::initializer_list<const char*> choices,
                       std::vector<std::string>& list);

} // namespace sarnv5choices
