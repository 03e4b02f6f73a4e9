#include "camera/docs/PzLutTableFile.h"

#include "camera/docs/CPZ1Doc.h"
#include "camera/docs/PzLutTransfer.h"
#include "platform/win/StringTable.h"
#include "strings/StringIds.h"

namespace {

constexpr int32_t kRecEncodingParam = 2064;
constexpr int32_t kPlayEncodingParam = 3064;
constexpr const char* kTableEncoding = "TABLE";

} // namespace

PzLutTablePort PzLutTablePortOf(CPZ1Doc& doc)
{
    PzLutTablePort port;
    port.isReady = [&doc] { return doc.IsReady(); };
    port.isView = [&doc] { return doc.IsView(); };
    port.recEncoding = [&doc] { return doc.GetLutSel(); };
    port.playEncoding = [&doc] { return doc.GetPlayLutSel(); };
    port.selectReader = [&doc](bool recording) { doc.SelectLutTableGetter(recording); };
    port.selectWriter = [&doc](bool recording) { doc.SelectLutTableSetter(recording); };
    port.readPiece = [&doc](const std::string& request) { return doc.ReadLutTableText(request); };
    port.writePiece = [&doc](const std::string& data) { return doc.WriteLutTableText(data); };
    port.setParamText = [&doc](int32_t id, const std::string& text) { return doc.SetParamText(id, text); };
    return port;
}

bool SavePzLutTable(const PzLutTablePort& port, const std::string& path, std::string& error)
{
    port.selectReader(!port.isReady());
    return SaveLutPieces(path, port.readPiece, error);
}

bool LoadPzLutTable(const PzLutTablePort& port, const std::string& path, std::string& error)
{
    port.selectWriter(!port.isReady());
    if (!LoadLutPieces(path, port.writePiece, error))
        return false;
    const auto assertTable = [&](int32_t id) {
        if (port.setParamText(id, kTableEncoding))
            return true;
        error = win::LoadStringText(camera::IDS_LUT_TABLE_NOT_TAKEN);
        return false;
    };
    // Also when it reads "TABLE" already; another encoding stays.
    if (port.isView() && port.recEncoding() == kTableEncoding)
        return assertTable(kRecEncodingParam);
    if (port.isReady() && port.playEncoding() == kTableEncoding)
        return assertTable(kPlayEncodingParam);
    return true;
}
