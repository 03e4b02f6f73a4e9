#include "conversion/ConversionInfo.h"

#include "platform/win/Format.h"

#include <sstream>

namespace conversion {

std::string MakeConversionInfo(const ConversionInfoInputs& in, const PlanOutputs& plan)
{
    std::string text = in.propertyText;
    if (!text.empty() && text.back() != '\n')
        text += '\n';
    text += "; File Information ------------------------\n";
    text += "File Type : " + in.outPath + "\n";
    text += win::FormatString("Frame_Rate: %d\n", in.outputRate);
    text += "Recording Mode: " + in.recModeText + "\n";
    text += "ConversionBlockInfo :\n";
    for (int i = 0; i < plan.selList.GetBlockCount(); ++i) {
        const SbiBlock& block = plan.selList.GetBlock(i);
        if (block.IsValid())
            text += win::FormatString("%d : %+09ld TO %+09ld\n", i + 1, static_cast<long>(block.first),
                                      static_cast<long>(block.last));
    }
    text += win::FormatString("FCC HANDLER : %d\n", in.codecHandler);
    text += win::FormatString("QUALITY : %d\n", in.quality);
    if (!plan.srcMarkTexts.empty()) {
        text += "Mark Frames (source) : " + plan.srcMarkTexts + "\n";
        text += "Mark Frames (output) : " + plan.outMarkTexts + "\n";
    }
    if (plan.awbOutFrame != INT_MAX)
        text += win::FormatString("White Balance Frame : %d\n", plan.awbOutFrame);
    text += "\n";
    std::istringstream lines(in.paramText);
    for (std::string line; std::getline(lines, line);)
        text += line + "\n";
    text += "\n";
    return text;
}

} // namespace conversion
