#include "recdoc/ui/CutOutSettings.h"

namespace {

class DefaultCutOutSettings : public CutOutSettingsPort {
public:
    CutOutDlgSettings GetCutOutDlgSettings() const override { return settings_; }
    void SetCutRectColour(int index) override { settings_.colourIndex = index; }

private:
    CutOutDlgSettings settings_;
};

// The user-interface thread's: only the dialog's command reads and writes it.
CutOutSettingsPort* installed = nullptr;

} // namespace

void SetCutOutSettingsPort(CutOutSettingsPort* port) { installed = port; }

CutOutSettingsPort& CutOutSettings()
{
    static DefaultCutOutSettings defaults;
    return installed ? *installed : defaults;
}
