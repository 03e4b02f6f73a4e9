#pragma once

// Whether the main window's File > Download may start a download of the
// cameras' recordings now.

class CBNLightDoc;
class CSarnBar;

struct DownloadRuleState {
    bool cameraConnected = false;
    // Every connected camera is READY; or every one is in the advanced state
    // and they are all READY, all VIEW, all ARM or all REC.
    bool statusesAgree = false;
    // The bar's capability query for a download (32).
    bool capabilityPasses = false;
    // The active document: none, another document, or a camera document.
    bool hasActive = false;
    bool activeBusy = false;
    bool activeIsCamera = false;
    bool activeReadyIdle = false;
    // PROGRAM/DL_DISPTYPE non-zero: the download dialog chooses the cameras.
    bool downloadDialog = false;
};

bool DownloadCommandEnabled(const DownloadRuleState& state);

// The state as the bar, the main window's active document and the setting
// give it.
DownloadRuleState ReadDownloadRuleState(const CSarnBar& bar, CBNLightDoc* active, int dlDispType);
