#include "recfile/SplitPartListing.h"

#include "foundation/FileSearch.h"
#include "recfile/FileNameAna.h"

#include <algorithm>
#include <cctype>

namespace {

std::string Lower(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

std::string NameOf(const std::string& path)
{
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::vector<std::string> ListRecordings(const std::string& folder)
{
    std::vector<std::string> names;
    if (!folder.empty())
        EnumFiles(folder + "/*.tvr", names);
    return names;
}

} // namespace

SplitPartListing::SplitPartListing(const std::string& folder) : SplitPartListing(ListRecordings(folder)) {}

SplitPartListing::SplitPartListing(const std::vector<std::string>& names)
{
    for (const std::string& name : names)
        byLowerName_.emplace(Lower(name), name);
}

const std::string* SplitPartListing::Held(const std::string& partPath) const
{
    if (partPath.empty())
        return nullptr;
    const auto found = byLowerName_.find(Lower(NameOf(partPath)));
    return found == byLowerName_.end() ? nullptr : &found->second;
}

size_t SplitPartListing::RunLength(const FileNameAna& name) const
{
    const auto [at, added] = runs_.try_emplace(Lower(name.stem), 0);
    if (added) {
        size_t n = 0;
        while (n < byLowerName_.size() && Held(name.MakePartName(static_cast<int>(n))))
            ++n;
        at->second = n;
    }
    return at->second;
}

SplitPartListing::Place SplitPartListing::PlaceOf(const std::string& path, const FileNameAna& name) const
{
    // Only the part the name's own number gives can be path: every other
    // part name differs from it.
    const int index = name.partNumber >= 2 ? name.partNumber - 1 : 0;
    if (Lower(name.MakePartName(index)) != Lower(path))
        return {};
    const size_t run = RunLength(name);
    return static_cast<size_t>(index) < run ? Place{index, run} : Place{};
}

std::vector<std::string> SplitPartListing::PartsOf(const std::string& path) const
{
    const FileNameAna name(path);
    const Place place = PlaceOf(path, name);
    if (place.index < 0)
        return {path};
    std::vector<std::string> parts;
    parts.reserve(place.runLength);
    for (size_t i = 0; i < place.runLength; ++i)
        parts.push_back(name.folder + "/" + *Held(name.MakePartName(static_cast<int>(i))));
    return parts;
}

bool SplitPartListing::IsLaterPart(const std::string& path) const
{
    const FileNameAna name(path);
    const Place place = PlaceOf(path, name);
    if (place.index < 0 || place.runLength < 2)
        return false;
    return place.index > 0 || name.folder + "/" + *Held(name.MakePartName(0)) != path;
}
