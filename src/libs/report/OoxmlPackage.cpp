#include "libs/report/OoxmlPackage.h"

#include "platform/win/StagedFile.h"

#include <zip.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace report {

namespace {

std::string Quoted(const std::string& path) { return "\"" + path + "\""; }

bool IsSafePartName(const std::string& name)
{
    if (name.empty() || name.front() == '/' || name.find('\\') != std::string::npos ||
        name.find(':') != std::string::npos)
        return false;
    std::stringstream segments(name);
    for (std::string segment; std::getline(segments, segment, '/');) {
        if (segment == "..")
            return false;
    }
    return true;
}

std::string ZipErrorText(int code)
{
    zip_error_t error;
    zip_error_init_with_code(&error, code);
    std::string text = zip_error_strerror(&error);
    zip_error_fini(&error);
    return text;
}

struct ZipCloser {
    void operator()(zip_t* archive) const { zip_discard(archive); }
};

} // namespace

OoxmlParts OoxmlParts::Read(const std::string& path, const PackageLimits& limits)
{
    int code = 0;
    std::unique_ptr<zip_t, ZipCloser> archive(zip_open(path.c_str(), ZIP_RDONLY, &code));
    if (!archive)
        throw ReportError("cannot read the package " + Quoted(path) + ": " + ZipErrorText(code));
    const zip_int64_t count = zip_get_num_entries(archive.get(), 0);
    if (count < 0 || static_cast<uint64_t>(count) > limits.maxEntries)
        throw ReportError("the package " + Quoted(path) + " holds too many parts");
    OoxmlParts parts;
    parts.source_ = path;
    uint64_t total = 0;
    for (zip_int64_t i = 0; i < count; ++i) {
        zip_stat_t stat;
        if (zip_stat_index(archive.get(), static_cast<zip_uint64_t>(i), 0, &stat) != 0 || stat.name == nullptr)
            throw ReportError("cannot read the package " + Quoted(path));
        const std::string name = stat.name;
        if (!IsSafePartName(name))
            throw ReportError("the package " + Quoted(path) + " names a part outside it: " + name);
        if (name.back() == '/')
            continue;
        if ((stat.valid & ZIP_STAT_SIZE) == 0 || stat.size > limits.maxEntryBytes ||
            (total += stat.size) > limits.maxTotalBytes)
            throw ReportError("the package " + Quoted(path) + " is too large (part " + name + ")");
        zip_file_t* file = zip_fopen_index(archive.get(), static_cast<zip_uint64_t>(i), 0);
        if (file == nullptr)
            throw ReportError("cannot read the part " + name + " of " + Quoted(path));
        std::string bytes(static_cast<size_t>(stat.size), '\0');
        zip_uint64_t done = 0;
        while (done < stat.size) {
            const zip_int64_t n = zip_fread(file, bytes.data() + done, stat.size - done);
            if (n <= 0)
                break;
            done += static_cast<zip_uint64_t>(n);
        }
        zip_fclose(file);
        if (done != stat.size)
            throw ReportError("cannot read the part " + name + " of " + Quoted(path));
        parts.raw_[name] = std::move(bytes);
    }
    return parts;
}

pugi::xml_document& OoxmlParts::Xml(const std::string& name)
{
    if (auto it = xml_.find(name); it != xml_.end())
        return *it->second;
    auto raw = raw_.find(name);
    if (raw == raw_.end())
        throw ReportError("the package " + Quoted(source_) + " lacks the part " + name);
    auto doc = std::make_unique<pugi::xml_document>();
    if (!doc->load_buffer(raw->second.data(), raw->second.size(), pugi::parse_default | pugi::parse_ws_pcdata_single))
        throw ReportError("the part " + name + " of " + Quoted(source_) + " is not well-formed XML");
    raw_.erase(raw);
    return *(xml_[name] = std::move(doc));
}

pugi::xml_document& OoxmlParts::NewXml(const std::string& name)
{
    raw_.erase(name);
    auto doc = std::make_unique<pugi::xml_document>();
    auto decl = doc->append_child(pugi::node_declaration);
    decl.append_attribute("version") = "1.0";
    decl.append_attribute("encoding") = "UTF-8";
    decl.append_attribute("standalone") = "yes";
    return *(xml_[name] = std::move(doc));
}

void OoxmlParts::SetBytes(const std::string& name, std::string bytes)
{
    xml_.erase(name);
    raw_[name] = std::move(bytes);
}

void OoxmlParts::Remove(const std::string& name)
{
    raw_.erase(name);
    xml_.erase(name);
}

std::vector<std::string> OoxmlParts::Names() const
{
    std::vector<std::string> names;
    for (const auto& [name, bytes] : raw_)
        names.push_back(name);
    for (const auto& [name, doc] : xml_)
        names.push_back(name);
    return names;
}

std::string OoxmlParts::Bytes(const std::string& name) const
{
    if (auto it = raw_.find(name); it != raw_.end())
        return it->second;
    auto it = xml_.find(name);
    if (it == xml_.end())
        return std::string();
    std::ostringstream out;
    it->second->save(out, "", pugi::format_raw, pugi::encoding_utf8);
    return out.str();
}

std::string RelsPartOf(const std::string& part)
{
    const size_t slash = part.rfind('/');
    const std::string dir = slash == std::string::npos ? std::string() : part.substr(0, slash + 1);
    const std::string file = slash == std::string::npos ? part : part.substr(slash + 1);
    return dir + "_rels/" + file + ".rels";
}

std::string ResolveTarget(const std::string& part, const std::string& target)
{
    if (!target.empty() && target.front() == '/')
        return target.substr(1);
    std::vector<std::string> segments;
    std::stringstream base(part);
    for (std::string s; std::getline(base, s, '/');)
        segments.push_back(s);
    if (!segments.empty())
        segments.pop_back(); // the part's own file name
    std::stringstream rel(target);
    for (std::string s; std::getline(rel, s, '/');) {
        if (s == "..") {
            if (!segments.empty())
                segments.pop_back();
        } else if (!s.empty() && s != ".") {
            segments.push_back(s);
        }
    }
    std::string joined;
    for (const std::string& s : segments)
        joined += (joined.empty() ? "" : "/") + s;
    return joined;
}

std::string RelativeTarget(const std::string& fromPart, const std::string& toPart)
{
    std::filesystem::path from = std::filesystem::path("/" + fromPart).parent_path();
    return std::filesystem::path("/" + toPart).lexically_relative(from).generic_string();
}

struct PackageWriter::State {
    explicit State(const std::string& path) : staged(path) {}
    win::StagedFile staged;
    std::filesystem::path spool;
    std::vector<std::pair<std::string, std::string>> media; // part name, spool file
};

PackageWriter::PackageWriter(const std::string& target)
{
    if (target.empty())
        throw ReportError("no output file is named");
    state_ = std::make_unique<State>(target);
    if (!state_->staged.IsOpen())
        throw ReportError("cannot write " + Quoted(target) + ": " + std::strerror(errno));
    std::string pattern = (std::filesystem::temp_directory_path() / "pagesmith-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr)
        throw ReportError("cannot write " + Quoted(target) + ": no private temporary folder (" +
                          std::strerror(errno) + ")");
    state_->spool = pattern;
}

PackageWriter::~PackageWriter()
{
    if (state_ && !state_->spool.empty()) {
        std::error_code ignored;
        std::filesystem::remove_all(state_->spool, ignored);
    }
}

const std::string& PackageWriter::Target() const { return state_->staged.Target(); }


void PackageWriter::AddMedia(const std::string& name, const char* data, size_t size)
{
    const std::string file = (state_->spool / std::to_string(state_->media.size())).string();
    std::ofstream out(file, std::ios::binary);
    out.write(data, static_cast<std::streamsize>(size));
    out.close();
    if (!out)
        throw ReportError("cannot write " + Quoted(Target()) + ": the temporary folder is full or unwritable");
    state_->media.emplace_back(name, file);
}

namespace {

// A libzip archive written straight into the staged file: libzip writes
// sequentially and seeks back only to patch headers, so the package is
// written once, beside its target, and renamed by the caller.
struct StagedSink {
    win::StagedFile& file;
    zip_uint64_t position = 0;
    zip_uint64_t size = 0;
    zip_error_t error{};

    static zip_int64_t Callback(void* user, void* data, zip_uint64_t length, zip_source_cmd_t command)
    {
        auto* sink = static_cast<StagedSink*>(user);
        switch (command) {
        case ZIP_SOURCE_SUPPORTS: return ZIP_SOURCE_SUPPORTS_WRITABLE;
        case ZIP_SOURCE_STAT: {
            // A new, empty archive.
            auto* stat = ZIP_SOURCE_GET_ARGS(zip_stat_t, data, length, &sink->error);
            if (stat == nullptr)
                return -1;
            zip_stat_init(stat);
            stat->size = 0;
            stat->valid |= ZIP_STAT_SIZE;
            return sizeof(zip_stat_t);
        }
        case ZIP_SOURCE_OPEN:
        case ZIP_SOURCE_CLOSE:
        case ZIP_SOURCE_FREE:
        case ZIP_SOURCE_BEGIN_WRITE:
        case ZIP_SOURCE_COMMIT_WRITE:
        case ZIP_SOURCE_ROLLBACK_WRITE:
        case ZIP_SOURCE_REMOVE: return 0;
        case ZIP_SOURCE_READ: return 0;
        case ZIP_SOURCE_SEEK:
        case ZIP_SOURCE_TELL: return 0;
        case ZIP_SOURCE_WRITE: {
            const win::StagedFile::Piece piece{data, static_cast<size_t>(length)};
            if (!sink->file.WriteAt(static_cast<int64_t>(sink->position), &piece, 1)) {
                zip_error_set(&sink->error, ZIP_ER_WRITE, errno);
                return -1;
            }
            sink->position += length;
            sink->size = std::max(sink->size, sink->position);
            return static_cast<zip_int64_t>(length);
        }
        case ZIP_SOURCE_SEEK_WRITE: {
            const zip_int64_t at = zip_source_seek_compute_offset(sink->position, sink->size, data, length, &sink->error);
            if (at < 0)
                return -1;
            sink->position = static_cast<zip_uint64_t>(at);
            return 0;
        }
        case ZIP_SOURCE_TELL_WRITE: return static_cast<zip_int64_t>(sink->position);
        case ZIP_SOURCE_ERROR: return zip_error_to_data(&sink->error, data, length);
        default: zip_error_set(&sink->error, ZIP_ER_OPNOTSUPP, 0); return -1;
        }
    }
};

} // namespace

void PackageWriter::Commit(const OoxmlParts& parts)
{
    const std::string failed = "cannot write " + Quoted(Target());
    StagedSink sink{state_->staged};
    zip_error_init(&sink.error);
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* target = zip_source_function_create(&StagedSink::Callback, &sink, &error);
    std::unique_ptr<zip_t, ZipCloser> archive(target == nullptr ? nullptr
                                                                : zip_open_from_source(target, ZIP_TRUNCATE, &error));
    if (!archive) {
        if (target != nullptr)
            zip_source_free(target);
        const std::string text = zip_error_strerror(&error);
        zip_error_fini(&error);
        throw ReportError(failed + ": " + text);
    }
    zip_error_fini(&error);
    // The content types lead the package, as readers expect.
    std::vector<std::string> names = parts.Names();
    std::stable_partition(names.begin(), names.end(), [](const std::string& n) { return n == "[Content_Types].xml"; });
    std::vector<std::string> held; // the bytes stay alive until the archive is closed
    held.reserve(names.size());
    const auto add = [&](const std::string& name, zip_source_t* source, bool store) {
        if (source == nullptr)
            throw ReportError(failed + ": " + zip_strerror(archive.get()));
        const zip_int64_t index = zip_file_add(archive.get(), name.c_str(), source, ZIP_FL_ENC_UTF_8);
        if (index < 0) {
            zip_source_free(source);
            throw ReportError(failed + ": " + zip_strerror(archive.get()));
        }
        if (store)
            zip_set_file_compression(archive.get(), static_cast<zip_uint64_t>(index), ZIP_CM_STORE, 0);
    };
    for (const std::string& name : names) {
        held.push_back(parts.Bytes(name));
        add(name, zip_source_buffer(archive.get(), held.back().data(), held.back().size(), 0), false);
    }
    for (const auto& [name, file] : state_->media)
        add(name, zip_source_file(archive.get(), file.c_str(), 0, -1), true);
    if (zip_close(archive.get()) != 0)
        throw ReportError(failed + ": " + zip_strerror(archive.get()));
    archive.release();
    if (!state_->staged.Truncate(static_cast<int64_t>(sink.size)) || !state_->staged.Commit())
        throw ReportError(failed + ": " + std::strerror(errno));
}

} // namespace report
