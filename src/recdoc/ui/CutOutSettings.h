#pragma once

// What the cut-out dialog reads of the application settings: the frame's
// colour index (CONVERSION/CRECT_COLOR, written back after OK), whether
// binning is offered (OPTION/BINNING_SETTING) and the frame's handle metrics
// (OPTION/CUSTOM_AEAREA_*). The program installs its settings here; without
// them the defaults serve, and the colour is kept for the run.

struct CutOutDlgSettings {
    int colourIndex = 0;
    int binningSetting = 0;
    int dragSize = 4;
    int miniSideSize = 25;
    int dragPosEx = 11;
    int moveAddSize = 4;
};

class CutOutSettingsPort {
public:
    virtual ~CutOutSettingsPort() = default;
    virtual CutOutDlgSettings GetCutOutDlgSettings() const = 0;
    virtual void SetCutRectColour(int index) = 0;
};

// Null puts the defaults back.
void SetCutOutSettingsPort(CutOutSettingsPort* port);
CutOutSettingsPort& CutOutSettings();
