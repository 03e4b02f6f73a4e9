#pragma once

// The documents' wave loads on a thread of the executor, with a progress
// window and Cancel once a load takes longer than a moment (RunWithProgress);
// a load no thread could start has failed.

#include "docview/DocPorts.h"
#include "platform/win/Clock.h"
#include "platform/win/Executor.h"

#include <functional>

class QWidget;

namespace wave {

class WaveLoadDialog : public WaveLoadRunner {
public:
    // `parent` gives the window the progress window belongs to, at each load;
    // `clock` tells when a load has taken long enough to show it; the loads
    // run on `executor`.
    explicit WaveLoadDialog(std::function<QWidget*()> parent, win::Clock& clock = win::Clock::Steady(),
                            win::Executor& executor = win::Executor::Shared())
        : parent_(std::move(parent)), clock_(clock), executor_(executor)
    {
    }
    Outcome Run(const std::string& path, const std::function<bool(const JobProgress&)>& load) override;

private:
    std::function<QWidget*()> parent_;
    win::Clock& clock_;
    win::Executor& executor_;
};

} // namespace wave
