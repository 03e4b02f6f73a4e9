// Every command id and accelerator key is named once, in one of the id
// headers: a second name in some source file drifts from the first (one of
// them gets renumbered, a range end stops matching) and the menus, bars and
// their handlers stop meeting. The sources are read from the tree the tests
// were built from.

// All id headers in one unit: they must agree with each other.
#include "app/Menu120CommandIds.h"
#include "docview/CameraMenuCommandIds.h"
#include "docview/FrameCommandIds.h"
#include "docview/GraphCommandIds.h"
#include "docview/PlaybarIds.h"
#include "filedocs/Menu128CommandIds.h"
#include "recdoc/ui/ImageQualityCommandIds.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// The headers that may define command ids, relative to the source root.
const std::vector<std::string> kIdHeaders = {
    "src/app/Menu120CommandIds.h",        "src/docview/CameraMenuCommandIds.h",
    "src/docview/FrameCommandIds.h",      "src/docview/GraphCommandIds.h",
    "src/docview/PlaybarIds.h",           "src/filedocs/Menu128CommandIds.h",
    "src/recdoc/ui/ImageQualityCommandIds.h",
};

// The text without comments and without the contents of string and
// character literals (raw strings too), line breaks kept so that line
// numbers still hold.
std::string CodeOnly(const std::string& text)
{
    std::string out;
    out.reserve(text.size());
    size_t i = 0;
    auto keepBreaks = [&out](const std::string& skipped) {
        for (char c : skipped)
            if (c == '\n')
                out += '\n';
    };
    while (i < text.size()) {
        const char c = text[i];
        if (c == '/' && i + 1 < text.size() && text[i + 1] == '/') {
            while (i < text.size() && text[i] != '\n')
                ++i;
        } else if (c == '/' && i + 1 < text.size() && text[i + 1] == '*') {
            const size_t end = text.find("*/", i + 2);
            const size_t stop = end == std::string::npos ? text.size() : end + 2;
            keepBreaks(text.substr(i, stop - i));
            i = stop;
        } else if (c == 'R' && i + 1 < text.size() && text[i + 1] == '"' &&
                   (i == 0 || !(std::isalnum(static_cast<unsigned char>(text[i - 1])) || text[i - 1] == '_'))) {
            const size_t open = text.find('(', i + 2);
            if (open == std::string::npos)
                break;
            const std::string close = ")" + text.substr(i + 2, open - i - 2) + "\"";
            const size_t end = text.find(close, open);
            const size_t stop = end == std::string::npos ? text.size() : end + close.size();
            keepBreaks(text.substr(i, stop - i));
            out += "\"\"";
            i = stop;
        } else if (c == '"' || c == '\'') {
            size_t j = i + 1;
            while (j < text.size() && text[j] != c && text[j] != '\n')
                j += text[j] == '\\' ? 2 : 1;
            out += c;
            out += c;
            i = j + 1;
        } else {
            out += c;
            ++i;
        }
    }
    return out;
}

struct IdDefinition {
    std::string name;
    std::string value;
    int line;
};

// Definitions of command ids and keys: a name kCmd... or kKey... given a
// value, and a name that says "Command" given the number of a command the id
// headers name.
std::vector<IdDefinition> CommandIdDefinitions(const std::string& text, const std::set<long>& headerValues)
{
    static const std::regex kNamed(R"(\b(k(?:Cmd|Key)[A-Z0-9_]\w*)\s*=(?!=)\s*([^,;}]*))");
    static const std::regex kCommandNamed(R"(\b(k\w*Command\w*)\s*=(?!=)\s*(0x[0-9A-Fa-f]+|[0-9]+)\b)");
    std::vector<IdDefinition> found;
    std::istringstream code(CodeOnly(text));
    std::string line;
    for (int number = 1; std::getline(code, line); ++number) {
        // The expressions are slow; most lines cannot hold a definition.
        if (line.find('=') == std::string::npos ||
            (line.find("kCmd") == std::string::npos && line.find("kKey") == std::string::npos &&
             line.find("Command") == std::string::npos))
            continue;
        for (auto it = std::sregex_iterator(line.begin(), line.end(), kNamed); it != std::sregex_iterator(); ++it)
            found.push_back({(*it)[1], (*it)[2], number});
        for (auto it = std::sregex_iterator(line.begin(), line.end(), kCommandNamed); it != std::sregex_iterator();
             ++it) {
            if (headerValues.count(std::stol((*it)[2], nullptr, 0)) != 0)
                found.push_back({(*it)[1], (*it)[2], number});
        }
    }
    return found;
}

std::string ReadFile(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Each numbered id of the headers with the names it has there.
std::map<long, std::set<std::string>> HeaderIds(const std::vector<std::string>& headerTexts)
{
    std::map<long, std::set<std::string>> ids;
    for (const std::string& text : headerTexts) {
        for (const IdDefinition& def : CommandIdDefinitions(text, {})) {
            std::smatch number;
            if (std::regex_match(def.value, number, std::regex(R"(\s*(0x[0-9A-Fa-f]+|[0-9]+)\s*)")))
                ids[std::stol(number[1], nullptr, 0)].insert(def.name);
        }
    }
    return ids;
}

struct ScanCase {
    const char* name;
    const char* text;
    std::vector<std::string> definitions;
};

class CommandIdScan : public testing::TestWithParam<ScanCase> {};

TEST_P(CommandIdScan, FindsTheDefinitionsAndNothingElse)
{
    const ScanCase& c = GetParam();
    std::vector<std::string> names;
    for (const IdDefinition& def : CommandIdDefinitions(c.text, {32823, 1112}))
        names.push_back(def.name);
    EXPECT_EQ(names, c.definitions);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, CommandIdScan,
    testing::Values(
        ScanCase{"LocalNumber", "namespace {\nconstexpr uint32_t kCmdHideSegment = 32948;\n}", {"kCmdHideSegment"}},
        ScanCase{"SeveralInOneDeclaration",
                 "constexpr uint32_t kCmdAeFirst = 32983,\n    kCmdAeLast = 32994, kKeyArm = 1971;",
                 {"kCmdAeFirst", "kCmdAeLast", "kKeyArm"}},
        ScanCase{"ClassMember", "class F {\n    static constexpr uint32_t kCmdLensControl = 40008;\n};",
                 {"kCmdLensControl"}},
        ScanCase{"SecondNameOfAHeaderId", "constexpr uint32_t kCmdStop = kCmdStopPlaying;", {"kCmdStop"}},
        ScanCase{"EnumMember", "enum : uint32_t { kCmdFirstChoice = 32928 };", {"kCmdFirstChoice"}},
        ScanCase{"CommandNamedHeaderNumber",
                 "constexpr int32_t kOpenCameraCommand = 32823;\nconstexpr int kReverseCommand = 0x458;",
                 {"kOpenCameraCommand", "kReverseCommand"}},
        ScanCase{"CommandNamedOtherNumber", "constexpr int32_t kCommandCompletionCode = 5001;", {}},
        ScanCase{"UsesAndComparisons",
                 "if (id == kCmdAeOff || id != kCmdAeCycle) t.MapCommand(kCmdPlay, f);\nx = kCmdPlay + 1;", {}},
        ScanCase{"CommentsAndTexts",
                 "// constexpr uint32_t kCmdOld = 1;\n/* kCmdOlder = 2; */\nconst char* t = \"kCmdText = 3\";\n"
                 "const char* r = R\"x(kCmdRaw = 4 \" )\" )x\";",
                 {}}),
    [](const testing::TestParamInfo<ScanCase>& info) { return std::string(info.param.name); });

TEST(CommandIdScan, ReportsTheLineOfEachDefinition)
{
    const auto defs = CommandIdDefinitions("// one\n/* two\nthree */\nconstexpr uint32_t kCmdA = 1;\n", {});
    ASSERT_EQ(defs.size(), 1u);
    EXPECT_EQ(defs[0].line, 4);
    EXPECT_EQ(defs[0].value, "1");
}

TEST(CommandIdHeaders, NameEachIdOnce)
{
    std::vector<std::string> texts;
    for (const std::string& header : kIdHeaders) {
        const fs::path path = fs::path(VARIR_SOURCE_ROOT) / header;
        ASSERT_TRUE(fs::exists(path)) << path;
        texts.push_back(ReadFile(path));
    }
    const auto ids = HeaderIds(texts);
    EXPECT_GT(ids.size(), 100u) << "the headers were read";
    for (const auto& [value, names] : ids) {
        if (names.size() > 1) {
            std::string list;
            for (const std::string& n : names)
                list += " " + n;
            ADD_FAILURE() << value << " has" << list;
        }
    }
}

TEST(CommandIdHeaders, HoldEveryDefinitionOfTheSources)
{
    const fs::path root(VARIR_SOURCE_ROOT);
    std::set<fs::path> headers;
    std::vector<std::string> headerTexts;
    for (const std::string& header : kIdHeaders) {
        headers.insert(fs::weakly_canonical(root / header));
        headerTexts.push_back(ReadFile(root / header));
    }
    std::set<long> headerValues;
    for (const auto& [value, names] : HeaderIds(headerTexts))
        headerValues.insert(value);

    int filesRead = 0;
    for (const char* top : {"src", "tests"}) {
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root / top)) {
            const fs::path& path = entry.path();
            if (!entry.is_regular_file() || (path.extension() != ".h" && path.extension() != ".cpp"))
                continue;
            if (headers.count(fs::weakly_canonical(path)) != 0)
                continue;
            ++filesRead;
            for (const IdDefinition& def : CommandIdDefinitions(ReadFile(path), headerValues))
                ADD_FAILURE() << fs::relative(path, root).string() << ":" << def.line << ": " << def.name << " = "
                              << def.value << " (name it in an id header)";
        }
    }
    EXPECT_GT(filesRead, 1000) << "the source tree was found";
}

} // namespace
