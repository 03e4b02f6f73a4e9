// The PZ document's side of the luminance encoding table transfer: which
// parameter carries the pieces (2093 for the next recording, 3093 for the
// recorded images in READY) and the switch to the loaded table.

#include "camera/docs/CPZ1Doc.h"

#include "camera/docs/PzLutTransfer.h"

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

bool CPZ1Doc::SaveLutTableFile(const std::string& path, std::string& error)
{
    SelectLutTableGetter(!IsReady());
    return SaveLutPieces(path, [this](const std::string& request) { return ReadLutTableText(request); }, error);
}

bool CPZ1Doc::LoadLutTableFile(const std::string& path, std::string& error)
{
    SelectLutTableSetter(!IsReady());
    if (!LoadLutPieces(path, [this](const std::string& data) { return WriteLutTableText(data); }, error))
        return false;
    // The camera takes the new table once the encoding is asserted again,
    // also when it reads "TABLE" already; another encoding stays.
    if (IsView() && GetLutSel() == "TABLE")
        SetParamText(2064, "TABLE");
    else if (IsReady() && GetPlayLutSel() == "TABLE")
        SetParamText(3064, "TABLE");
    return true;
}
