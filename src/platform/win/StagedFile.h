#pragma once

// A file written under a temporary name beside its target and renamed over
// the target only by Commit(), so that a write that fails (disk full, no
// permission) or is abandoned never leaves a partial file under the target
// name and keeps an existing target as it was. Large outputs are written
// piece by piece without being gathered in memory first.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>
#include <sys/stat.h>

namespace win {

class StagedFile {
public:
    struct Piece {
        const void* data;
        size_t size;
    };
    enum class Durability {
        Rename,        // the rename alone: the data reaches the disk when the system writes it back
        SyncThenRename // the data is on the disk before the new name can be seen
    };
    // What becomes of a file the commit replaces: removed before Commit
    // returns, or by another thread, for a writer of many files that need
    // not wait while the disk takes back the blocks of each one it replaced
    // (on a disk that discards freed blocks at once, ten milliseconds and
    // more). Either way the new file has the name when Commit returns.
    enum class Replaced { RemovedHere, RemovedByAnotherThread };

    // `mode` is the permission bits the file gets (without one: 0666 less the
    // process's umask, as any newly created file); a failure to set them
    // makes Commit fail. The temporary file is closed on exec, so a program
    // started meanwhile never holds it open.
    explicit StagedFile(std::string target, std::optional<mode_t> mode = std::nullopt);
    ~StagedFile(); // removes the temporary file unless committed
    StagedFile(const StagedFile&) = delete;
    StagedFile& operator=(const StagedFile&) = delete;

    // False when the temporary file could not be created.
    bool IsOpen() const { return fd_ >= 0; }
    const std::string& Target() const { return target_; }
    // The temporary file's name, for a writer that is given only a name (a
    // library that opens and writes the file itself): what lies under that
    // name at Commit() is what replaces the target. Empty when not open.
    const std::string& TemporaryPath() const { return temp_; }
    // The written file's status as the target will have it after Commit: the
    // rename keeps the inode, size and modification time.
    bool Status(struct stat& out) const;

    // Appends all bytes; false on failure, which also makes Commit fail: a
    // sequential writer cannot repair what it has lost.
    bool Write(const void* data, size_t size);
    // Writes the pieces one after the other from `offset`, leaving the append
    // position alone. A failure here does not stop the commit: the caller may
    // cut the file back (Truncate) and go on.
    bool WriteAt(int64_t offset, const Piece* pieces, size_t count);
    bool Truncate(int64_t size);

    // Closes and renames over the target; false when any step failed (the
    // sync, the close, which may be the first to tell of a failed write, or
    // the rename), which removes the temporary file: a write that failed
    // never takes the target's name.
    bool Commit(Durability durability = Durability::Rename, Replaced replaced = Replaced::RemovedHere);
    // Closes and removes the temporary file; the target stays as it was.
    void Discard();

private:
    std::string target_;
    std::string temp_;
    int fd_ = -1;
    bool failed_ = false;
};

// The whole file at once through a StagedFile, synced before the rename
// unless `durability` says otherwise, with the permission bits `mode`
// (without: as a newly created file).
bool WriteFileReplacing(const std::string& path, std::string_view bytes, std::optional<mode_t> mode = std::nullopt,
                        StagedFile::Durability durability = StagedFile::Durability::SyncThenRename,
                        StagedFile::Replaced replaced = StagedFile::Replaced::RemovedHere);

// Removes from `folder` the temporary files of StagedFiles whose process was
// killed while writing, for targets ending in one of `extensions` (".jpg"):
// those no live StagedFile holds. The number removed.
int RemoveAbandonedStagedFiles(const std::string& folder, const std::vector<std::string>& extensions);

} // namespace win
