// "Conversion start" over small job lists: one row per refusal or question
// of the start chain, each with the answers the user gives, whether the run
// may begin and the message that was shown.

#include "conversion/JobSource.h"
#include "conversion/OutputTypes.h"
#include "conversion/StartChecks.h"
#include "platform/app/MessageBox.h"
#include "platform/win/StringTable.h"
#include "strings/StringIds.h"
#include "support/CaseName.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <fstream>
#include <functional>

using namespace conversion;
using testing_support::TempDir;

namespace {

class FakeRecording : public JobSource {
public:
    std::string name;
    bool ko = false;
    bool ncam = false;
    int32_t forms = 1;
    int16_t onlyForm = -1; // a form given however `forms` stands
    int32_t files = 1;
    bool IsOpenRecording() const override { return true; }
    SBILIST SecondBlockList() const override { return {}; }
    int64_t EstimateOutputBytes(const FCParam&, int32_t) const override { return 0; }
    std::string DisplayName() const override { return name; }
    bool IsKoSeries() const override { return ko; }
    bool IsNCam640x416() const override { return ncam; }
    int32_t QueryFormCount(int16_t form) const override { return form == onlyForm ? 1 : forms; }
    int32_t FileCount() const override { return files; }
};

struct Asked {
    std::string text;
    uint32_t type;
};

class ScriptedPort : public StartCheckPort {
public:
    std::deque<int> answers;
    std::vector<Asked> asked;
    int32_t openRecordings = 0;
    SizeCheckLists sizeProblems;

    int Ask(const std::string& text, uint32_t type) override
    {
        asked.push_back({text, type});
        if (answers.empty())
            return ui::MessageBoxDefaultAnswer(type);
        const int answer = answers.front();
        answers.pop_front();
        return answer;
    }
    int32_t OpenRecordingCount() const override { return openRecordings; }
    bool CheckOutputSizes(SizeCheckLists& lists) override
    {
        lists = sizeProblems;
        return lists.freeSpace.empty() && lists.avi.empty() && lists.fileSystem.empty();
    }
};

SBILIST Burst(std::initializer_list<std::pair<int32_t, int32_t>> ranges)
{
    SBILIST list;
    list.mode = 1;
    for (const auto& [first, last] : ranges) {
        SbiBlock block;
        block.number = static_cast<int16_t>(list.blocks.size());
        block.first = first;
        block.last = last;
        list.blocks.push_back(block);
    }
    list.count = static_cast<int16_t>(list.blocks.size());
    return list;
}

struct Scene {
    ContFCParams jobs;
    StartCheckSettings settings;
    ScriptedPort port;
    std::string out;
    std::vector<std::shared_ptr<FakeRecording>> sources;
};

FCParam Job(Scene& s, const std::string& name, int32_t type)
{
    auto source = std::make_shared<FakeRecording>();
    source->name = name;
    s.sources.push_back(source);
    FCParam job;
    job.SetSrcFile("/data/" + name + ".tvr");
    job.recRate = 100;
    job.typeParam.type = type;
    job.SetFirstFrame(0);
    job.SetLastFrame(99);
    job.SetBeginFrame(0);
    job.SetEndFrame(99);
    job.SetDstFolder(s.out);
    job.dstName = name + (IsImageSequenceType(type) ? "" : "." + FileExtOfType(type));
    job.source = source;
    return job;
}

struct ChainCase {
    const char* name;
    std::function<void(Scene&)> arrange;
    std::vector<int> answers;
    bool passes;
    // The text of the last box shown starts with this string's text (0: no
    // box at all) and holds `holds`.
    uint32_t shown;
    std::string holds;
    uint32_t icon = 0;
};

void Touch(const std::string& path)
{
    std::ofstream(path) << "x";
}

std::string Out(const Scene& s, const std::string& name)
{
    return s.out + "/" + name;
}

const ChainCase kChain[] = {
    {.name = "everything fits", .arrange = [](Scene&) {}, .passes = true, .shown = 0},
    {.name = "deep tiff the converter cannot make",
     .arrange = [](Scene& s) {
         s.jobs.jobs[0].typeParam.type = kTypeTiff48;
         s.sources[0]->forms = 0;
     },
     .passes = false, .shown = IDS_DEEP_TIFF_UNSUPPORTED, .holds = "\n\tRun1"},
    {.name = "deep tiff of a ko camera and a j cam raw tiff",
     .arrange = [](Scene& s) {
         s.jobs.jobs[0].typeParam.type = kTypeTiff16Mono;
         s.sources[0]->ko = true;
         s.jobs.jobs[1].typeParam.type = kTypeTiff16Raw;
         s.sources[1]->ncam = true;
     },
     .passes = false, .shown = IDS_DEEP_TIFF_KO, .holds = "\n\tRun1\n"},
    {.name = "settings mode skips the deep tiff check",
     .arrange = [](Scene& s) {
         s.settings.settingsMode = true;
         s.jobs.jobs[0].typeParam.type = kTypeTiff48;
         s.sources[0]->forms = 0;
     },
     .passes = true, .shown = 0},
    {.name = "a job differing from the collective range is cancelled",
     .arrange = [](Scene& s) {
         s.jobs.rangeSet = 1;
         s.jobs.jobs[1].endState = 1;
     },
     .answers = {ui::IDCANCEL}, .passes = false, .shown = IDS_RANGES_DIFFER},
    {.name = "a job differing from the collective range goes on with ok",
     .arrange = [](Scene& s) {
         s.jobs.rangeSet = 1;
         s.jobs.jobs[1].beginState = 2;
     },
     .answers = {ui::IDOK}, .passes = true, .shown = IDS_RANGES_DIFFER},
    {.name = "an unchecked job whose range has no images",
     .arrange = [](Scene& s) {
         s.jobs.jobs[1].enabled = 0;
         s.jobs.jobs[1].blocks = Burst({{0, 49}, {100, 149}});
         s.jobs.jobs[1].SetBeginFrame(60);
     },
     .passes = false, .shown = IDS_BURST_RANGE_LIST, .holds = "SaveFileName\n\nRun2.avi\n"},
    {.name = "no job checked",
     .arrange = [](Scene& s) { s.jobs.jobs[0].enabled = s.jobs.jobs[1].enabled = 0; },
     .passes = false, .shown = IDS_NO_JOB_CHECKED},
    {.name = "a missing output folder",
     .arrange = [](Scene& s) { s.jobs.jobs[1].SetDstFolder(s.out + "/gone"); },
     .passes = false, .shown = IDS_OPTION_FOLDER_MISSING, .holds = "/gone\n"},
    {.name = "too many recordings open afterwards",
     .arrange = [](Scene& s) {
         for (int i = 0; i < 4; ++i)
             s.jobs.jobs.push_back(Job(s, "Tvr" + std::to_string(i), kTypeRecorded));
         s.jobs.jobs[0] = Job(s, "Tvr8", kTypeRecorded);
         s.jobs.jobs[1] = Job(s, "Tvr9", kTypeRecorded);
         s.port.openRecordings = 45;
         s.settings.openConverted = true;
     },
     .passes = false, .shown = IDS_OPEN_LIMIT, .holds = "is 50."},
    {.name = "five more recordings fit the limit",
     .arrange = [](Scene& s) {
         for (int i = 0; i < 3; ++i)
             s.jobs.jobs.push_back(Job(s, "Tvr" + std::to_string(i), kTypeRecorded));
         s.jobs.jobs[0] = Job(s, "Tvr8", kTypeRecorded);
         s.jobs.jobs[1] = Job(s, "Tvr9", kTypeRecorded);
         s.port.openRecordings = 45;
         s.settings.openConverted = true;
     },
     .passes = true, .shown = 0},
    {.name = "the limit does not count when converted recordings close",
     .arrange = [](Scene& s) {
         s.jobs.jobs[0] = Job(s, "Tvr8", kTypeRecorded);
         s.port.openRecordings = 50;
         s.settings.openConverted = true;
         s.settings.closeConvTvrs = true;
     },
     .passes = true, .shown = 0},
    {.name = "two outputs differing only in letter case",
     .arrange = [](Scene& s) { s.jobs.jobs[1].dstName = "RUN1.avi"; },
     .passes = false, .shown = IDS_SAME_OUTPUT_NAME, .holds = "/Run1.avi\n\nThere"},
    {.name = "a checked and an unchecked job with one output",
     .arrange = [](Scene& s) {
         s.jobs.jobs[1].dstName = "Run1.avi";
         s.jobs.jobs[1].enabled = 0;
     },
     .passes = false, .shown = IDS_SAME_OUTPUT_NAME},
    {.name = "a recorded data output over its own source",
     .arrange = [](Scene& s) {
         s.jobs.jobs[0] = Job(s, "Run1", kTypeRecorded);
         s.jobs.jobs[0].SetSrcFile(Out(s, "run1.TVR"));
     },
     .passes = false, .shown = IDS_SAME_AS_SOURCE, .holds = "run1.TVR\nthe files"},
    {.name = "outputs without free space answered no",
     .arrange = [](Scene& s) { s.port.sizeProblems.freeSpace = {s.out}; },
     .answers = {ui::IDNO}, .passes = false, .shown = IDS_NO_FREE_SPACE, .holds = "/Run1.avi\n\t",
     .icon = ui::MB_ICONWARNING},
    {.name = "outputs past the avi limit answered yes",
     .arrange = [](Scene& s) { s.port.sizeProblems.avi = {Out(s, "Run2.avi")}; },
     .answers = {ui::IDYES}, .passes = true, .shown = IDS_AVI1_LIMIT_FILES, .holds = "Is conversion continued?",
     .icon = ui::MB_ICONWARNING},
    {.name = "an output that exists answered no",
     .arrange = [](Scene& s) { Touch(Out(s, "Run2.avi")); },
     .answers = {ui::IDNO}, .passes = false, .shown = IDS_OUTPUT_EXISTS, .holds = "/Run2.avi\nA file"},
    {.name = "a recorded data name without a dot is looked for with tvr",
     .arrange = [](Scene& s) {
         s.jobs.jobs[1] = Job(s, "Take", kTypeRecorded);
         s.jobs.jobs[1].dstName = "Take";
         Touch(Out(s, "Take.tvr"));
     },
     .answers = {ui::IDYES}, .passes = true, .shown = IDS_OUTPUT_EXISTS, .holds = "/Take.tvr\nA file"},
    {.name = "the first image of a sequence that exists",
     .arrange = [](Scene& s) {
         s.jobs.jobs[1] = Job(s, "Shots", kTypeBmp24);
         std::filesystem::create_directories(Out(s, "Shots"));
         Touch(Out(s, "Shots/Shots_00000000.bmp"));
     },
     .answers = {ui::IDNO}, .passes = false, .shown = IDS_OUTPUT_EXISTS, .holds = "Shots_00000000.bmp\nA file"},
    {.name = "a burst recording into a recorded data file",
     .arrange = [](Scene& s) {
         s.settings.burstWriteTvr = false;
         s.jobs.jobs[1] = Job(s, "Fast", kTypeRecorded);
         s.jobs.jobs[1].recModeText = "BURST(S)";
     },
     .passes = false, .shown = IDS_BURST_LINEAR_TVR, .holds = "/data/Fast.tvr\n", .icon = ui::MB_ICONERROR},
    {.name = "a linear recording when burst output is allowed",
     .arrange = [](Scene& s) {
         s.settings.burstWriteTvr = true;
         s.jobs.jobs[1] = Job(s, "Line", kTypeRecorded);
         s.jobs.jobs[1].recModeText = "linear";
     },
     .passes = true, .shown = 0},
    {.name = "a connected recording into a recorded data file",
     .arrange = [](Scene& s) {
         s.jobs.jobs[1] = Job(s, "Parts", kTypeRecorded);
         s.sources.back()->files = 2;
     },
     .passes = false, .shown = IDS_CONNECTED_TVR, .holds = "\n\n\tParts.tvr\n"},
};

class StartChain : public testing::TestWithParam<ChainCase> {};

TEST_P(StartChain, RefusesOrAsksAsTheJobsRequire)
{
    win::SetStringLanguage(win::LANG_ENGLISH_US);
    const ChainCase& c = GetParam();
    TempDir dir;
    Scene s;
    s.out = (dir / "out").string();
    std::filesystem::create_directories(s.out);
    s.jobs.jobs = {Job(s, "Run1", kTypeAvi), Job(s, "Run2", kTypeAvi)};
    c.arrange(s);
    s.port.answers.assign(c.answers.begin(), c.answers.end());
    EXPECT_EQ(RunStartChecks(s.jobs, s.settings, s.port), c.passes);
    if (c.shown == 0) {
        EXPECT_TRUE(s.port.asked.empty()) << s.port.asked.front().text;
        return;
    }
    ASSERT_FALSE(s.port.asked.empty());
    const Asked& last = s.port.asked.back();
    std::string head = win::LoadStringText(c.shown);
    head = head.substr(0, head.find('%'));
    EXPECT_NE(last.text.find(head), std::string::npos) << last.text;
    EXPECT_NE(last.text.find(c.holds), std::string::npos) << last.text;
    if (c.icon != 0) {
        EXPECT_EQ(last.type & ui::MB_ICONMASK, c.icon);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, StartChain, testing::ValuesIn(kChain),
                         [](const auto& info) { return testing_support::CaseName(info.param.name); });

TEST(StartChecks, EveryCheckedJobCountsWhateverItWrites)
{
    ContFCParams jobs;
    EXPECT_EQ(CountCheckedJobs(jobs), 0);
    jobs.jobs.resize(3);
    jobs.jobs[0].typeParam.type = kTypeRecorded;
    jobs.jobs[1].enabled = 0;
    EXPECT_EQ(CountCheckedJobs(jobs), 2);
    jobs.jobs[2].enabled = 0;
    EXPECT_EQ(CountCheckedJobs(jobs), 1);
}

TEST(StartChecks, TheSizeWarningListsTheJobsInTheFullFolderThenTheLimitsAndAsks)
{
    win::SetStringLanguage(win::LANG_ENGLISH_US);
    ContFCParams jobs;
    for (const char* name : {"a.avi", "b.avi", "c.avi"}) {
        FCParam job;
        job.SetDstFolder(std::string(name) == "b.avi" ? "/other" : "/full");
        job.dstName = name;
        jobs.jobs.push_back(job);
    }
    jobs.jobs[2].enabled = 0;
    SizeCheckLists lists;
    lists.freeSpace = {"/full"};
    lists.fileSystem = {"/fat/x.avi"};
    lists.spare = {"never shown"};
    EXPECT_EQ(SizeWarningText(jobs, lists), win::LoadStringText(IDS_NO_FREE_SPACE) + "\t/full/a.avi\n\n"
                                                + win::LoadStringText(IDS_FS_LIMIT_FILES) + "\t/fat/x.avi\n\n\n"
                                                + win::LoadStringText(IDS_CONTINUE_CONVERSION));
    EXPECT_EQ(SizeWarningText(jobs, SizeCheckLists{}), "");
}

TEST(StartChecks, TheDeepTiffMessageListsEachKindUnderItsOwnText)
{
    win::SetStringLanguage(win::LANG_ENGLISH_US);
    ContFCParams jobs;
    const auto make = [&](const std::string& name, int32_t type, auto adjust) {
        auto source = std::make_shared<FakeRecording>();
        source->name = name;
        adjust(*source);
        FCParam job;
        job.typeParam.type = type;
        job.source = source;
        jobs.jobs.push_back(job);
    };
    make("A", kTypeTiff48, [](FakeRecording& r) { r.forms = 0; });
    make("B", kTypeTiff16Mono, [](FakeRecording& r) { r.ko = true; });
    make("C", kTypeTiff16Raw, [](FakeRecording& r) { r.ncam = true; });
    make("D", kTypeTiff16Mono, [](FakeRecording& r) { r.ncam = true; }); // j-Cam has 16-bit grey
    make("E", kTypeAvi, [](FakeRecording& r) { r.forms = 0; });
    std::string text;
    EXPECT_FALSE(CheckDeepTiffSupport(jobs, text));
    EXPECT_EQ(text, win::LoadStringText(IDS_DEEP_TIFF_UNSUPPORTED) + "\n\tA\n" + win::LoadStringText(IDS_DEEP_TIFF_KO)
                        + "\n\tB\n" + win::LoadStringText(IDS_DEEP_TIFF_NCAM) + "\n\tC");
    // A recording whose converter gives the other colour's samples is
    // named again with the reason, as the single conversion says it.
    make("F", kTypeTiff48, [](FakeRecording& r) {
        r.forms = 0;
        r.onlyForm = 4;
    });
    make("G", kTypeTiff16Mono, [](FakeRecording& r) {
        r.forms = 0;
        r.onlyForm = 6;
    });
    EXPECT_FALSE(CheckDeepTiffSupport(jobs, text));
    EXPECT_EQ(text, win::LoadStringText(IDS_DEEP_TIFF_UNSUPPORTED) + "\n\tA\n\tF\n\tG\n" +
                        win::LoadStringText(IDS_DEEP_TIFF_KO) + "\n\tB\n" + win::LoadStringText(IDS_DEEP_TIFF_NCAM) +
                        "\n\tC\n\n" + win::LoadStringText(IDS_DEEP_TIFF_WHY_COLOUR) + "\n\tF\n\n" +
                        win::LoadStringText(IDS_DEEP_TIFF_WHY_MONO) + "\n\tG");
}

} // namespace
