#pragma once

// The parts of an OOXML package (a zip of XML and media parts): read from an
// untrusted file into memory, edited as XML, and written to a new package
// that appears under its name only when it is complete.

#include <pugixml.hpp>

#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace report {

// A failure to read or write a report file; the text names the file.
class ReportError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Limits on a package read from outside.
struct PackageLimits {
    uint64_t maxEntries = 4096;
    uint64_t maxEntryBytes = 64ull << 20;
    uint64_t maxTotalBytes = 256ull << 20;
};

class OoxmlParts {
public:
    // Reads every part of the zip at `path` into memory; nothing is
    // extracted to disk. Throws ReportError for an unreadable zip, a name
    // that is absolute or holds "..", or a package past the limits.
    static OoxmlParts Read(const std::string& path, const PackageLimits& limits = {});

    bool Has(const std::string& name) const { return raw_.count(name) != 0 || xml_.count(name) != 0; }
    // The part parsed as XML (parsed once, then edited in place); throws
    // ReportError when it is missing or not well-formed.
    pugi::xml_document& Xml(const std::string& name);
    pugi::xml_document& NewXml(const std::string& name);
    void SetBytes(const std::string& name, std::string bytes);
    void Remove(const std::string& name);
    std::vector<std::string> Names() const;
    // The part's bytes (XML serialised).
    std::string Bytes(const std::string& name) const;

private:
    std::string source_;
    std::map<std::string, std::string> raw_;
    std::map<std::string, std::unique_ptr<pugi::xml_document>> xml_;
};

// Relationship helpers: "dir/_rels/file.rels" of "dir/file", and a target
// resolved against the folder of the part that names it.
std::string RelsPartOf(const std::string& part);
std::string ResolveTarget(const std::string& part, const std::string& target);
std::string RelativeTarget(const std::string& fromPart, const std::string& toPart);

// Writes a package: parts held in memory are added as they are, large media
// parts are kept in a private spool folder until Commit, which writes the
// zip once, into a temporary file beside the target, and renames it. The
// target's folder is checked at construction (the temporary file is created
// then); a writer destroyed without Commit leaves nothing behind.
class PackageWriter {
public:
    // Throws ReportError naming the target when it cannot be written.
    explicit PackageWriter(const std::string& target);
    ~PackageWriter();
    PackageWriter(const PackageWriter&) = delete;
    PackageWriter& operator=(const PackageWriter&) = delete;

    const std::string& Target() const;
    // Spools a media part (stored without compression: it is compressed
    // already); throws ReportError when the spool cannot be written.
    void AddMedia(const std::string& name, const char* data, size_t size);
    // Writes `parts` (first) and the spooled media, then renames the
    // package over the target. Throws ReportError naming the target.
    void Commit(const OoxmlParts& parts);

private:
    struct State;
    std::unique_ptr<State> state_;
};

} // namespace report
