// The PZ document's piece hooks of the luminance encoding table transfer:
// which parameter carries the pieces (2093 for the next recording, 3093 for
// the recorded images in READY). PzLutTableFile.h drives them.

#include "camera/docs/CPZ1Doc.h"

void CPZ1Doc::SelectLutTableGetter(bool recording) { lutReadRecording_ = recording; }
void CPZ1Doc::SelectLutTableSetter(bool recording) { lutWriteRecording_ = recording; }

std::string CPZ1Doc::ReadLutTableText(const std::string& request)
{
    return lutReadRecording_ ? GetRecLutTableData(request) : GetPlayLutTableData(request);
}

int CPZ1Doc::WriteLutTableText(const std::string& text)
{
    return lutWriteRecording_ ? SetRecLutTableData(text) : SetPlayLutTableData(text);
}
