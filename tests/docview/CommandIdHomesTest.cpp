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

// Definitions of command ids and keys by value: a name given the number of
// an id the headers name (whatever the name says), and a name kCmd... or
// kKey... given any value (another name, an expression).
std::vector<IdDefinition> CommandIdDefinitions(const std::string& text, const std::set<long>& headerValues)
{
    static const std::regex kNamed(R"(\b(k(?:Cmd|Key)[A-Z0-9_]\w*)\s*=(?!=)\s*([^,;}]*))");
    static const std::regex kNumbered(R"(\b(k[A-Z]\w*)\s*=(?!=)\s*(0x[0-9A-Fa-f]+|[0-9]+)\b(?=\s*(?:[,;}]|$)))");
    std::vector<IdDefinition> found;
    std::istringstream code(CodeOnly(text));
    std::string line;
    for (int number = 1; std::getline(code, line); ++number) {
        // The expressions are slow; most lines cannot hold a definition.
        if (line.find('=') == std::string::npos || line.find('k') == std::string::npos)
            continue;
        std::set<std::string> named;
        for (auto it = std::sregex_iterator(line.begin(), line.end(), kNamed); it != std::sregex_iterator(); ++it) {
            found.push_back({(*it)[1], (*it)[2], number});
            named.insert((*it)[1]);
        }
        for (auto it = std::sregex_iterator(line.begin(), line.end(), kNumbered); it != std::sregex_iterator();
             ++it) {
            if (named.count((*it)[1]) == 0 && headerValues.count(std::stol((*it)[2], nullptr, 0)) != 0)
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

// Each numbered id of the headers with the names it has there, whatever
// the names say.
std::map<long, std::set<std::string>> HeaderIds(const std::vector<std::string>& headerTexts)
{
    static const std::regex kNumbered(R"(\b(k[A-Z]\w*)\s*=(?!=)\s*(0x[0-9A-Fa-f]+|[0-9]+)\b(?=\s*(?:[,;}]|$)))");
    std::map<long, std::set<std::string>> ids;
    for (const std::string& text : headerTexts) {
        const std::string code = CodeOnly(text);
        for (auto it = std::sregex_iterator(code.begin(), code.end(), kNumbered); it != std::sregex_iterator(); ++it)
            ids[std::stol((*it)[2], nullptr, 0)].insert((*it)[1]);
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
        ScanCase{"AnyNameForAHeaderValue",
                 "constexpr int32_t kOpenCameraCommand = 32823;\nconstexpr int kReverseButton = 0x458;\n"
                 "inline constexpr int kCameraPanelBox = 32823, kOther = 7;",
                 {"kOpenCameraCommand", "kReverseButton", "kCameraPanelBox"}},
        ScanCase{"AnEnumeratorForAHeaderValue", "enum Command : uint32_t {\n    kMaximize = 1112,\n};", {"kMaximize"}},
        ScanCase{"AnyNameForAnotherValue",
                 "constexpr int32_t kCommandCompletionCode = 5001;\nconstexpr int kPlayButton = 1113;", {}},
        ScanCase{"AHeaderValueInAnExpression", "constexpr int kNext = 1112 + 1;\nconstexpr double kRate = 1112.5;",
                 {}},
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

// Numbers of other kinds that happen to equal an id the headers name: a
// dialog's or a bar's own control ids (unique only within their window),
// list notices, camera parameter, event and message numbers, sizes, and the
// framework tests' own commands. Each by file and name, so any other name
// for an id's value fails.
const std::set<std::pair<std::string, std::string>> kOtherNumbers = {
    {"src/filedocs/ui/ImageSuperimposeDlg.h", "kFlipVertical"},
    {"src/filedocs/ui/ImageSuperimposeDlg.h", "kShowSource"},
    {"src/filedocs/ui/ImageSuperimposeDlg.h", "kEditSource"},
    {"src/app/ui/CamInfoBar.h", "kCameraText"},
    {"src/docview/ChildFrameRules.h", "kNoHandler"},
    {"src/docview/ChildFrameRules.h", "kCutOut"},
    {"src/conversion/ui/FormatConvList.h", "kFcListRange"},
    {"src/conversion/ui/FormatConvList.h", "kFcListSaveFolder"},
    {"src/conversion/ui/FormatConvList.h", "kFcListTipText"},
    {"src/controls/ListNotice.h", "kSceneSaveRangeDblClk"},
    {"src/controls/ListNotice.h", "kSceneSaveFolderDblClk"},
    {"src/controls/ListNotice.h", "kSceneTipText"},
    {"src/camera/bar/CSarnBarLinkValues.cpp", "kLinkParam"},
    {"src/camera/bar/CSarnBarFamilyWalks.cpp", "kLeaveViewLimitMs"},
    {"src/camera/docs/CSarnDocInfoTexts.cpp", "kInfoTextParam"},
    {"src/camera/bar/CSarnBarAllCameras.cpp", "kSystemSwitch"},
    {"src/camera/bar/SarnBarTables.h", "kMsgNoOp8012"},
    {"src/camera/bar/SarnBarTables.h", "kMsgNoOp8032"},
    {"src/camera/bar/SarnBarTables.h", "kMsgNoOp8033"},
    {"src/camera/docs/CSarnDocLiveRate.cpp", "kSyncModeParam"},
    {"src/camera/docs/CSarnDocInfoTexts.cpp", "kSyncStatusParam"},
    {"src/camera/docs/CPZ1DocLive.cpp", "kRestoredWidth"},
    {"src/camera/docs/CSarnDoc.cpp", "kLiveParam"},
    {"src/camera/docs/CSarnDoc.cpp", "kMemorySizeParam"},
    {"src/camera/docs/CSarnDoc.cpp", "kSyncMaskParam"},
    {"src/camera/docs/CSarnDocLiveWait.cpp", "kLiveParam"},
    {"src/camera/docs/CSarnDocLiveWait.cpp", "kLiveEvent"},
    {"src/camera/docs/CSarnV5DocInfo.cpp", "kMemorySize"},
    {"src/camera/docs/CSarnV5DocInfo.cpp", "kBusy"},
    {"src/camera/docs/CSarnV5DocInfo.cpp", "kSystem1026"},
    {"src/camera/docs/CSarnV5DocSystem.cpp", "kBitField"},
    {"src/camera/docs/CSarnV5DocSystem.cpp", "kNumeric1088"},
    {"src/camera/docs/CSarnV5DocOptionLists.cpp", "kMemorySizeParam"},
    {"src/camera/docs/ui/CSarnV5ChildFrameBindings.cpp", "kMsgSegmentNotice"},
    {"src/camera/sdk/V3ControlSink.cpp", "kLiveEvent"},
    {"tests/platform/ui/FrameworkTest.cpp", "kOpen"},
    {"tests/platform/ui/FrameworkTest.cpp", "kPlay"},
    {"tests/platform/ui/FrameworkTest.cpp", "kZoom"},
    {"tests/platform/ui/DialogBaseTest.cpp", "kGainEdit"},
    {"tests/platform/app/CommandRouteTest.cpp", "kId"},
};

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
            const std::string file = fs::relative(path, root).string();
            for (const IdDefinition& def : CommandIdDefinitions(ReadFile(path), headerValues)) {
                if (kOtherNumbers.count({file, def.name}) != 0)
                    continue;
                ADD_FAILURE() << fs::relative(path, root).string() << ":" << def.line << ": " << def.name << " = "
                              << def.value << " (name it in an id header)";
            }
        }
    }
    EXPECT_GT(filesRead, 1000) << "the source tree was found";
}

} // namespace
