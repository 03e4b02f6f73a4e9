#include "wave/ui/WaveLoadDialog.h"

#include "wave/ui/WorkerProgress.h"

#include <QString>

namespace wave {

WaveLoadRunner::Outcome WaveLoadDialog::Run(const std::string& path,
                                            const std::function<bool(const JobProgress&)>& load)
{
    bool cancelled = false;
    const bool loaded = RunWithProgress(parent_ ? parent_() : nullptr, QString::fromStdString(path), load, &cancelled,
                                         clock_, executor_);
    if (cancelled)
        return Outcome::Cancelled;
    return loaded ? Outcome::Loaded : Outcome::Failed;
}

} // namespace wave
