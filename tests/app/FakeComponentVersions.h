#pragma once

// Outside components with the versions a test gives them.

#include "app/ComponentVersions.h"

#include <map>

class FakeComponentVersions : public ComponentVersions {
public:
    std::string serverPath = "/opt/converter/KT_TVRS_FC.dll";
    std::map<std::string, std::array<uint16_t, 4>> files;
    std::string gigE;

    // The converter server and ZADavi beside it at the given versions.
    static FakeComponentVersions Installed(std::array<uint16_t, 4> server, std::array<uint16_t, 4> zadavi)
    {
        FakeComponentVersions v;
        v.files[v.serverPath] = server;
        v.files[GetConverterLibPath(v.serverPath)] = zadavi;
        return v;
    }

    std::string ConverterServerPath() const override { return serverPath; }
    bool FileVersion(const std::string& path, std::array<uint16_t, 4>& version) const override
    {
        const auto it = files.find(path);
        if (it == files.end())
            return false;
        version = it->second;
        return true;
    }
    std::string GigEFilterDriverVersion() const override { return gigE; }
};
