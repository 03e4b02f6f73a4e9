#include "camera/bar/CSarnBar.h"

#include "app/RegistryKeyProbe.h"
#include "obrLib/utility/WinRegs.h"
#include "platform/app/MessageBox.h"
#include "platform/win/StagedFile.h"
#include "platform/win/StringTable.h"
#include "strings/StringIds.h"

#include <cerrno>
#include <cstring>

namespace {

constexpr const char* kV3Key = "SOFTWARE\\zev\\SARN_V3";

// nickname, device type, camera ID, IP address[, port text]
std::string ListLine(const CVeltranoKttblParam& entry)
{
    std::string line = entry.Nickname + "," + entry.DevType + "," + entry.Cid + "," + entry.IpAddress;
    if (entry.PortNo != -1)
        line += "," + entry.PortText;
    // The control reads the file as Windows text.
    return line + "\r\n";
}

// The list file's path, or empty after telling the user why there is none.
std::string ListPath()
{
    if (!KeyExists(win::HKEY_LOCAL_MACHINE, kV3Key)) {
        ui::MessageBox(win::LoadStringText(uitext::SarnRegNotFound), ui::MB_OK);
        return {};
    }
    std::string path;
    try {
        CRreg key(kV3Key, win::HKEY_LOCAL_MACHINE);
        if (key.GetString("S/NFile", path) != 0)
            path.clear();
    } catch (const RegError&) {
        ui::MessageBox(win::LoadStringText(uitext::SarnRegNotFound), ui::MB_OK);
        return {};
    }
    if (path.empty())
        ui::MessageBox(win::LoadStringText(uitext::SarnRegReadError), ui::MB_OK);
    return path;
}

} // namespace

// Writes one line per kt-series entry to the file the registry names;
// true when at least one line was written.
bool CSarnBar::WriteV3CameraList(const CVeltranoKtTbl& table)
{
    // Entries of an earlier connection never stand for this one, whatever
    // fails below.
    V3ListEntries.clear();
    if (table.empty())
        return false;
    const std::string path = ListPath();
    if (path.empty())
        return false;
    std::vector<CVeltranoKttblParam> written;
    std::string text;
    for (const CVeltranoKttblParam& entry : table) {
        if (!entry.IsKt())
            continue;
        text += ListLine(entry);
        written.push_back(entry);
    }
    // Staged: the control never reads a half-written list, and a failed
    // write leaves the previous file as it was.
    errno = 0;
    win::StagedFile file(path);
    if (!file.IsOpen() || !file.Write(text.data(), text.size()) || !file.Commit()) {
        const int error = errno;
        ui::MessageBox(error != 0 ? path + ": " + std::strerror(error) : path, ui::MB_OK);
        return false;
    }
    V3ListEntries = std::move(written);
    return !V3ListEntries.empty();
}
