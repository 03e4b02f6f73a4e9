#include "AddinFolder.h"
#include "platform/win/Executor.h"
#include "support/LimitedThreads.h"
#include "wave/AcquisitionAddins.h"
#include "wave/AddinWrappers.h"
#include "wave/WaveAddinHost.h"

#include <gtest/gtest.h>

#include <atomic>
#include <condition_variable>
#include <csignal>
#include <fstream>
#include <future>
#include <memory>
#include <mutex>
#include <system_error>
#include <thread>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

std::filesystem::path Fake(const std::string& variant)
{
    return std::filesystem::path(FAKE_ADDIN_DIR) / (variant + ".adm");
}

TEST(CoreTable, NewTableLayoutAndSetters)
{
    AIWord* table = addin::TableNew(5);
    ASSERT_NE(table, nullptr);
    const AIWord fresh[11] = {5, 0, 0, 0, 0, 0, 5, addin::kTagCore, 1, 0x10000, 0};
    for (int i = 0; i < 11; ++i)
        EXPECT_EQ(table[i], fresh[i]) << "word " << i;
    addin::TableSetTag(table, addin::kTagWfco);
    addin::TableSetVersion(table, 110);
    EXPECT_EQ(table[7], addin::kTagWfco);
    EXPECT_EQ(table[8], 110u);
    // Out-of-range indexes change nothing and read 0.
    addin::TableSetProc(table, 0, 42);
    addin::TableSetProc(table, 6, 42);
    EXPECT_EQ(table[6], 5u);
    EXPECT_EQ(addin::TableGetProc(table, 6), 0u);
    EXPECT_FALSE(addin::TableValidate(table));
    for (int i = 1; i <= 5; ++i)
        addin::TableSetProc(table, i, 100 + i);
    EXPECT_TRUE(addin::TableValidate(table));
    addin::TableFree(table);

    AIWord* empty = addin::TableNew(0);
    EXPECT_FALSE(addin::TableValidate(empty));
    addin::TableFree(empty);
    EXPECT_EQ(addin::TableNew(-1), nullptr);
    EXPECT_EQ(addin::TableGetProc(nullptr, 1), 0u);
}

TEST(CoreTable, CoreTableHasElevenServices)
{
    AIWord* core = addin::CreateCoreTable();
    EXPECT_EQ(addin::TableCount(core), 11);
    EXPECT_EQ(addin::TableTag(core), addin::kTagCore);
    EXPECT_TRUE(addin::TableValidate(core));
    addin::TableFree(core);
}

// Each kind of broken add-in is dropped (its library closed) with a line
// saying why; only the good one stays.
TEST(AddinHost, DropsEachBrokenAddinAndKeepsTheGoodOne)
{
    AddinFolder folder;
    for (const char* variant : {"good", "no_main", "refuse_handshake", "crash_init", "fail_init"})
        folder.Add(Fake(variant));
    folder.dir.write("junk.adm", "not a library");
    ASSERT_TRUE(folder.Load());
    ASSERT_EQ(folder.host->Records().size(), 1u);
    const addin::AddinRecord& good = folder.host->Records()[0];
    EXPECT_EQ(good.fileName, "good.adm");
    EXPECT_STREQ(good.name, "FAKE:good");
    EXPECT_EQ(good.kind, addin::kKindAcquisition);
    EXPECT_TRUE(folder.Logged("good.adm loaded"));
    EXPECT_TRUE(folder.Logged("no_main.adm is not loaded: it failed its trial start"));
    EXPECT_TRUE(folder.Logged("refuse_handshake.adm is not loaded: it failed its trial start"));
    EXPECT_TRUE(folder.Logged("junk.adm is not loaded"));
    // A crashing start is seen by the probe; the failed one by the probe too,
    // which reports it as refused without a message.
    ASSERT_EQ(folder.reports.size(), 1u);
    EXPECT_NE(folder.reports[0].find("crash_init.adm crashed while starting"), std::string::npos);
    EXPECT_TRUE(folder.Logged("fail_init.adm is not loaded: it failed its trial start"));
    EXPECT_EQ(folder.host->CollectTables(addin::kKindAcquisition).size(), 1u);
}

// Add-ins that lie to their trial: one that ends the probe with exit code 0
// before it answered, and one whose table is a stray pointer (refused
// without being read, in the probe and in the program).
TEST(AddinHost, TrialPassesOnlyAnAddinThatAnswered)
{
    for (const bool probe : {true, false}) {
        SCOPED_TRACE(probe ? "probe" : "in process");
        AddinFolder folder;
        folder.Add(Fake("good"));
        folder.Add(Fake("wild_table"));
        if (probe)
            folder.Add(Fake("exit_early")); // in process it would end the test
        ASSERT_TRUE(folder.Load(probe));
        ASSERT_EQ(folder.host->Records().size(), 1u);
        EXPECT_EQ(folder.host->Records()[0].fileName, "good.adm");
        if (probe) {
            EXPECT_TRUE(folder.Logged("wild_table.adm is not loaded: it failed its trial start"));
            EXPECT_EQ(folder.reports, (std::vector<std::string>{
                                          "The add-in exit_early.adm ended its trial start before it was done "
                                          "and is not loaded."}));
        } else {
            EXPECT_EQ(folder.reports, (std::vector<std::string>{"The add-in wild_table.adm is not loaded: its "
                                                                "exported table was not made by the host."}));
        }
    }
    EXPECT_EQ(addin::WhyTableRefused(nullptr), "");
    AIWord* unset = addin::TableNew(3);
    EXPECT_EQ(addin::WhyTableRefused(unset), "its exported table has an entry unset");
    addin::TableFree(unset);
    EXPECT_EQ(addin::WhyTableRefused(unset), "its exported table was not made by the host") << "freed";
}

// An add-in whose start kills the program (here a child process standing in
// for it, with no probe) is named by the mark it leaves; the next start skips
// it with a message while the file is unchanged, and tries it again once the
// file was replaced.
TEST(AddinHost, AnAddinThatKilledTheProgramIsSkippedNextTime)
{
    AddinFolder folder;
    folder.Add(Fake("good"));
    const std::filesystem::path crasher = folder.Add(Fake("crash_init"));
    folder.startMark = folder.dir.path().parent_path() / (folder.dir.path().filename().string() + ".mark");
    const pid_t child = ::fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        std::signal(SIGSEGV, SIG_DFL); // die as a program does, without a sanitizer's report
        folder.Load(false);            // dies in crash_init's start
        ::_exit(0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_FALSE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the child's start should have died";
    const std::string mark = testing_support::TempDir::read(folder.startMark);
    EXPECT_NE(mark.find(crasher.string() + "\n"), std::string::npos) << mark;
    EXPECT_NE(mark.find("AIInitProc"), std::string::npos) << mark;

    for (int start = 0; start < 2; ++start) {
        SCOPED_TRACE(start);
        folder.reports.clear();
        ASSERT_TRUE(folder.Load(false));
        ASSERT_EQ(folder.host->Records().size(), 1u);
        EXPECT_EQ(folder.host->Records()[0].fileName, "good.adm");
        EXPECT_EQ(folder.reports, (std::vector<std::string>{"The add-in crash_init.adm stopped the program while "
                                                            "it was starting last time and is not loaded."}));
        EXPECT_TRUE(std::filesystem::exists(folder.startMark)) << "kept while the file is skipped";
    }
    // Replaced by a good file: loaded again, and a start that ends well leaves no mark.
    folder.host.reset();
    folder.Add(Fake("good"), "crash_init.adm");
    ASSERT_TRUE(folder.Load(false));
    EXPECT_EQ(folder.host->Records().size(), 2u);
    EXPECT_FALSE(std::filesystem::exists(folder.startMark));
}

// Starts programs for real and watches them: every end, and how many had
// been started when one was killed. A killed program's end is awaited before
// its child object goes (which withdraws the end report), so the test sees
// it was reaped.
class WatchedLauncher : public win::ProcessLauncher {
public:
    struct Probe {
        std::string file;
        std::shared_future<int> end;
        int startsWhenKilled = 0; // 0: not killed
    };

    std::unique_ptr<win::ChildProcess> Start(const win::ProcessStart& start, win::ProcessEnded ended) override
    {
        auto end = std::make_shared<std::promise<int>>();
        probes.push_back(std::make_unique<Probe>(Probe{start.arguments.at(0), end->get_future().share()}));
        auto child = spawn_.Start(start, [end, ended](int code) {
            end->set_value(code);
            if (ended)
                ended(code);
        });
        return child ? std::make_unique<Child>(std::move(child), *probes.back(), probes) : nullptr;
    }

    std::vector<std::unique_ptr<Probe>> probes;

private:
    class Child : public win::ChildProcess {
    public:
        Child(std::unique_ptr<win::ChildProcess> child, Probe& probe, const std::vector<std::unique_ptr<Probe>>& all)
            : child_(std::move(child)), probe_(probe), all_(all)
        {
        }
        ~Child() override
        {
            // Reaped however long a loaded machine takes; a kill that never
            // ends the probe keeps the test here until its time-out fails it.
            if (probe_.startsWhenKilled != 0)
                probe_.end.wait();
        }
        bool HasEnded() const override { return child_->HasEnded(); }
        int ExitCode() const override { return child_->ExitCode(); }
        void Kill() override
        {
            probe_.startsWhenKilled = static_cast<int>(all_.size());
            child_->Kill();
        }

    private:
        std::unique_ptr<win::ChildProcess> child_;
        Probe& probe_;
        const std::vector<std::unique_ptr<Probe>>& all_;
    };

    win::SpawnLauncher spawn_;
};

// Trial starts that never end are run side by side (both started before the
// first is given up), killed at the one deadline, reaped, and reported as
// their add-ins' failures.
TEST(AddinHost, HangingTrialStartsAreKilledTogetherAndReported)
{
    AddinFolder folder;
    folder.Add(Fake("hang_init"), "hang_a.adm");
    folder.Add(Fake("hang_init"), "hang_b.adm");
    WatchedLauncher launcher;
    folder.launcher = &launcher;
    // Met as soon as both are started: the folder's clock stands still.
    folder.probeTimeout = std::chrono::milliseconds(0);
    ASSERT_TRUE(folder.Load());
    EXPECT_TRUE(folder.host->Records().empty());
    EXPECT_EQ(folder.reports, (std::vector<std::string>{"hang_a.adm is not loaded: its trial start did not end.",
                                                        "hang_b.adm is not loaded: its trial start did not end."}));
    ASSERT_EQ(launcher.probes.size(), 2u);
    for (const auto& probe : launcher.probes) {
        EXPECT_EQ(probe->startsWhenKilled, 2) << probe->file;
        ASSERT_EQ(probe->end.wait_for(std::chrono::seconds(0)), std::future_status::ready) << probe->file;
        EXPECT_EQ(probe->end.get(), 128 + SIGKILL) << probe->file;
    }
}

// Without the probe, a failing start is caught in process: its message is
// shown and the add-in dropped, not kept as the original host did.
TEST(AddinHost, FailedStepsInProcessAreLoggedAndDropped)
{
    AddinFolder folder;
    for (const char* variant : {"no_main", "refuse_handshake", "fail_init"})
        folder.Add(Fake(variant));
    ASSERT_TRUE(folder.Load(false));
    EXPECT_TRUE(folder.host->Records().empty());
    EXPECT_TRUE(folder.Logged("no_main.adm is not loaded: it exports no AddinMain"));
    EXPECT_TRUE(folder.Logged("refuse_handshake.adm is not loaded: the handshake failed"));
    ASSERT_EQ(folder.reports.size(), 1u);
    EXPECT_EQ(folder.reports[0], "Failed to AIInitProc addin <FAKE:fail_init>");
}

TEST(AddinHost, EmptyFolderLoadsNothing)
{
    AddinFolder folder;
    EXPECT_FALSE(folder.Load());
    // The program then keeps no list.
    folder.host->Probe();
    EXPECT_FALSE(addin::LoadAddins(folder.host, folder.core));
    EXPECT_EQ(folder.host, nullptr);
}

// The handshake hands every add-in the program's window and instance: with
// either unknown no add-in starts at all.
TEST(AddinHost, NoAddinStartsBeforeTheProgramsWindowAndInstanceAreKnown)
{
    for (const AIHostInfo info : {AIHostInfo{0, 2}, AIHostInfo{1, 0}, AIHostInfo{0, 0}}) {
        SCOPED_TRACE(std::to_string(info.mainWindow) + " " + std::to_string(info.hostContext));
        AddinFolder folder;
        folder.Add(Fake("good"));
        folder.hostInfo = info;
        folder.Load(false);
        EXPECT_TRUE(folder.host->Records().empty());
        EXPECT_TRUE(folder.host->CollectTables(addin::kKindAcquisition).empty());
        EXPECT_TRUE(folder.Logged("good.adm is not loaded: the program's window is not known yet"));
    }
}

TEST(AddinHost, RefusesFilesOthersCanChange)
{
    AddinFolder folder;
    const std::filesystem::path file = folder.Add(Fake("good"));
    chmod(file.c_str(), 0666);
    ASSERT_TRUE(folder.Load());
    EXPECT_TRUE(folder.host->Records().empty());
    EXPECT_TRUE(folder.Logged("good.adm is not loaded: the file is writable by every user"));

    AddinFolder open;
    open.Add(Fake("good"));
    chmod(open.dir.path().c_str(), 0777);
    ASSERT_TRUE(open.Load());
    EXPECT_TRUE(open.host->Records().empty());
    EXPECT_TRUE(open.Logged("its folder is writable by every user"));
    chmod(open.dir.path().c_str(), 0700);
}

// Writable by a group that others may be in: refused.
TEST(AddinHost, RefusesFilesTheirGroupCanChange)
{
    AddinFolder group;
    const std::filesystem::path grouped = group.Add(Fake("good"));
    if (chown(grouped.c_str(), static_cast<uid_t>(-1), 65534) != 0) // "nogroup"
        GTEST_SKIP() << "only root can hand the file to another group here";
    chmod(grouped.c_str(), 0775);
    ASSERT_TRUE(group.Load());
    EXPECT_TRUE(group.host->Records().empty());
    EXPECT_TRUE(group.Logged("good.adm is not loaded: the file is writable by its group"));
}

// Two add-ins of one kind: both tables, in name order.
TEST(AddinHost, TablesOfOneKindInNameOrder)
{
    AddinFolder folder;
    folder.Add(Fake("good"), "b.adm");
    folder.Add(Fake("good"), "a.adm");
    ASSERT_TRUE(folder.Load(false));
    ASSERT_EQ(folder.host->Records().size(), 2u);
    EXPECT_EQ(folder.host->Records()[0].fileName, "a.adm");
    const std::vector<AIWord*> tables = folder.host->CollectTables(addin::kKindAcquisition);
    ASSERT_EQ(tables.size(), 2u);
    EXPECT_NE(tables[0], tables[1]);
    EXPECT_TRUE(folder.host->CollectTables(addin::kKindWaveConverter).empty());
}

// Names of any length are kept whole (the record has no fixed-size field).
TEST(AddinHost, LongFileNamesLoad)
{
    AddinFolder folder;
    const std::string name = std::string(60, 'n') + ".adm";
    folder.Add(Fake("good"), name);
    ASSERT_TRUE(folder.Load(false));
    ASSERT_EQ(folder.host->Records().size(), 1u);
    EXPECT_EQ(folder.host->Records()[0].fileName, name);
}

TEST(AddinWrappers, CheckByEntryCountAndTexts)
{
    AddinFolder folder;
    folder.Add(Fake("good"));
    ASSERT_TRUE(folder.Load(false));
    AIWord* table = folder.host->Records().at(0).exportedTable;
    addin::AIWio io;
    io.SetTable(table);
    EXPECT_FALSE(io.Check());
    {
        addin::AIWAcq acq;
        acq.SetTable(table);
        EXPECT_TRUE(acq.Check());
        EXPECT_EQ(acq.OpenAddin(), 1);
    }
    addin::AIWconv unattached;
    EXPECT_FALSE(unattached.Check());
    EXPECT_EQ(unattached.GetDataSize("x.zwf"), -1);
    EXPECT_EQ(unattached.GetRecordSize("x.zwf"), -1);
}

// The multi-camera bar takes the acquisition add-ins, each wrapped once.
TEST(AddinHost, AcquisitionAddinsGoToTheBarWrapped)
{
    AddinFolder folder;
    folder.Add(std::filesystem::path(FAKE_ADDIN_DIR) / "good.adm");
    folder.Add(WAVPORT_ADM);
    folder.Add(ZWF_READER);
    ASSERT_TRUE(folder.Load(false));
    const auto acquisition = addin::CollectAcquisitionAddins(*folder.host);
    ASSERT_EQ(acquisition.size(), 1u); // Wavport is a converter
    EXPECT_TRUE(acquisition.front()->Check());
    EXPECT_EQ(acquisition.front()->ExpectedCount(), 31);
}

// The wave host over an add-in folder, its log lines and messages recorded
// with the thread that received them.
struct HostOverFolder {
    AddinFolder folder;
    std::mutex mutex;
    std::vector<std::string> lines; // log lines and messages, "!" before a message
    bool offThread = false;         // a line came from another thread than the test's
    std::unique_ptr<WaveAddinHost> host;

    void Make(win::ProcessLauncher* launcher = nullptr)
    {
        WaveAddinHost::Options options;
        options.addins.folders = {folder.dir.path()};
        options.addins.probeProgram = ADDIN_PROBE;
        options.addins.launcher = launcher;
        options.addins.hostInfo = {1, 2};
        options.addins.clock = &folder.clock;
        const std::thread::id test = std::this_thread::get_id();
        options.addins.log = [this, test](const std::string& line) { Note(test, line); };
        options.addins.report = [this, test](const std::string& line) { Note(test, "!" + line); };
        options.iniPath = (folder.dir.path() / "program.ini").string();
        host = std::make_unique<WaveAddinHost>(std::move(options));
    }
    void Note(std::thread::id test, const std::string& line)
    {
        std::lock_guard<std::mutex> lock(mutex);
        offThread = offThread || std::this_thread::get_id() != test;
        lines.push_back(line);
    }
    std::vector<std::string> Lines()
    {
        std::lock_guard<std::mutex> lock(mutex);
        return lines;
    }
};

// Trial starts run on their own thread say nothing there: their lines and
// messages wait for the loading, which gives the very lines, in the same
// order, and the same add-ins, as a start in one go does.
TEST(WaveAddinHost, TrialsOnTheirOwnThreadLoadAsAStartInOneGo)
{
    const std::vector<std::string> variants{"good", "crash_init", "refuse_handshake", "slow_trial"};
    HostOverFolder inOneGo;
    for (const std::string& variant : variants)
        inOneGo.folder.Add(Fake(variant));
    inOneGo.Make();
    ASSERT_TRUE(inOneGo.host->Start());
    ASSERT_TRUE(inOneGo.host->Ready());

    HostOverFolder apart;
    for (const std::string& variant : variants)
        apart.folder.Add(Fake(variant));
    apart.Make();
    std::promise<std::thread::id> probed;
    apart.host->StartProbe([&probed] { probed.set_value(std::this_thread::get_id()); });
    std::future<std::thread::id> probedOn = probed.get_future();
    EXPECT_FALSE(apart.host->Ready());
    EXPECT_EQ(apart.host->Addins(), nullptr);
    EXPECT_NE(probedOn.get(), std::this_thread::get_id());
    EXPECT_TRUE(apart.Lines().empty());
    EXPECT_FALSE(apart.host->Ready()) << "loaded without being asked";
    EXPECT_TRUE(apart.host->Tables().readersWriters.empty());

    ASSERT_TRUE(apart.host->Finish());
    EXPECT_TRUE(apart.host->Ready());
    EXPECT_FALSE(apart.offThread);
    // The folders differ: compare the lines with the folder's name taken out.
    auto withoutFolder = [](std::vector<std::string> lines, const std::string& folder) {
        for (std::string& line : lines)
            for (size_t at; (at = line.find(folder)) != std::string::npos;)
                line.erase(at, folder.size());
        return lines;
    };
    EXPECT_EQ(withoutFolder(apart.Lines(), apart.folder.dir.path().string()),
              withoutFolder(inOneGo.Lines(), inOneGo.folder.dir.path().string()));
    ASSERT_NE(apart.host->Addins(), nullptr);
    std::vector<std::string> loaded;
    for (const addin::AddinRecord& record : apart.host->Addins()->Records())
        loaded.push_back(record.fileName);
    EXPECT_EQ(loaded, (std::vector<std::string>{"good.adm", "slow_trial.adm"}));
    EXPECT_TRUE(apart.host->Finish()) << "a second call answers the first one's result";
    EXPECT_EQ(apart.host->Addins()->Records().size(), 2u);
}

// What needs the add-ins before their trials ended waits for them (or runs
// them itself when none was started, or when no thread could take them) and
// finds them loaded.
TEST(WaveAddinHost, AFinishBeforeTheTrialsEndedWaitsForThem)
{
    testing_support::LimitedExecutor refusing(0);
    enum class Trials { Started, NotStarted, Refused };
    const struct {
        const char* name;
        Trials trials;
    } cases[] = {
        {"trials started", Trials::Started},
        {"no trial started", Trials::NotStarted},
        {"no thread can take the trials", Trials::Refused},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        HostOverFolder over;
        over.folder.Add(Fake("slow_trial"));
        over.folder.Add(WAVPORT_ADM);
        over.folder.Add(ZWF_READER);
        over.Make();
        std::atomic<int> probed{0};
        if (c.trials != Trials::NotStarted)
            over.host->StartProbe([&probed] { ++probed; },
                                  c.trials == Trials::Refused ? refusing : win::Executor::Shared());
        // Without a thread the end is told at once, for the loading to come.
        if (c.trials == Trials::Refused) {
            EXPECT_EQ(probed.load(), 1);
        }
        ASSERT_TRUE(over.host->Finish());
        EXPECT_TRUE(over.host->Ready());
        EXPECT_EQ(probed.load(), c.trials == Trials::NotStarted ? 0 : 1);
        ASSERT_NE(over.host->Addins(), nullptr);
        EXPECT_EQ(over.host->Addins()->Records().size(), 2u); // the reader is Wavport's, no add-in
        EXPECT_EQ(over.host->Tables().converters.size(), 1u);
    }
}

// A program that ends while a trial start still runs ends it, loads
// nothing and writes no graph settings it never read.
TEST(WaveAddinHost, StoppingDuringTheTrialsKillsThemAndWritesNothing)
{
    HostOverFolder over;
    over.folder.Add(Fake("hang_init"));
    over.folder.Add(Fake("good"));
    // Tells when both probes were started (they start side by side).
    struct CountingLauncher : WatchedLauncher {
        std::unique_ptr<win::ChildProcess> Start(const win::ProcessStart& start, win::ProcessEnded ended) override
        {
            auto child = WatchedLauncher::Start(start, std::move(ended));
            std::lock_guard<std::mutex> lock(mutex);
            ++started;
            more.notify_all();
            return child;
        }
        std::mutex mutex;
        std::condition_variable more;
        int started = 0;
    } launcher;
    over.Make(&launcher);
    std::atomic<bool> probed{false};
    over.host->StartProbe([&probed] { probed = true; });
    {
        std::unique_lock<std::mutex> lock(launcher.mutex);
        launcher.more.wait(lock, [&] { return launcher.started == 2; });
    }
    over.host->Stop();
    EXPECT_TRUE(probed);
    EXPECT_FALSE(over.host->Ready());
    EXPECT_EQ(over.host->Addins(), nullptr);
    EXPECT_TRUE(over.Lines().empty()) << over.Lines().front();
    EXPECT_FALSE(std::filesystem::exists(over.folder.dir.path() / "program.ini"));
    ASSERT_EQ(launcher.probes.size(), 2u);
    const auto& hang = launcher.probes[0]->file.find("hang_init") != std::string::npos ? launcher.probes[0]
                                                                                        : launcher.probes[1];
    EXPECT_NE(hang->startsWhenKilled, 0);
    ASSERT_EQ(hang->end.wait_for(std::chrono::seconds(0)), std::future_status::ready);
    EXPECT_EQ(hang->end.get(), 128 + SIGKILL);
}

} // namespace
