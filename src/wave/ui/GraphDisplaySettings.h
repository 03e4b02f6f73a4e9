#pragma once

// "Display Settings..." of a document's window: the dialog runs on a copy of
// the time set's configuration. Apply and OK (when anything changed) put the
// result into both sets and make it the program's current configuration;
// Cancel after an Apply puts back what both sets had before the dialog.

#include "docview/DocPorts.h"
#include "wave/GraphConfigModel.h"

#include <functional>
#include <vector>

class CGVCfgDlg;
class QWidget;
class WaveDataSet;

namespace wave {

struct GraphSettingsHost {
    GraphDefaults defaults;
    std::function<void(const GraphDefaults&)> storeDefaults;
    // The program's current configuration.
    std::function<void(const WaveChannelInfo&)> setCurrent;
    // Runs the dialog (modal by default); tests drive it.
    std::function<int(CGVCfgDlg&)> run;
};

// The configuration as the pair's: the time set takes it as it is, the
// sample set with its own title kept (ApplyGraphConfig); first it becomes
// the program's current configuration.
void ApplyGraphSettings(const WaveChannelInfo& config, WaveDataSet& timeSet, WaveDataSet* sampleSet,
                        const GraphSettingsHost& host);

// Nothing unless the pair holds two wave data sets and the first has a
// configuration.
void RunGraphDisplaySettings(QWidget* parent, const std::vector<WaveDataPtr>& pair, const GraphSettingsHost& host);

} // namespace wave
