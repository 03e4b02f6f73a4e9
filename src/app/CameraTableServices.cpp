#include "app/CameraTableServices.h"

#include "camparam/VeltranoKttblParam.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <map>

const char* const kCameraTableNames[4] = {"VELTRANO.tbl", "VELTRANO.tbl.lnk", "VELTRANOkt.tbl", "VELTRANOkt.tbl.lnk"};

namespace {

bool EndsWith(const std::string& text, const std::string& end)
{
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

std::string Lower(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

} // namespace

std::string FindCameraTablePath(bool debugSetting, const std::string& programFolder)
{
    if (!debugSetting)
        return {};
    namespace fs = std::filesystem;
    for (const char* name : kCameraTableNames) {
        const fs::path path = fs::path(programFolder) / name;
        std::error_code error;
        if (!fs::exists(fs::symlink_status(path, error)))
            continue;
        if (!EndsWith(name, ".lnk"))
            return path.string();
        // The shortcut's target, when it still exists.
        const fs::path target = fs::weakly_canonical(path, error);
        if (!error && fs::is_regular_file(target, error))
            return target.string();
    }
    return {};
}

CameraTemplateChoice CameraTemplateForType(const std::string& code)
{
    const std::string lower = Lower(code);
    const std::string two = code.substr(0, 2);
    if (two == "kt" || two == "wk")
        return {18, CameraGroup::Kt};
    if (lower.rfind("bz", 0) == 0) {
        if (code.find("bz8") != std::string::npos)
            return {11, CameraGroup::Bz};
        if (lower.rfind("bz5 ", 0) == 0 || lower.rfind("bz5f", 0) == 0)
            return {10, CameraGroup::Bz};
        if (code.find("bz2") != std::string::npos)
            return {12, CameraGroup::Bz};
        return {9, CameraGroup::Bz};
    }
    if (lower.rfind("pz", 0) == 0)
        return {13, CameraGroup::Pz};
    if (lower.rfind("l1m", 0) == 0)
        return {15, CameraGroup::L};
    if (lower.rfind("l1v", 0) == 0)
        return {16, CameraGroup::L};
    if (lower.rfind("l5", 0) == 0)
        return {17, CameraGroup::L};
    if (code.find("jcam") != std::string::npos)
        return {8, CameraGroup::JCam};
    return {};
}

std::string CameraTableKey(const std::string& typeCode, const std::string& cid)
{
    std::string key = typeCode;
    if (key.size() < 4)
        key.append(4 - key.size(), ' ');
    if (cid.size() < 4)
        key.append(4 - cid.size(), '0');
    return key + cid;
}

int AutoConnectCameras(const std::vector<AutoConnectEntry>& list, CameraConnectPort& port)
{
    if (list.empty())
        return 0;
    port.CloseAllDocuments();
    std::map<CameraGroup, int> counters;
    int opened = 0;
    for (const AutoConnectEntry& item : list) {
        if (item.nickname.empty() || item.cid.empty() || item.devType.empty())
            continue;
        const int portNo = item.portNo.empty() ? -1 : std::atoi(item.portNo.c_str());
        CVeltranoKttblParam entry(item.nickname, item.devType, item.ipAddress, item.cid, 1, 0, portNo, {}, {});
        entry.SetKind(1);
        entry.SetModeFromText(item.camType);
        const CameraTemplateChoice choice = CameraTemplateForType(item.devType);
        if (choice.templateIndex < 0)
            continue;
        void* document = port.OpenCameraDocument(choice.templateIndex, entry, choice.group == CameraGroup::Pz);
        if (!document)
            continue;
        port.RegisterDocument(document, ++counters[choice.group]);
        ++opened;
    }
    port.ConnectAll();
    return opened;
}
