#pragma once

// The compression options dialog, as the user interface provides it: the
// format layer asks through this hook and knows no widgets. Without an
// installed chooser every request is answered as if the user cancelled.

#include "formats/AviTypes.h"

#include <functional>
#include <vector>

// Shows the dialog for `count` streams described by `streams`, starting from
// the options given; returns true when the user confirmed, with the chosen
// options in `options`.
using CompressorChooser = std::function<bool(void* parent, uint32_t flags, const std::vector<AviStreamInfo>& streams,
                                             std::vector<AviCompressOptions>& options)>;

void InstallCompressorChooser(CompressorChooser chooser);
// The chooser installed for the program (its own dialog stands in for an
// outside chooser library); null while none is installed.
CompressorChooser LoadCodecChooser();
bool ChooseCompressor(void* parent, uint32_t flags, const std::vector<AviStreamInfo>& streams,
                      std::vector<AviCompressOptions>& options);
