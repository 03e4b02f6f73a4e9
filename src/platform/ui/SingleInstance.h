#pragma once

// One running copy of the program. The first start holds a lock on a file
// of the given name in the user's private runtime folder
// (win::PrivateRuntimeFolder: $XDG_RUNTIME_DIR, else a folder of the user's
// own, never the shared /tmp) and, once its window is up, listens on a Unix
// socket beside it. A later start finds the lock held, asks the first copy
// through the socket to raise its window (only when the socket's owner is
// the same user) and quits without touching any file. The lock is the
// system's own (flock): it ends with the process that holds it, so a copy
// that crashed leaves nothing that blocks the next start.

#include <QObject>

#include <filesystem>
#include <map>
#include <memory>
#include <string>

class QSocketNotifier;
class QWidget;

namespace ui {

class SingleInstance : public QObject {
    Q_OBJECT
public:
    enum class Start {
        First,  // this process holds the lock
        Second, // another copy runs
        Failed, // the lock file could not be made (no private folder, or not writable)
    };

    explicit SingleInstance(const std::string& name, QObject* parent = nullptr);
    ~SingleInstance() override;

    // Takes the lock; the lock is held until this object is destroyed.
    Start Acquire();

    // For a second start: asks the running copy to raise its window. True
    // when it answered within timeoutMs (it may still be starting up and not
    // listening yet, so connecting is retried until then).
    bool AskFirstToRaise(int timeoutMs = 3000);

    // For the first start, once its main window exists: answers later starts.
    // False when the socket cannot be made.
    bool Listen();

    std::filesystem::path LockPath() const { return lockPath_; }
    std::filesystem::path SocketPath() const { return socketPath_; }

signals:
    // A later start asked this copy to come to the front.
    void RaiseRequested();

private:
    void OnConnection();
    void OnRequestBytes(int client);
    void Drop(int client);

    std::filesystem::path lockPath_;
    std::filesystem::path socketPath_;
    int lockFd_ = -1;
    int serverFd_ = -1;
    QSocketNotifier* serverNotifier_ = nullptr; // child of this object
    struct Client {
        QSocketNotifier* notifier = nullptr; // child of this object
        std::string received;
    };
    std::map<int, Client> clients_;
};

// Restores a minimised window, brings it to the front and then the modal
// dialog it shows, if any.
void RaiseWindow(QWidget* window);

} // namespace ui
