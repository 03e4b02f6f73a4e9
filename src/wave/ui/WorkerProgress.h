#pragma once

// Runs a piece of work on a thread of `executor` while the user-interface
// thread shows its progress with a Cancel button (only once it has taken a
// second; a busy bar until the work tells a share above 0).
// The work must touch no widget; it reports through the Progress it is given
// and stops when that answers false. False when the work failed, the user
// cancelled it (`cancelled` tells which) or no thread could start it (the
// work does not run then: it is a failure). The second goes by `clock`.

#include "platform/win/Clock.h"
#include "platform/win/Executor.h"
#include "wave/WaveRowTable.h"

#include <QString>

#include <functional>

class QWidget;

namespace wave {

bool RunWithProgress(QWidget* parent, const QString& label, const std::function<bool(const Progress&)>& work,
                     bool* cancelled = nullptr, win::Clock& clock = win::Clock::Steady(),
                     win::Executor& executor = win::Executor::Shared());

} // namespace wave
