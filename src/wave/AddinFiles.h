#pragma once

// The add-in host: loads the ".adm" add-ins of the trusted add-in folders,
// runs the handshake and the life-cycle procedures over all of them, keeps
// the ones that passed every step and unloads them at the end.
//
// A file is loaded only from the program's own add-in folder or the one
// opt-in folder, and only when neither the file nor its folder can be
// changed by another user. Before any code of a file runs in this process,
// a probe process loads it and runs the same steps, so an add-in whose start
// crashes or hangs costs the probe, not the program. The probes of all files
// run at once, so start-up waits for the slowest, not for their sum. A file failing any step is
// closed again and dropped; every outcome is logged.
//
// The trial starts need no code of a file in this process, so they may run
// on a thread of their own (Probe) while the program shows its window; the
// loading proper (Finish) runs on the thread that uses the add-ins.

#include "platform/win/Clock.h"
#include "platform/win/ProcessLauncher.h"
#include "wave/AddinAbi.h"

#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

namespace addin {

struct AddinRecord {
    std::string fileName;          // as listed, without folder
    std::filesystem::path path;
    int32_t kind = 0;              // written by AIInitProc
    void* handle = nullptr;        // the loaded library
    AIWord version = 0;            // negotiated descriptor version
    const char* name = nullptr;    // owned by the add-in
    AIExportHFTsProcType exportHFTs = nullptr;
    AIImportReplaceAndRegisterProcType importReplaceAndRegister = nullptr;
    AIInitProcType init = nullptr;
    AITermProcType term = nullptr;
    AIWord* exportedTable = nullptr; // owned by the add-in
};

// The folder "addins" beside the executable.
std::filesystem::path GetAddinFolder();

// What the probe process does with one file: the handshake and the life-cycle
// steps with a CORE table of its own; kProbePassed when all passed,
// kProbeRefused when a step refused. The pass is an exit code of its own, so
// an add-in that ends the probe early with exit(0) fails its trial; any
// other end (a signal, a sanitizer's exit code) counts as a crash.
constexpr int kProbeRefused = 3;
constexpr int kProbePassed = 86;
int ProbeAddin(const std::filesystem::path& file);

// Why an add-in's exported table may not be used, or empty when it may: it
// must be one the host's CORE table made, with every entry set. A null table
// (nothing exported) may.
std::string WhyTableRefused(const AIWord* table);

class CAddinFiles {
public:
    struct Options {
        // Searched in order; each folder's files sorted by name.
        std::vector<std::filesystem::path> folders;
        // The probe program ("addin_probe <file>"); empty runs no probe.
        std::filesystem::path probeProgram;
        // How long the probes, run side by side, may take together; a probe
        // still running then is killed and its file counts as failed.
        std::chrono::milliseconds probeTimeout{20000};
        // The time that limit goes by; null: the steady clock.
        win::Clock* clock = nullptr;
        // Starts the probes; null: the program's own launcher.
        win::ProcessLauncher* launcher = nullptr;
        AIHostInfo hostInfo{0, 0};
        std::function<void(const std::string&)> log;
        // Messages for the user (failed life-cycle steps, crashed starts).
        std::function<void(const std::string&)> report;
        // Names the file whose start runs in this process, step by step, and
        // is removed when all started. A start that finds it left by a
        // program that died there skips that file, while it is unchanged.
        // Empty: none is kept.
        std::filesystem::path startMark;
    };

    explicit CAddinFiles(Options options);
    // Ends and unloads whatever is still loaded.
    ~CAddinFiles();
    CAddinFiles(const CAddinFiles&) = delete;
    CAddinFiles& operator=(const CAddinFiles&) = delete;

    // Probe and Finish in one: false when no folder holds an add-in file.
    bool Load(AIWord* core);
    // Lists the files and runs every step that runs no code of a file in
    // this process: the trust checks and the trial starts. On any thread,
    // while nothing else uses this object; its log lines and messages are
    // held until Finish, which runs on the thread that may show them.
    void Probe();
    // Ends the trial starts still running at once, from any thread; their
    // files are not loaded. For a program that ends before they did.
    void CancelProbe();
    // Loads the files whose trial passed and runs their starts in this
    // process; false when no folder holds an add-in file.
    bool Finish(AIWord* core);
    void UnloadAll();

    const std::vector<AddinRecord>& Records() const { return records_; }
    // The exported tables of the add-ins of a kind, in record order.
    std::vector<AIWord*> CollectTables(int32_t kind) const;

private:
    void ListFiles();
    // One answer per record: true when its probe passed (or none is run).
    std::vector<bool> ProbeAll(const std::vector<const AddinRecord*>& records);
    // The trusted files' trial starts; the ones that passed become passed_.
    void ProbeTrusted();
    void OpenLibraries();
    void Handshake();
    void RunStep(const char* step, const std::function<int32_t(AddinRecord&)>& call);
    void CheckExportedTables();
    void MarkStart(const AddinRecord* record, const char* step) const;
    // Whether the previous start died in this file's start, the file unchanged since.
    bool DiedInLastStart(const AddinRecord& record);
    void Compact();
    void Drop(AddinRecord& record, const std::string& why);
    void Log(const std::string& text) const;
    void Report(const std::string& text) const;

    Options options_;
    AIWord* core_ = nullptr;
    std::vector<AddinRecord> records_;
    std::vector<size_t> passed_; // records trusted and through their trial, for Finish
    std::string lastMark_;       // as the previous start left it
    bool keepLastMark_ = false;  // its file was skipped: it stays skipped next time
    // While Probe runs: its lines wait here, true for a message to the user.
    mutable bool holding_ = false;
    mutable std::vector<std::pair<bool, std::string>> held_;
    // The trial starts' ends (and a cancel) wake the wait for them.
    std::mutex probeMutex_;
    std::condition_variable probeEnded_;
    bool probeCancelled_ = false;
};

// Loads the list's add-ins over the CORE table once its trial starts have
// run (Probe); a list that loads none, or a missing table, leaves the
// caller without a list.
bool LoadAddins(std::unique_ptr<CAddinFiles>& list, AIWord* core);

} // namespace addin
