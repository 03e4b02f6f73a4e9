#include "wave/AddinFiles.h"

#include "platform/win/FindFile.h"
#include "platform/win/Module.h"
#include "platform/win/ProcessLauncher.h"
#include "platform/win/RegularFile.h"
#include "platform/win/StagedFile.h"
#include "wave/CoreTable.h"
#include "wave/TrustedFile.h"

#include <dlfcn.h>
#include <sys/stat.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string_view>

namespace addin {

namespace {

std::string NameOf(const AddinRecord& record)
{
    return record.name ? std::string(record.name) : record.fileName;
}

// The handshake of one loaded library; fills the record's descriptor words.
// Empty when it passed, else the step that failed.
std::string Handshake(AddinRecord& record, AIWord* core, AIHostInfo hostInfo)
{
    auto addinMain = reinterpret_cast<AddinMainProc>(dlsym(record.handle, "AddinMain"));
    if (!addinMain)
        return "it exports no AddinMain";
    int32_t answered = 0;
    AIWord handshakeWord = 0;
    if (addinMain(kInterfaceVersion, &answered, &handshakeWord, &hostInfo) == 0)
        return "AddinMain refused";
    AIWord request[3] = {static_cast<AIWord>(kInterfaceVersion), reinterpret_cast<AIWord>(core), 0};
    auto handshake = reinterpret_cast<AddinHandshakeProc>(handshakeWord);
    if (!handshake || handshake(answered, request) == 0 || request[2] == 0)
        return "the handshake failed";
    AIWord descriptor[6] = {static_cast<AIWord>(kInterfaceVersion), 0, 0, 0, 0, 0};
    auto query = reinterpret_cast<AddinQueryProc>(request[2]);
    if (query(kInterfaceVersion, descriptor) == 0)
        return "the query failed";
    for (int i = 1; i < 6; ++i) {
        if (descriptor[i] == 0)
            return "the query left a procedure unset";
    }
    record.version = descriptor[0];
    record.name = reinterpret_cast<const char*>(descriptor[1]);
    record.exportHFTs = reinterpret_cast<AIExportHFTsProcType>(descriptor[2]);
    record.importReplaceAndRegister = reinterpret_cast<AIImportReplaceAndRegisterProcType>(descriptor[3]);
    record.init = reinterpret_cast<AIInitProcType>(descriptor[4]);
    record.term = reinterpret_cast<AITermProcType>(descriptor[5]);
    return {};
}

void* OpenLibrary(const std::filesystem::path& path)
{
    return dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
}

} // namespace

std::filesystem::path GetAddinFolder()
{
    const std::filesystem::path folder = win::ProgramFolder();
    if (folder.empty())
        return {};
    return folder / "addins";
}

std::string WhyTableRefused(const AIWord* table)
{
    if (!table)
        return {};
    if (!IsHostTable(table))
        return "its exported table was not made by the host";
    if (!TableValidate(table))
        return "its exported table has an entry unset";
    return {};
}

int ProbeAddin(const std::filesystem::path& file)
{
    AIWord* core = CreateCoreTable();
    AddinRecord record;
    record.handle = OpenLibrary(file);
    int result = kProbePassed;
    if (!record.handle || !Handshake(record, core, AIHostInfo{0, 0}).empty())
        result = kProbeRefused;
    int32_t kind = 0;
    if (result == kProbePassed &&
        (record.exportHFTs(reinterpret_cast<AIWord*>(&record.exportedTable)) == 0 ||
         !WhyTableRefused(record.exportedTable).empty() || record.importReplaceAndRegister() == 0 ||
         record.init(&kind) == 0))
        result = kProbeRefused;
    if (record.term)
        record.term();
    TableFree(core);
    // The library stays loaded: the probe process ends right after.
    return result;
}

CAddinFiles::CAddinFiles(Options options) : options_(std::move(options)) {}

CAddinFiles::~CAddinFiles() { UnloadAll(); }

void CAddinFiles::Log(const std::string& text) const
{
    if (holding_)
        held_.emplace_back(false, text);
    else if (options_.log)
        options_.log(text);
}

void CAddinFiles::Report(const std::string& text) const
{
    if (holding_) {
        held_.emplace_back(true, text);
        return;
    }
    Log(text);
    if (options_.report)
        options_.report(text);
}

bool CAddinFiles::Load(AIWord* core)
{
    Probe();
    return Finish(core);
}

void CAddinFiles::Probe()
{
    holding_ = true;
    held_.clear();
    passed_.clear();
    lastMark_.clear();
    keepLastMark_ = false;
    if (!options_.startMark.empty() && !win::ReadRegularFile(options_.startMark.string(), lastMark_, 64 * 1024))
        lastMark_.clear();
    ListFiles();
    ProbeTrusted();
    holding_ = false;
}

void CAddinFiles::CancelProbe()
{
    {
        std::lock_guard<std::mutex> lock(probeMutex_);
        probeCancelled_ = true;
    }
    probeEnded_.notify_all();
}

bool CAddinFiles::Finish(AIWord* core)
{
    core_ = core;
    for (const auto& [report, text] : std::exchange(held_, {}))
        report ? Report(text) : Log(text);
    if (records_.empty())
        return false;
    OpenLibraries();
    Handshake();
    // Every add-in exports before any imports, and all import before any
    // is initialised.
    RunStep("AIExportHFTsProc", [](AddinRecord& r) { return r.exportHFTs(reinterpret_cast<AIWord*>(&r.exportedTable)); });
    CheckExportedTables();
    RunStep("AIImportReplaceAndRegisterProc", [](AddinRecord& r) { return r.importReplaceAndRegister(); });
    RunStep("AIInitProc", [](AddinRecord& r) {
        r.kind = 0;
        return r.init(&r.kind);
    });
    MarkStart(nullptr, nullptr);
    Compact();
    for (const AddinRecord& record : records_)
        Log(record.fileName + " loaded from " + record.path.parent_path().string() + " (" + NameOf(record) +
            ", kind " + std::to_string(record.kind) + ")");
    return true;
}

void CAddinFiles::ListFiles()
{
    records_.clear();
    for (const std::filesystem::path& folder : options_.folders) {
        if (folder.empty())
            continue;
        for (const win::FoundFile& found : win::FindFiles(folder, "*.adm")) {
            if (found.isDirectory)
                continue;
            AddinRecord record;
            record.fileName = found.name;
            record.path = found.path;
            records_.push_back(std::move(record));
        }
    }
}

std::vector<bool> CAddinFiles::ProbeAll(const std::vector<const AddinRecord*>& records)
{
    std::vector<bool> passed(records.size(), true);
    if (options_.probeProgram.empty())
        return passed;
    win::ProcessLauncher& launcher = options_.launcher ? *options_.launcher : win::DefaultProcessLauncher();
    // Before the children: a child going away withdraws its end report, so
    // none writes here after this function.
    std::vector<int> codes(records.size(), -1); // under probeMutex_; -1 while running
    std::vector<std::unique_ptr<win::ChildProcess>> running(records.size());
    for (size_t i = 0; i < records.size(); ++i) {
        win::ProcessStart start;
        start.program = options_.probeProgram;
        start.arguments = {records[i]->path.string()};
        running[i] = launcher.Start(start, [this, &codes, i](int code) {
            {
                std::lock_guard<std::mutex> lock(probeMutex_);
                codes[i] = code;
            }
            probeEnded_.notify_all();
        });
        if (!running[i]) {
            Report(records[i]->fileName + " is not loaded: its trial start could not be run.");
            passed[i] = false;
        }
    }
    win::Clock& clock = options_.clock ? *options_.clock : win::Clock::Steady();
    const win::Clock::Time deadline = clock.Now() + options_.probeTimeout;
    std::vector<int> ended;
    bool cancelled = false;
    {
        std::unique_lock<std::mutex> lock(probeMutex_);
        const auto over = [&] {
            for (size_t i = 0; i < records.size(); ++i) {
                if (running[i] && codes[i] < 0)
                    return probeCancelled_;
            }
            return true;
        };
        while (!over() && clock.Now() < deadline)
            clock.WaitUntil(lock, probeEnded_, deadline);
        ended = codes;
        cancelled = probeCancelled_;
    }
    for (size_t i = 0; i < records.size(); ++i) {
        if (!running[i])
            continue;
        const std::string& fileName = records[i]->fileName;
        passed[i] = false;
        if (ended[i] < 0) {
            // Killed, not left running: the reaper collects it.
            running[i]->Kill();
            if (cancelled)
                Log(fileName + " is not loaded: the program ended before its trial start did");
            else
                Report(fileName + " is not loaded: its trial start did not end.");
            continue;
        }
        const int code = ended[i];
        if (code == 0)
            Report("The add-in " + fileName + " ended its trial start before it was done and is not loaded.");
        else if (code == kProbeRefused)
            Log(fileName + " is not loaded: it failed its trial start");
        else if (code != kProbePassed)
            Report("The add-in " + fileName + " crashed while starting (exit code " + std::to_string(code) +
                   ") and is not loaded.");
        passed[i] = code == kProbePassed;
    }
    return passed;
}

void CAddinFiles::ProbeTrusted()
{
    std::vector<size_t> trusted;
    for (size_t i = 0; i < records_.size(); ++i) {
        const AddinRecord& record = records_[i];
        if (const std::string why = WhyUntrusted(record.path); !why.empty())
            Log(record.fileName + " is not loaded: " + why);
        else if (DiedInLastStart(record))
            Report("The add-in " + record.fileName +
                   " stopped the program while it was starting last time and is not loaded.");
        else
            trusted.push_back(i);
    }
    std::vector<const AddinRecord*> trial;
    for (size_t i : trusted)
        trial.push_back(&records_[i]);
    const std::vector<bool> passed = ProbeAll(trial);
    for (size_t k = 0; k < trusted.size(); ++k) {
        if (passed[k])
            passed_.push_back(trusted[k]);
    }
}

void CAddinFiles::OpenLibraries()
{
    for (size_t i : std::exchange(passed_, {})) {
        AddinRecord& record = records_[i];
        MarkStart(&record, "load");
        record.handle = OpenLibrary(record.path);
        if (!record.handle)
            Log(record.fileName + " is not loaded: " + std::string(dlerror()));
    }
}

void CAddinFiles::Handshake()
{
    if (!core_)
        return;
    // An add-in is told the program's window and instance as it starts:
    // without them none may start, and the opened libraries go again.
    if (options_.hostInfo.mainWindow == 0 || options_.hostInfo.hostContext == 0) {
        for (AddinRecord& record : records_)
            if (record.handle)
                Drop(record, "the program's window is not known yet");
        return;
    }
    for (AddinRecord& record : records_) {
        record.name = nullptr;
        if (!record.handle)
            continue;
        MarkStart(&record, "AddinMain");
        if (const std::string why = addin::Handshake(record, core_, options_.hostInfo); !why.empty())
            Drop(record, why);
    }
}

void CAddinFiles::RunStep(const char* step, const std::function<int32_t(AddinRecord&)>& call)
{
    for (AddinRecord& record : records_) {
        if (!record.handle || !record.name)
            continue;
        MarkStart(&record, step);
        if (call(record) == 0) {
            Report("Failed to " + std::string(step) + " addin <" + NameOf(record) + ">");
            if (record.term)
                record.term();
            Drop(record, std::string(step) + " failed");
        }
    }
}

void CAddinFiles::CheckExportedTables()
{
    for (AddinRecord& record : records_) {
        if (!record.handle || !record.name)
            continue;
        if (const std::string why = WhyTableRefused(record.exportedTable); !why.empty()) {
            Report("The add-in " + record.fileName + " is not loaded: " + why + ".");
            if (record.term)
                record.term();
            Drop(record, why);
        }
    }
}

namespace {

// The identity of a file's content as far as a start mark needs it.
std::string FileStamp(const std::filesystem::path& path)
{
    struct stat st{};
    if (::stat(path.c_str(), &st) != 0)
        return {};
    return std::to_string(st.st_size) + " " + std::to_string(st.st_mtim.tv_sec) + "." +
           std::to_string(st.st_mtim.tv_nsec);
}

// A start mark replaces the last one whole, without a sync: it only has to
// outlive this process, not the machine, and each sync stalls the start.
bool WriteStartMark(const std::filesystem::path& path, std::string_view text)
{
    win::StagedFile file(path.string());
    return file.Write(text.data(), text.size()) && file.Commit(win::StagedFile::Durability::Rename);
}

} // namespace

void CAddinFiles::MarkStart(const AddinRecord* record, const char* step) const
{
    if (options_.startMark.empty())
        return;
    if (!record) {
        std::error_code ignored;
        if (keepLastMark_)
            WriteStartMark(options_.startMark, lastMark_);
        else
            std::filesystem::remove(options_.startMark, ignored);
        return;
    }
    // Three lines: the file, its stamp, the step.
    const std::string text = record->path.string() + "\n" + FileStamp(record->path) + "\n" + step + "\n";
    if (!WriteStartMark(options_.startMark, text))
        Log("the start mark " + options_.startMark.string() + " cannot be written");
}

bool CAddinFiles::DiedInLastStart(const AddinRecord& record)
{
    const std::string& text = lastMark_;
    const size_t first = text.find('\n');
    const size_t second = first == std::string::npos ? first : text.find('\n', first + 1);
    if (second == std::string::npos)
        return false;
    const bool died = text.substr(0, first) == record.path.string() &&
                      text.substr(first + 1, second - first - 1) == FileStamp(record.path);
    keepLastMark_ = keepLastMark_ || died;
    if (died)
        Log(record.fileName + " is not loaded: the last start ended in its " +
            text.substr(second + 1, text.find('\n', second + 1) - second - 1) + " step");
    return died;
}

void CAddinFiles::Drop(AddinRecord& record, const std::string& why)
{
    Log(record.fileName + " is not loaded: " + why);
    if (record.handle)
        dlclose(record.handle);
    record.handle = nullptr;
    record.name = nullptr;
    record.exportedTable = nullptr;
}

void CAddinFiles::Compact()
{
    std::erase_if(records_, [](const AddinRecord& r) { return !r.handle || !r.name; });
}

void CAddinFiles::UnloadAll()
{
    for (AddinRecord& record : records_) {
        if (record.term)
            record.term();
        if (record.handle)
            dlclose(record.handle);
    }
    records_.clear();
}

bool LoadAddins(std::unique_ptr<CAddinFiles>& list, AIWord* core)
{
    if (list && core && list->Finish(core))
        return true;
    list.reset();
    return false;
}

std::vector<AIWord*> CAddinFiles::CollectTables(int32_t kind) const
{
    std::vector<AIWord*> tables;
    for (const AddinRecord& record : records_) {
        if (record.kind == kind && record.exportedTable)
            tables.push_back(record.exportedTable);
    }
    return tables;
}

} // namespace addin
