#include "platform/win/MappedFile.h"

#include "platform/win/RegularFile.h"

#include <csetjmp>
#include <csignal>
#include <mutex>

#include <pthread.h>

#include <sys/mman.h>
#include <sys/stat.h>
#include <sys/vfs.h>
#include <unistd.h>

namespace win {

namespace {

// File systems whose files another machine, a server or a user-space
// program may change under a mapping.
bool IsRemoteOrUserSpace(const std::string& path)
{
    struct statfs fs {};
    if (::statfs(path.c_str(), &fs) != 0)
        return true;
    switch (static_cast<unsigned long>(fs.f_type)) {
    case 0x6969UL: // NFS
    case 0x517BUL: // SMB
    case 0xFF534D42UL: // CIFS
    case 0xFE534D42UL: // SMB2
    case 0x65735546UL: // FUSE
    case 0x01021997UL: // 9P
    case 0x00C36400UL: // Ceph
    case 0x5346414FUL: // AFS
    case 0x73757245UL: // Coda
    case 0x47504653UL: // GPFS
    case 0x0BD00BD0UL: // Lustre
        return true;
    default: return false;
    }
}

// The read under way on this thread, where a fault in it jumps back to.
thread_local sigjmp_buf* guarded = nullptr;
struct sigaction previous {};

void OnBusError(int signal, siginfo_t* info, void* context)
{
    if (sigjmp_buf* back = guarded) {
        guarded = nullptr;
        siglongjmp(*back, 1);
    }
    // Not a guarded read: as the handler before would have had it.
    if ((previous.sa_flags & SA_SIGINFO) != 0 && previous.sa_sigaction != nullptr) {
        previous.sa_sigaction(signal, info, context);
        return;
    }
    if (previous.sa_handler != SIG_IGN && previous.sa_handler != SIG_DFL && previous.sa_handler != nullptr) {
        previous.sa_handler(signal);
        return;
    }
    ::signal(SIGBUS, SIG_DFL);
    ::raise(SIGBUS);
}

void InstallHandler()
{
    static std::once_flag once;
    std::call_once(once, [] {
        struct sigaction action {};
        action.sa_sigaction = OnBusError;
        action.sa_flags = SA_SIGINFO | SA_NODEFER;
        sigemptyset(&action.sa_mask);
        ::sigaction(SIGBUS, &action, &previous);
    });
}

} // namespace

std::shared_ptr<const MappedFile> MappedFile::Open(const std::string& path)
{
    if (IsRemoteOrUserSpace(path))
        return nullptr;
    const int fd = OpenRegularFileForReading(path);
    if (fd < 0)
        return nullptr;
    struct stat st {};
    void* data = MAP_FAILED;
    if (::fstat(fd, &st) == 0 && st.st_size > 0)
        data = ::mmap(nullptr, static_cast<size_t>(st.st_size), PROT_READ, MAP_SHARED, fd, 0);
    ::close(fd);
    if (data == MAP_FAILED)
        return nullptr;
    InstallHandler();
    return std::shared_ptr<const MappedFile>(
        new MappedFile(static_cast<const uint8_t*>(data), static_cast<size_t>(st.st_size)));
}

MappedFile::~MappedFile() { ::munmap(const_cast<uint8_t*>(data_), size_); }

bool MappedFile::Holds(int64_t offset, size_t bytes) const
{
    return offset >= 0 && static_cast<uint64_t>(offset) <= size_ && bytes <= size_ - static_cast<size_t>(offset);
}

bool ReadMapped(void (*read)(void* context), void* context)
{
    sigjmp_buf back;
    // The signal mask is not saved (that would cost a system call a read).
    // The handler runs with SIGBUS unblocked (SA_NODEFER), but a runtime
    // that catches the signal first and calls the handler from its own (as
    // a thread sanitizer does) leaves SIGBUS blocked when the handler jumps
    // out, and a second fault would then end the program: a failed read
    // unblocks it.
    if (sigsetjmp(back, 0) != 0) {
        sigset_t bus;
        sigemptyset(&bus);
        sigaddset(&bus, SIGBUS);
        pthread_sigmask(SIG_UNBLOCK, &bus, nullptr);
        return false;
    }
    guarded = &back;
    read(context);
    guarded = nullptr;
    return true;
}

} // namespace win
