#pragma once

// Version information of a file: string tables ("FileVersion",
// "FileDescription", ...) per language and code page, and the file's own
// translation. Our modules (everything in the program folder) carry the
// version the build gives them; an outside component's stand-in registers
// the block its component would report.

#include <cstdint>
#include <map>
#include <memory>
#include <string>

struct VersionBlock {
    // The first translation: language in the low 16 bits, code page in the high 16 bits.
    uint32_t translation = 0;
    // String tables by their "llllcccc" key (four lower-case hex digits of
    // the language, then of the code page), each mapping a name to its value.
    std::map<std::string, std::map<std::string, std::string>> tables;
};

// The version text of our own build, four numbers ("0.1.0.0").
std::string OwnVersionText();

// Makes `file` report `block` from now on (for stand-ins of outside components).
void RegisterFileVersionInfo(const std::string& file, VersionBlock block);
void UnregisterFileVersionInfo(const std::string& file);

// The file's version block and its translation, or null when the file has none.
std::unique_ptr<VersionBlock> LoadFileVersionInfo(const std::string& file, uint32_t* translation);
// The named string for the translation, else for the first language and code
// page of the fallback lists that has it; on failure the destination becomes
// empty and the result is false.
bool QueryFileVersionString(std::string& destination, const VersionBlock& block, uint32_t translation,
                            const std::string& name);
