// The PZ document's side of the luminance encoding table transfer: which
// parameter carries the pieces (2093 for the next recording, 3093 for the
// recorded images in READY) and the switch to the loaded table.

#include "camera/docs/CPZ1Doc.h"

#include "camera/docs/PzLutTransfer.h"
#include "platform/win/StringTable.h"
#include "strings/StringIds.h"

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
    const auto assertTable = [&](int32_t id) {
        if (SetParamText(id, "TABLE"))
            return true;
        error = win::LoadStringText(camera::IDS_LUT_TABLE_NOT_TAKEN);
        return false;
    };
    if (!LoadLutPieces(path, [this](const std::string& data) { return WriteLutTableText(data); }, error))
        return false;
    // The camera takes the new table once the encoding is asserted again,
    // also when it reads "TABLE" already; another encoding stays. A camera
    // that refuses it keeps its old table: the load did not happen.
    if (IsView() && GetLutSel() == "TABLE")
        return assertTable(2064);
    if (IsReady() && GetPlayLutSel() == "TABLE")
        return assertTable(3064);
    return true;
}
