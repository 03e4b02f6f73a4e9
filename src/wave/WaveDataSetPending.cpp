// The output a multi-camera save asks of a wave data set: several scenes of
// one recording segment share the set, so the range grows with each scene
// and the file is written once, after the last.

#include "foundation/PathHelpers.h"
#include "wave/WaveDataSet.h"

#include <algorithm>

void WaveDataSet::PrepareRangeSave(const std::string& folder, double start, double end)
{
    if (pending_.pending) {
        pending_.start = std::min(pending_.start, start);
        pending_.end = std::max(pending_.end, end);
        return;
    }
    pending_ = {true, CombinePath(folder, saveName_ + ".zwf"), start, end};
}

void WaveDataSet::AddPendingOutput(const std::string& folder, double start, double end)
{
    if (!pending_.pending) {
        // A set recorded by the acquisition add-ins has no file of its own:
        // it takes the name of the folder it is written into.
        saveName_ = GetPathTitle(path_);
        if (saveName_.empty())
            saveName_ = GetPathFileName(TrimTrailingBackslashes(folder));
    }
    PrepareRangeSave(folder, start, end);
}

bool WaveDataSet::CommitRangeSave(bool range)
{
    if (!pending_.pending)
        return false;
    const PendingOutput output = pending_;
    pending_ = {};
    saveName_.clear();
    return SaveFile(output.path, range, output.start, output.end);
}
