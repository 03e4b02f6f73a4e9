#pragma once

// The documents' wave loads on a worker thread, with a progress window and
// Cancel once a load takes longer than a moment (RunWithProgress).

#include "docview/DocPorts.h"
#include "platform/win/Clock.h"

#include <functional>

class QWidget;

namespace wave {

class WaveLoadDialog : public WaveLoadRunner {
public:
    // `parent` gives the window the progress window belongs to, at each load;
    // `clock` tells when a load has taken long enough to show it.
    explicit WaveLoadDialog(std::function<QWidget*()> parent, win::Clock& clock = win::Clock::Steady())
        : parent_(std::move(parent)), clock_(clock)
    {
    }
    Outcome Run(const std::string& path, const std::function<bool(const JobProgress&)>& load) override;

private:
    std::function<QWidget*()> parent_;
    win::Clock& clock_;
};

} // namespace wave
