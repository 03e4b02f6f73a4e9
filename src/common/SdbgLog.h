#pragma once

// The debug log "usrmisc.log" beside the program: one dated line per report,
// rotated by size into numbered backups (usrmisc0.log is the oldest). Its size
// limit and backup count come from "usrmisc.ini" there ([LOG] LOGMAX, default
// 50000 bytes, and BACKUPNUM, default 5).

#include "platform/win/CriticalSection.h"

#include <cstdint>
#include <filesystem>
#include <string>

class SdbgLog {
public:
    static constexpr int32_t kDefaultSizeLimit = 50000;
    static constexpr int32_t kDefaultBackupCount = 5;

    SdbgLog() = default;
    virtual ~SdbgLog() = default;
    SdbgLog(const SdbgLog&) = delete;
    SdbgLog& operator=(const SdbgLog&) = delete;

    // False, changing nothing, for an empty folder or file name or a limit or
    // count below 1.
    bool SetFile(const std::string& folder, const std::string& fileName, int32_t sizeLimit, int32_t backupCount);
    // SetFile with the limit and count read from the ini file in `folder`.
    bool Configure(const std::string& folder, const std::string& fileName, const std::string& iniName);
    // The file name written into every line (the program's name).
    void SetProgramName(const std::string& name);

    // Rotates when the file has reached the limit, then appends the line.
    // Serialised: concurrent reports give whole lines.
    void Write(const std::string& text);
    // True when it rotated.
    bool RotateIfNeeded();
    void WriteEntry(const std::string& text);

    // Moves `fileName` to the newest numbered backup, keeping the newest
    // `backupCount` backups renumbered from 0. Only the file itself and
    // backups named base + digits + ".log" are touched.
    static void Rotate(const std::string& folder, const std::string& fileName, int32_t backupCount);

    bool IsSetUp() const { return setUp_; }
    const std::string& Path() const { return path_; }
    int32_t SizeLimit() const { return sizeLimit_; }
    int32_t BackupCount() const { return backupCount_; }

private:
    std::string folder_;
    std::string path_;
    std::string fileName_;
    int32_t sizeLimit_ = 0;
    int32_t backupCount_ = 0;
    bool setUp_ = false;
    std::string programName_;
    win::CriticalSection lock_;
};

// The files (not folders) in `folder` whose names match base + "*.log",
// letter case ignored; -1 when nothing at all matches.
int32_t CountLogFiles(const std::string& folder, const std::string& base);

// Sets `log` up beside the program: "usrmisc.log" with the limits of
// "usrmisc.ini" in the program's folder, and the program's file name (with
// its extension) in every line. False, the log left not set up, for an
// empty path.
bool InitDebugLog(SdbgLog& log, const std::filesystem::path& programPath);

// The process's debug log, set up on first use by InitDebugLog with the
// running program's path.
SdbgLog& DebugLog();

// Writes "<file> line:<line>, code:0x<code>" to the debug log; nothing for a
// null file name.
void ReportDebugError(const char* fileName, int line, uint32_t code);
