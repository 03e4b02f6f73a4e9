#include "platform/win/FindFile.h"

#include <algorithm>
#include <cctype>
#include <system_error>

namespace win {

namespace {

unsigned char lower(char c)
{
    return static_cast<unsigned char>(std::tolower(static_cast<unsigned char>(c)));
}

// Wildcard match with a single back-tracking point, linear in practice.
bool matchWildcards(std::string_view name, std::string_view pattern)
{
    size_t n = 0;
    size_t p = 0;
    size_t starP = std::string_view::npos;
    size_t starN = 0;
    while (n < name.size()) {
        if (p < pattern.size() && (pattern[p] == '?' || (pattern[p] != '*' && lower(pattern[p]) == lower(name[n])))) {
            ++n;
            ++p;
        } else if (p < pattern.size() && pattern[p] == '*') {
            starP = p++;
            starN = n;
        } else if (starP != std::string_view::npos) {
            p = starP + 1;
            n = ++starN;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == '*')
        ++p;
    return p == pattern.size();
}

bool lessByName(const FoundFile& a, const FoundFile& b)
{
    const bool less = std::lexicographical_compare(a.name.begin(), a.name.end(), b.name.begin(), b.name.end(),
                                                   [](char x, char y) { return lower(x) < lower(y); });
    const bool greater = std::lexicographical_compare(b.name.begin(), b.name.end(), a.name.begin(), a.name.end(),
                                                      [](char x, char y) { return lower(x) < lower(y); });
    return less || (!greater && a.name < b.name);
}

} // namespace

bool MatchesPattern(std::string_view name, std::string_view pattern)
{
    if (matchWildcards(name, pattern))
        return true;
    if (pattern.size() >= 2 && pattern.substr(pattern.size() - 2) == ".*")
        return matchWildcards(name, pattern.substr(0, pattern.size() - 2));
    return false;
}

std::vector<FoundFile> FindFiles(const std::filesystem::path& folder, std::string_view pattern)
{
    std::vector<FoundFile> found;
    std::error_code ec;
    std::filesystem::directory_iterator it(folder.empty() ? std::filesystem::path(".") : folder, ec);
    if (ec)
        return found;
    for (const auto end = std::filesystem::directory_iterator(); it != end; it.increment(ec)) {
        if (ec)
            break;
        const std::string name = it->path().filename().string();
        if (!MatchesPattern(name, pattern))
            continue;
        FoundFile f;
        f.name = name;
        f.path = folder / name;
        std::error_code statError;
        f.isDirectory = it->is_directory(statError);
        f.isHidden = name.front() == '.';
        if (!f.isDirectory) {
            const auto size = it->file_size(statError);
            f.size = statError ? 0 : size;
        }
        found.push_back(std::move(f));
    }
    std::sort(found.begin(), found.end(), lessByName);
    return found;
}

std::vector<FoundFile> FindFiles(const std::filesystem::path& folderAndPattern)
{
    return FindFiles(folderAndPattern.parent_path(), folderAndPattern.filename().string());
}

} // namespace win
