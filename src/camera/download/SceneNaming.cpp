#include "camera/download/SceneNaming.h"

#include "camera/download/ScenePaths.h"
#include "camera/download/SceneParam.h"
#include "foundation/FileSearch.h"
#include "foundation/PathHelpers.h"
#include "foundation/StringSplit.h"
#include "platform/win/Format.h"
#include "platform/win/StringTable.h"
#include "strings/StringIds.h"

#include <algorithm>
#include <climits>
#include <cstdlib>

namespace {

constexpr unsigned kIdsDuplicate = 4303;

bool IsAsciiDigit(char c)
{
    return c >= '0' && c <= '9';
}

// A byte that must not reach a path component: the separators, the
// wildcards of the folder scans and control characters.
bool IsRefusedByte(unsigned char c)
{
    return c == '/' || c == '\\' || c == '*' || c == '?' || c < 0x20 || c == 0x7f;
}

std::string ToLower(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(c >= 'A' && c <= 'Z' ? c + 32 : c); });
    return text;
}

std::string WithoutStars(std::string text)
{
    text.erase(std::remove(text.begin(), text.end(), '*'), text.end());
    return text;
}

// Leading decimal digits, clipped to the largest signed 32-bit value; false
// when the text does not begin with a digit.
bool ReadClippedNumber(const std::string& text, int32_t& number)
{
    if (text.empty() || !IsAsciiDigit(text[0]))
        return false;
    int64_t value = 0;
    for (char c : text) {
        if (!IsAsciiDigit(c))
            break;
        value = std::min<int64_t>(value * 10 + (c - '0'), INT32_MAX);
    }
    number = static_cast<int32_t>(value);
    return true;
}

// The text after the first occurrence of the lower-cased number stem in the
// lower-cased name; false when the stem does not occur.
bool TextAfterStem(const std::string& name, const std::string& numberStem, std::string& rest)
{
    const std::string lower = ToLower(name);
    const std::string stem = ToLower(numberStem);
    const size_t at = lower.find(stem);
    if (at == std::string::npos)
        return false;
    rest = lower.substr(at + stem.size());
    return true;
}

size_t TrailingDigitsStart(const std::string& text)
{
    size_t i = text.size();
    while (i > 0 && IsAsciiDigit(text[i - 1]))
        --i;
    return i;
}

} // namespace

std::string SanitizeNamePart(const std::string& text)
{
    std::string clean;
    for (char c : text) {
        if (!IsRefusedByte(static_cast<unsigned char>(c)))
            clean += c;
    }
    clean = TrimText(clean);
    if (clean.find_first_not_of('.') == std::string::npos)
        clean.clear();
    return clean;
}

bool IsUsableOutputName(const std::string& name)
{
    const size_t dot = name.rfind('.');
    const std::string stem = dot == std::string::npos ? name : name.substr(0, dot);
    if (TrimText(stem).empty() || name == "." || name == "..")
        return false;
    return std::none_of(name.begin(), name.end(), [](char c) { return IsRefusedByte(static_cast<unsigned char>(c)); });
}

std::string MakeDefaultSceneName(const SceneParam& scene, const std::string& prefix)
{
    const std::string cleanPrefix = SanitizeNamePart(prefix);
    const std::string camera = SanitizeNamePart(scene.m_strCamName);
    const std::string head = cleanPrefix.empty() ? camera : cleanPrefix + "_" + camera;
    const std::string c = scene.m_iCamNo > 0 ? win::FormatString("-C%02d", scene.m_iCamNo) : std::string();
    const std::string m = scene.m_iSegCount > 1 ? win::FormatString("-M%03d", scene.m_iSegNo) : std::string();
    return head + c + m;
}

std::string NormalizeOutputName(const std::string& text)
{
    std::string name = text;
    const size_t dot = name.rfind('.');
    if (dot != std::string::npos)
        name.erase(dot);
    if (name.size() >= 2 && name.compare(name.size() - 2, 2, "-A") == 0)
        name.erase(name.size() - 2);
    const size_t n = name.rfind("-N");
    if (n != std::string::npos && n >= 1 && std::strtol(name.c_str() + n + 2, nullptr, 10) != 0)
        name.erase(n);
    return name;
}

std::string NormalizeConvOutputName(const std::string& text)
{
    std::string name = text;
    const size_t dot = name.rfind('.');
    if (name.size() > 3 && dot != std::string::npos && dot == name.size() - 4)
        name.erase(dot);
    if (name.size() >= 2 && name.compare(name.size() - 2, 2, "-A") == 0)
        name.erase(name.size() - 2);
    const size_t n = name.rfind("-N");
    if (n != std::string::npos && n >= 1 &&
        name.find_first_not_of("0123456789", n + 2) == std::string::npos)
        name.erase(n);
    return name;
}

std::string RemoveAMark(const std::string& text)
{
    const size_t dot = text.rfind('.');
    const size_t end = dot == std::string::npos ? text.size() : dot;
    if (end >= 2 && text.compare(end - 2, 2, "-A") == 0)
        return text.substr(0, end - 2) + text.substr(end);
    return text;
}

std::string MakeDuplicateName(const std::string& name)
{
    const size_t underscore = name.find('_');
    const std::string prefix = underscore == std::string::npos ? std::string() : name.substr(0, underscore);
    const std::string rest = underscore == std::string::npos ? name : name.substr(underscore + 1);
    const std::string label = win::LoadStringText(kIdsDuplicate);
    const std::string opening = "(" + label;
    std::string marked;
    const size_t close = rest.find(')');
    if (rest.compare(0, opening.size(), opening) == 0 && close != std::string::npos) {
        long n = std::strtol(rest.c_str() + opening.size(), nullptr, 10);
        n = n == 0 ? 2 : n + 1;
        marked = win::FormatString("(%s%ld)%s", label.c_str(), n, rest.c_str() + close + 1);
    } else {
        marked = win::FormatString("(%s)%s", label.c_str(), rest.c_str());
    }
    return prefix.empty() ? marked : prefix + "_" + marked;
}

std::string IncrementTrailingNumber(const std::string& text)
{
    const size_t digits = TrailingDigitsStart(text);
    const long value = std::strtol(text.c_str() + digits, nullptr, 10);
    return win::FormatString("%s%03ld", text.substr(0, digits).c_str(), value + 1);
}

std::string GetOutputNameWithoutExt(const SceneParam& scene)
{
    const std::string& name = scene.GetOutputName();
    const size_t dot = name.rfind('.');
    return dot == std::string::npos ? std::string() : name.substr(0, dot);
}

void CollectUsedFileNumbers(const std::string& pattern, const std::string& target, const std::string& numberStem,
                            UsedNumberSet& numbers)
{
    const std::string exact = RemoveAMark(WithoutStars(target));
    std::vector<std::string> files;
    EnumFiles(pattern, files);
    for (const std::string& file : files) {
        if (RemoveAMark(file).find(exact) != std::string::npos) {
            numbers.insert(0);
            continue;
        }
        std::string rest;
        int32_t number = 0;
        if (TextAfterStem(file, numberStem, rest) && rest.find('.') != std::string::npos &&
            ReadClippedNumber(rest, number))
            numbers.insert(number);
    }
}

void CollectUsedFolderNumbers(const std::string& pattern, const std::string& target,
                              const std::string& numberStem, UsedNumberSet& numbers)
{
    std::vector<std::string> folders;
    EnumSubFolders(pattern, folders);
    for (const std::string& folder : folders) {
        std::string rest;
        int32_t number = 0;
        if (TextAfterStem(folder, numberStem, rest) && ReadClippedNumber(rest, number))
            numbers.insert(number);
    }
    if (!numbers.empty())
        return;
    const std::string plain = WithoutStars(target);
    for (const std::string& folder : folders) {
        if (folder.find(plain) != std::string::npos)
            numbers.insert(0);
    }
}

bool OutputFileExists(const std::string& folder, const std::string& name, const std::string& extension)
{
    return IsExistingFile(CombinePath(folder, name + "." + extension));
}

std::string MakeOutputPath(const std::string& folder, const std::string& name, const std::string& extension)
{
    if (name.empty() || extension.empty())
        return {};
    return MakeNumberedFileName(folder, name, extension);
}

std::string MakeNumberedFileName(const std::string& folder, const std::string& name, const std::string& extension)
{
    const std::string stem = name.substr(0, TrailingDigitsStart(name));
    UsedNumberSet numbers;
    CollectUsedFileNumbers(CombinePath(folder, stem + "*." + extension), stem + "." + extension, stem, numbers);
    if (numbers.empty() || *numbers.begin() < 0)
        return name;
    return win::FormatString("%s%03ld", stem.c_str(), static_cast<long>(*numbers.begin()) + 1);
}

std::string MakeSceneOutputName(const SceneParam& scene, const std::string& folder, const std::string& prefix,
                                bool keepStem, bool regenerate)
{
    SceneParam copy = scene;
    copy.SetOutputPath(folder);
    const int32_t type = copy.m_ConvType.type;
    const int32_t number = copy.NextFreeNumber(type, prefix, !keepStem);
    std::string error;
    if (!copy.ApplyOutputName(type, prefix, number, !keepStem, regenerate, error))
        return {};
    return copy.GetOutputName();
}

std::string ResolveSceneOutputName(const SceneParam& scene, const std::string& prefix, bool keepStem)
{
    SceneParam copy = scene;
    if (!prefix.empty())
        copy.SetNamePrefix(prefix);
    if (IsExistingFile(copy.GetOutputBase()))
        return MakeSceneOutputName(scene, scene.m_strOutFolder, prefix, keepStem, true);
    return copy.GetOutputName();
}

// ---- the scene's naming operations ----

std::string SceneParam::MakeDefaultName(const std::string& prefix) const
{
    return MakeDefaultSceneName(*this, prefix);
}

std::string SceneParam::GetNameStem(const std::string& prefix, bool force) const
{
    if (force || m_strOutName.empty())
        return MakeDefaultName(prefix);
    return GetPrefixedStem(prefix);
}

std::string SceneParam::MakeNumberedName(int32_t type, const std::string& prefix, int32_t number, bool force) const
{
    std::string name = GetNameStem(prefix, force);
    if (number == INT32_MAX)
        name += "-N";
    else if (number > 0)
        name += win::FormatString("-N%03ld", static_cast<long>(number));
    if (m_bRecording)
        name += "-A";
    AppendTypeExtension(type, name);
    return name;
}

int32_t SceneParam::NextFreeNumber(int32_t type, const std::string& prefix, bool force) const
{
    const std::string plainStem = GetNameStem("", force);
    const std::string stem = prefix.empty() ? plainStem : "*" + plainStem;
    std::string pattern = CombinePath(m_strOutFolder, stem + "*");
    std::string target = stem;
    if (m_bRecording) {
        const size_t dot = m_strOutName.rfind('.');
        const std::string cut = dot == std::string::npos ? m_strOutName : m_strOutName.substr(0, dot);
        const size_t mark = cut.find("-A");
        if (cut.empty() || (mark != std::string::npos && mark == cut.size() - 2))
            target += "-A";
    }
    AppendTypeExtension(type, pattern);
    AppendTypeExtension(type, target);
    UsedNumberSet numbers;
    if (IsSequenceType(type))
        CollectUsedFolderNumbers(pattern, target, plainStem + "-N", numbers);
    else
        CollectUsedFileNumbers(pattern, target, plainStem + "-N", numbers);
    if (numbers.empty())
        return 0;
    const int32_t largest = *numbers.begin();
    return largest == INT32_MAX ? INT32_MAX : largest + 1;
}

bool SceneParam::ApplyOutputName(int32_t type, const std::string& prefix, int32_t number, bool force,
                                 bool regenerate, std::string& error)
{
    if (!m_bCheck)
        return true;
    const std::string name =
        regenerate || m_strOutName.empty() ? MakeNumberedName(type, prefix, number, force) : m_strOutName;
    if (!IsUsableOutputName(name)) {
        error = win::FormatString(win::LoadStringText(download::IDS_NO_USABLE_NAME).c_str(), m_strCamName.c_str());
        return false;
    }
    std::string base = CombinePath(m_strOutFolder, name);
    if (IsSequenceType(type))
        base = CombinePath(base, name);
    SetOutputType(type);
    m_strOutName = name;
    m_strOutBase = base;
    return true;
}

bool SceneParam::ApplyNumberedName(const std::string& prefix, std::string& error)
{
    const int32_t type = m_ConvType.type;
    return ApplyOutputName(type, prefix, NextFreeNumber(type, prefix, true), true, true, error);
}

void SceneParam::SetOutputName(const std::string& name)
{
    m_strOutName = name;
    m_strOutBase = CombinePath(m_strOutFolder, name);
}

std::string SceneParam::GetFirstOutputFile() const
{
    if (!IsSequenceType(m_ConvType.type))
        return m_strOutBase;
    return m_strOutBase + "_00000000." + m_ConvType.GetFileExt();
}

void SceneParam::SetFolderAndResolveName(const std::string& folder, const std::string& prefix, bool keepStem)
{
    m_strOutBase = CombinePath(folder, m_strOutName);
    SetOutputPath(folder);
    m_strOutName = ResolveSceneOutputName(*this, prefix, keepStem);
    m_strOutBase = CombinePath(folder, m_strOutName);
}
