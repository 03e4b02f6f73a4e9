#include "camera/docs/X9WhiteBalanceFile.h"

#include "foundation/IniFile.h"
#include "obrLib/utility/WinRegs.h"

namespace {

// The JCam server's registration: its path names the folder of the
// cameras' white-balance files.
constexpr const char* kServerKey = "CLSID\\{4C483AFA-93C3-4638-9E8E-A125BB0AB7BD}\\InprocServer32";
constexpr int kNeutralGain = 64;
constexpr const char* kGainKeys[] = {
    "WB3100_RGAIN", "WB3100_GGAIN", "WB3100_BGAIN", "WB5000_RGAIN", "WB5000_GGAIN",
    "WB5000_BGAIN", "WB9000_RGAIN", "WB9000_GGAIN", "WB9000_BGAIN", nullptr,
};

} // namespace

std::string X9WhiteBalanceFilePath(const std::string& compactMac)
{
    std::string server;
    {
        // A key that cannot be opened leaves with the wrapper's RegError.
        CRreg key(kServerKey, win::HKEY_CLASSES_ROOT);
        // The wrapper reads no value above 4096 bytes: the folder stays empty.
        if (key.GetString("", server) != win::ERROR_SUCCESS)
            server.clear();
    }
    std::string folder;
    if (!server.empty()) {
        const size_t cut = server.find_last_of("/\\");
        folder = (cut == std::string::npos ? server : server.substr(0, cut)) + "/";
    }
    return folder + "jcam_" + compactMac + ".ini";
}

bool IsX9WhiteBalanceTuned(const std::string& path)
{
    // A missing file reads as the neutral gains everywhere.
    const RIniFile file(path);
    bool tuned = false;
    for (const char* const* key = kGainKeys; *key != nullptr; ++key) {
        const int rec = file.GetInt("REC", *key, kNeutralGain);
        const int play = file.GetInt("PLAY", *key, kNeutralGain);
        if (rec != kNeutralGain || play != rec)
            tuned = true;
    }
    return tuned;
}
