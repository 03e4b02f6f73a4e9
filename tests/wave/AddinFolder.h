#pragma once

// A temporary add-in folder holding copies of built add-ins and readers,
// and a host over it that records its log lines and messages. The trial
// starts' time limit goes by a clock that stands still: however long a
// loaded machine takes to run a probe, none runs out of time, unless a test
// sets a limit of 0, which has passed once the probes are started.

#include "platform/win/Clock.h"
#include "support/TempDir.h"
#include "wave/AddinFiles.h"
#include "wave/CoreTable.h"

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

struct AddinFolder {
    testing_support::TempDir dir;
    std::vector<std::string> log;
    std::vector<std::string> reports;
    AIWord* core = addin::CreateCoreTable();
    std::unique_ptr<addin::CAddinFiles> host;
    std::chrono::milliseconds probeTimeout{20000};
    win::ManualClock clock;
    win::ProcessLauncher* launcher = nullptr;
    std::filesystem::path startMark;
    // The program's window and instance as the add-ins are told them.
    AIHostInfo hostInfo{1, 2};

    ~AddinFolder()
    {
        host.reset();
        addin::TableFree(core);
    }

    std::filesystem::path Add(const std::filesystem::path& built, const std::string& name = {})
    {
        const std::filesystem::path to = dir.path() / (name.empty() ? built.filename().string() : name);
        std::filesystem::copy_file(built, to, std::filesystem::copy_options::overwrite_existing);
        return to;
    }

    bool Load(bool probe = true)
    {
        addin::CAddinFiles::Options options;
        options.folders = {dir.path()};
        if (probe)
            options.probeProgram = ADDIN_PROBE;
        options.probeTimeout = probeTimeout;
        options.clock = &clock;
        options.launcher = launcher;
        options.startMark = startMark;
        options.hostInfo = hostInfo;
        options.log = [this](const std::string& line) { log.push_back(line); };
        options.report = [this](const std::string& line) { reports.push_back(line); };
        host = std::make_unique<addin::CAddinFiles>(options);
        return host->Load(core);
    }

    bool Logged(const std::string& part) const
    {
        for (const std::string& line : log) {
            if (line.find(part) != std::string::npos)
                return true;
        }
        return false;
    }
};
