#include "platform/ui/Timers.h"

#include <QTimer>

#include <algorithm>
#include <cstdint>
#include <utility>

namespace ui {

namespace {
constexpr uint32_t kMinimumIntervalMs = 10;
}

Timers::Timers(std::function<void(uint32_t id)> onTimer, QObject* parent)
    : QObject(parent), onTimer_(std::move(onTimer))
{
}

Timers::~Timers() = default;

uint32_t Timers::SetTimer(uint32_t id, uint32_t intervalMs)
{
    QTimer*& timer = timers_[id];
    if (!timer) {
        timer = new QTimer(this); // owned by this object
        connect(timer, &QTimer::timeout, this, [this, id] { Fire(id); });
    }
    timer->start(static_cast<int>(std::clamp<uint32_t>(intervalMs, kMinimumIntervalMs, INT32_MAX)));
    return id;
}

bool Timers::KillTimer(uint32_t id)
{
    auto it = timers_.find(id);
    if (it == timers_.end() || !it->second->isActive())
        return false;
    it->second->stop();
    return true;
}

bool Timers::IsActive(uint32_t id) const
{
    auto it = timers_.find(id);
    return it != timers_.end() && it->second->isActive();
}

void Timers::KillAll()
{
    for (auto& [id, timer] : timers_)
        timer->stop();
}

void Timers::Fire(uint32_t id)
{
    if (onTimer_)
        onTimer_(id);
}

} // namespace ui
