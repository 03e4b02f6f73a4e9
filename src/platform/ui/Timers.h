#pragma once

// Timers of a window by numeric id: setting an id that runs restarts it with
// the new interval, killing it stops it. Each expiry calls the handler with
// the id on the owner's thread. Expiries do not pile up: a timer that is late
// by several intervals fires once.

#include <QObject>

#include <cstdint>
#include <functional>
#include <map>

class QTimer;

namespace ui {

class Timers : public QObject {
    Q_OBJECT
public:
    explicit Timers(std::function<void(uint32_t id)> onTimer, QObject* parent = nullptr);
    ~Timers() override;

    // Starts (or restarts) timer id firing every intervalMs (at least 10 ms,
    // so a 0 does not spin); returns id.
    uint32_t SetTimer(uint32_t id, uint32_t intervalMs);
    // False when no timer with the id runs.
    bool KillTimer(uint32_t id);
    bool IsActive(uint32_t id) const;
    // Stops every timer.
    void KillAll();

private:
    void Fire(uint32_t id);

    std::function<void(uint32_t)> onTimer_;
    std::map<uint32_t, QTimer*> timers_; // children of this object
};

} // namespace ui
