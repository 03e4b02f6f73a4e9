// Texts read from recordings and their settings: the time offset of a frame
// from its stamps, shutter and rate, the list of marked frames, command
// arguments and the play rate. The input holds up to four texts separated by
// NUL bytes; any texts must give a result without fault.

#include "docview/BNLightDoc.h"
#include "docview/CmdArg.h"
#include "docview/FrameMarkSet.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

class Doc : public CBNLightDoc {
public:
    int GetDocType() const override { return 0; }
    std::string GetStatusText() const override { return {}; }
    std::string GetStatusDetailText() const override { return {}; }
    int GetStatusCode() const override { return 0; }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::vector<std::string> texts(4);
    size_t n = 0;
    for (size_t i = 0; i < size; ++i) {
        if (data[i] == 0 && n + 1 < texts.size())
            ++n;
        else
            texts[n] += static_cast<char>(data[i]);
    }
    (void)TimeOffsetInFrame(texts[0], texts[1], texts[2], texts[3]);

    FrameMarkSet marks;
    marks.ParseList(texts[0]);

    cmdarg args;
    args.Parse(texts[1]);
    if (args.count != static_cast<int32_t>(args.args.size()))
        std::abort();
    for (const std::string& a : args.args)
        if (a.empty() || a.find(' ') != std::string::npos)
            std::abort();

    static Doc doc;
    doc.SetPlayRateText(texts[2]);
    return 0;
}
