#include "conversion/ConversionInfo.h"

#include "platform/win/Format.h"

#include <sstream>

namespace conversion {

namespace {

// An empty line, the settings' lines, an empty line.
void AppendConvParamText(std::string& text, const std::string& paramText)
{
    text += "\n";
    std::istringstream lines(paramText);
    for (std::string line; std::getline(lines, line);)
        text += line + "\n";
    text += "\n";
}

} // namespace

std::string MakeConversionInfo(const ConversionInfoInputs& in, const PlanOutputs& plan)
{
    std::string text = in.propertyText;
    if (!text.empty() && text.back() != '\n')
        text += '\n';
    if (!in.fileInformation.empty()) {
        text += in.fileInformation;
        if (text.back() != '\n')
            text += '\n';
        AppendConvParamText(text, in.paramText);
        return text;
    }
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
    AppendConvParamText(text, in.paramText);
    return text;
}

} // namespace conversion
