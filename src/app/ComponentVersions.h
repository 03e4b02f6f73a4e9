#pragma once

// What the environment report and the version gates learn of the outside
// components: where the converter server is registered, the four version
// numbers of a file, and the GigE Vision filter driver. The installed
// implementation asks the registry stand-in and the version information our
// stand-ins register; tests give their own answers.

#include <array>
#include <cstdint>
#include <string>

class ComponentVersions {
public:
    virtual ~ComponentVersions() = default;

    // The converter COM server's library path; empty when not registered.
    virtual std::string ConverterServerPath() const = 0;
    // A file's version as four numbers; false when the file reports none.
    virtual bool FileVersion(const std::string& path, std::array<uint16_t, 4>& version) const = 0;
    // "FileVersion\tFileDescription" of the GigE Vision filter driver; empty
    // when it is not installed (never on this system).
    virtual std::string GigEFilterDriverVersion() const = 0;
};

// The components as installed: the registry's class key and the version
// blocks the stand-ins registered.
class InstalledComponentVersions : public ComponentVersions {
public:
    std::string ConverterServerPath() const override;
    bool FileVersion(const std::string& path, std::array<uint16_t, 4>& version) const override;
    std::string GigEFilterDriverVersion() const override { return {}; }
};

// The library ZADavi beside the converter server's library; the bare file
// name when the server path is empty.
std::string GetConverterLibPath(const std::string& serverPath);
