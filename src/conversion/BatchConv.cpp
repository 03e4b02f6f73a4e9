#include "conversion/BatchConv.h"

#include "foundation/FileSearch.h"
#include "foundation/PathHelpers.h"
#include "platform/win/Format.h"
#include "platform/win/IniText.h"
#include "platform/win/RegularFile.h"
#include "platform/win/StagedFile.h"
#include "platform/win/StringTable.h"
#include "strings/StringIds.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <fcntl.h>
#include <filesystem>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>
#include <unordered_map>

namespace conversion {
namespace {

constexpr const char* kSection = "GENERAL";
constexpr const char* kPrefix = "BatchConv_";
// Job files hold seven short lines; anything far larger is not one.
constexpr off_t kMaxJobFileBytes = 1 << 20;
// Text values come back through a 4096-byte buffer.
constexpr size_t kMaxValueBytes = 4095;
constexpr int kMaxJobNumber = 9999;

std::string WithSeparator(const std::string& folder)
{
    return !folder.empty() && folder.back() != '/' ? folder + "/" : folder;
}

bool HoldsLineBreak(const std::string& text)
{
    return text.find_first_of(std::string("\r\n\0", 3)) != std::string::npos;
}

// A value is read back trimmed and without one pair of surrounding quotes;
// one that would lose either is written inside a pair of its own, so every
// path reads back as it was written.
std::string Stored(const std::string& value)
{
    if (value.empty())
        return value;
    const char first = value.front(), last = value.back();
    const bool blankEdge = first == ' ' || first == '\t' || last == ' ' || last == '\t';
    const bool quoted = value.size() >= 2 && first == last && (first == '"' || first == '\'');
    return blankEdge || quoted ? "\"" + value + "\"" : value;
}

std::optional<int32_t> WholeInt(const std::string& text)
{
    int32_t value = 0;
    const char* first = text.data() + (!text.empty() && text[0] == '+' ? 1 : 0);
    const char* last = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(first, last, value);
    if (ec != std::errc() || ptr != last || first == last)
        return std::nullopt;
    return value;
}

bool Exists(const std::string& path)
{
    std::error_code ec;
    return !path.empty() && std::filesystem::exists(path, ec);
}

std::string Damaged(const std::string& path, const std::string& why)
{
    return win::FormatString(win::LoadStringText(IDS_BATCH_JOB_DAMAGED).c_str(), path.c_str(), why.c_str());
}

} // namespace

std::tm CBatchConvList::LocalNow()
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return local;
}

bool CBatchConvData::Write(const std::string& path) const
{
    if (path.empty())
        return false;
    for (const std::string* text : {&SrcFileName, &DstFileName, &FcvFileName, &BaseName})
        if (HoldsLineBreak(*text))
            return false;
    // A file there that is marked read-only stays as it is, also for a
    // user whom the system would let replace it.
    struct stat st {};
    if (::stat(path.c_str(), &st) == 0
        && (!S_ISREG(st.st_mode) || (st.st_mode & 0222) == 0 || ::access(path.c_str(), W_OK) != 0))
        return false;
    win::IniText ini;
    ini.setValue(kSection, "SRC_FNAME", Stored(SrcFileName));
    ini.setValue(kSection, "DST_FNAME", Stored(DstFileName));
    ini.setValue(kSection, "SRC_FTYPE", std::to_string(SrcFileType));
    ini.setValue(kSection, "DST_FTYPE", std::to_string(DstFileType));
    ini.setValue(kSection, "FCV_FNAME", Stored(FcvFileName));
    ini.setValue(kSection, "BASE_NAME", Stored(BaseName));
    ini.setValue(kSection, "STATE", std::to_string(State));
    return win::WriteFileReplacing(path, ini.bytes()) && Exists(path);
}

bool CBatchConvData::Read(const std::string& path, std::string* error)
{
    const auto fail = [&](std::string why) {
        if (error)
            *error = std::move(why);
        return false;
    };
    const std::string unreadable =
        win::FormatString(win::LoadStringText(IDS_BATCH_JOB_UNREADABLE).c_str(), path.c_str());
    if (path.empty())
        return fail(unreadable);
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode))
        return fail(unreadable);
    if (st.st_size > kMaxJobFileBytes)
        return fail(Damaged(path, "larger than any job file"));
    std::string bytes;
    if (!win::ReadRegularFile(path, bytes, kMaxJobFileBytes))
        return fail(unreadable);
    const win::IniText ini(bytes);
    if (!ini.hasSection(kSection))
        return fail(Damaged(path, "no section [GENERAL]"));
    CBatchConvData read;
    const auto text = [&](const char* key, std::string& out) {
        const auto value = ini.value(kSection, key);
        if (!value)
            return false;
        out = value->substr(0, kMaxValueBytes);
        return true;
    };
    const auto number = [&](const char* key, int32_t& out) {
        const auto value = ini.value(kSection, key);
        const auto parsed = value ? WholeInt(*value) : std::nullopt;
        if (parsed)
            out = *parsed;
        return parsed.has_value();
    };
    // Every writer writes all seven keys; a file without one of them was cut
    // short or is not a job, and guessing its job would run the wrong one.
    struct TextKey {
        const char* key;
        std::string* field;
    } texts[] = {{"SRC_FNAME", &read.SrcFileName}, {"DST_FNAME", &read.DstFileName},
                 {"FCV_FNAME", &read.FcvFileName}, {"BASE_NAME", &read.BaseName}};
    for (const TextKey& t : texts)
        if (!text(t.key, *t.field))
            return fail(Damaged(path, std::string("no key ") + t.key));
    struct NumberKey {
        const char* key;
        int32_t* field;
    } numbers[] = {{"SRC_FTYPE", &read.SrcFileType}, {"DST_FTYPE", &read.DstFileType}, {"STATE", &read.State}};
    for (const NumberKey& n : numbers)
        if (!number(n.key, *n.field))
            return fail(Damaged(path, std::string("no whole number in ") + n.key));
    // States the runner uses stay; any other value is a job not yet done.
    if (read.State != 1 && read.State != 2 && read.State != -1)
        read.State = 0;
    read.IniPath = path;
    *this = read;
    return true;
}

bool CBatchConvList::WriteAll(const std::string& folder)
{
    if (folder.empty() || !IsExistingFolder(folder))
        return false;
    for (const CBatchConvData& job : *this)
        job.Write(job.IniPath);
    return true;
}

bool CBatchConvList::ReadAll(const std::string& folder, std::vector<std::string>* problems)
{
    if (folder.empty() || !IsExistingFolder(folder))
        return false;
    const std::string base = WithSeparator(folder);
    std::vector<std::string> names;
    EnumFiles(base + kPrefix + "*.ini", names);
    // The jobs already listed by their files, so a folder of many jobs reads
    // in one pass instead of a search of the list per file.
    IniPathIndex listed = IndexByIniPath();
    for (const std::string& name : names) {
        CBatchConvData job;
        std::string error;
        if (!job.Read(base + name, &error)) {
            if (problems)
                problems->push_back(error);
            continue;
        }
        if (!Exists(job.SrcFileName) || !Exists(job.FcvFileName) || job.State == kBatchStateDone)
            continue;
        if (const auto at = listed.find(job.IniPath); at != listed.end()) {
            (*this)[at->second] = job;
        } else {
            listed.emplace(job.IniPath, size());
            push_back(job);
        }
    }
    return true;
}

CBatchConvList::IniPathIndex CBatchConvList::IndexByIniPath() const
{
    IniPathIndex index;
    // emplace keeps the first job of a path.
    for (size_t i = 0; i < size(); ++i)
        index.emplace((*this)[i].IniPath, i);
    return index;
}

int CBatchConvList::FindByIniPath(const CBatchConvData& job) const
{
    const IniPathIndex index = IndexByIniPath();
    const auto at = index.find(job.IniPath);
    return at != index.end() ? static_cast<int>(at->second) : -1;
}

std::string CBatchConvList::JobPrefix(const std::string& folder, const std::tm& now)
{
    const std::string stamp = win::FormatString("%04d%02d%02d%02d%02d%02d", now.tm_year + 1900, now.tm_mon + 1,
                                                now.tm_mday, now.tm_hour, now.tm_min, now.tm_sec);
    return WithSeparator(folder) + kPrefix + stamp + "_";
}

int CBatchConvList::GetMaxJobNumber(const std::string& folder, const std::tm& now, std::string& prefix)
{
    prefix = JobPrefix(folder, now);
    std::vector<std::string> names;
    EnumFiles(prefix + "*.ini", names);
    int highest = 0;
    for (const std::string& name : names) {
        const size_t under = name.rfind('_');
        const size_t dot = name.rfind('.');
        if (under == std::string::npos || dot == std::string::npos || dot < under)
            continue;
        // Leading digits, as the runner reads them; a number beyond four
        // digits is not one of ours.
        int number = 0;
        const char* first = name.data() + under + 1;
        const auto [ptr, ec] = std::from_chars(first, name.data() + dot, number);
        if (ec == std::errc() && number <= kMaxJobNumber)
            highest = std::max(highest, number);
    }
    return highest;
}

int CBatchConvList::GetMaxJobNumber(const std::string& folder, std::string& prefix)
{
    return GetMaxJobNumber(folder, LocalNow(), prefix);
}

bool CBatchConvList::ReserveJobPath(const std::string& folder, const std::tm& now, std::string& path)
{
    if (folder.empty() || !IsExistingFolder(folder))
        return false;
    std::string prefix;
    return ReserveJobPathFrom(folder, now, GetMaxJobNumber(folder, now, prefix) + 1, path);
}

bool CBatchConvList::ReserveJobPathFrom(const std::string& folder, const std::tm& now, int first, std::string& path)
{
    if (folder.empty() || !IsExistingFolder(folder))
        return false;
    const std::string prefix = JobPrefix(folder, now);
    for (int number = std::max(first, 1); number <= kMaxJobNumber; ++number) {
        const std::string candidate = prefix + win::FormatString("%04d.ini", number);
        const int fd = ::open(candidate.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        if (fd >= 0) {
            ::close(fd);
            path = candidate;
            return true;
        }
        if (errno != EEXIST)
            return false;
    }
    return false;
}

bool CBatchConvList::ReserveJobPath(const std::string& folder, std::string& path)
{
    return ReserveJobPath(folder, LocalNow(), path);
}

} // namespace conversion
