#include "controls/FileDialogRules.h"

#include "foundation/FileKinds.h"
#include "foundation/PathHelpers.h"

#include <algorithm>

std::vector<FileFilter> SplitFileFilter(const std::string& text)
{
    const char separator = text.find('\0') != std::string::npos ? '\0' : '|';
    std::vector<std::string> parts;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find(separator, start);
        if (end == std::string::npos)
            end = text.size();
        parts.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    std::vector<FileFilter> filters;
    for (size_t i = 0; i + 1 < parts.size(); i += 2) {
        if (parts[i].empty())
            break; // the double separator that ends the list
        filters.push_back({parts[i], parts[i + 1]});
    }
    return filters;
}

std::vector<std::string> QtNameFilters(const std::vector<FileFilter>& filters)
{
    std::vector<std::string> out;
    for (const FileFilter& f : filters) {
        std::string patterns;
        size_t start = 0;
        while (start <= f.pattern.size()) {
            size_t end = f.pattern.find(';', start);
            if (end == std::string::npos)
                end = f.pattern.size();
            const std::string one = f.pattern.substr(start, end - start);
            if (!one.empty())
                patterns += (patterns.empty() ? "" : " ") + one;
            start = end + 1;
        }
        // The patterns shown in the name's own parentheses give way to the
        // ones Qt reads.
        std::string name = f.name;
        const size_t open = name.rfind('(');
        if (open != std::string::npos && name.back() == ')')
            name.erase(open);
        else if (!name.empty())
            name += ' ';
        out.push_back(name + "(" + patterns + ")");
    }
    return out;
}

std::string ExtensionOfFilter(const std::vector<FileFilter>& filters, int index)
{
    if (index < 1 || static_cast<size_t>(index) > filters.size())
        return {};
    const std::string& pattern = filters[static_cast<size_t>(index - 1)].pattern;
    const size_t dot = pattern.rfind('.');
    return dot == std::string::npos ? std::string() : pattern.substr(dot);
}

TypedName ResolveTypedName(const std::string& path, const std::vector<FileFilter>& filters, int index,
                           bool (*exists)(const std::string&))
{
    TypedName result;
    const std::string own = FindPathExtension(path);
    if (!own.empty()) {
        result.path = path;
        result.extension = own;
        return result;
    }
    const std::string extension = ExtensionOfFilter(filters, index);
    if (extension.size() < 2 || extension[1] == '*') {
        result.action = TypedName::Action::NoExtension;
        return result;
    }
    result.path = path + extension;
    result.extension = extension;
    if (exists && exists(result.path))
        result.action = TypedName::Action::AskOverwrite;
    return result;
}

FileListMode FileListModeFor(int viewMode)
{
    switch (viewMode) {
    case 0:
    case 1:
    case 3:
    case 4:
    case 5:
        return FileListMode::List;
    case 2:
        return FileListMode::Detail;
    default:
        return FileListMode::Unchanged;
    }
}

std::string OpenableKindsPattern()
{
    std::string pattern;
    for (int kind : {kFileKindRecordedData, kFileKindAvi, kFileKindWmv, kFileKindBmp, kFileKindJpeg, kFileKindTiff})
        pattern += "*" + GetFileKindExt(kind) + ";";
    return pattern;
}
