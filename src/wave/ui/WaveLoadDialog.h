#pragma once

// The documents' wave loads on a worker thread, with a progress window and
// Cancel once a load takes longer than a moment (RunWithProgress).

#include "docview/DocPorts.h"

#include <functional>

class QWidget;

namespace wave {

class WaveLoadDialog : public WaveLoadRunner {
public:
    // `parent` gives the window the progress window belongs to, at each load.
    explicit WaveLoadDialog(std::function<QWidget*()> parent) : parent_(std::move(parent)) {}
    Outcome Run(const std::string& path, const std::function<bool(const JobProgress&)>& load) override;

private:
    std::function<QWidget*()> parent_;
};

} // namespace wave
