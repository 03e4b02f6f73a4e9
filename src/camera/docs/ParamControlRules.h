#pragma once

// What a camera frame's parameter controls show and whether they can be
// used: each recording setting has a combo in the multi-camera bar's camera
// panel (for the active camera) and its partner in the main frame's
// parameter bar (collective: choices common to all connected cameras, a
// choice goes to all of them). The rules read the document's state and
// lists; the frame puts the result into its widgets.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class CDevCtlDoc;
class CameraBarPort;

// One control that RefreshParamControl refreshes.
struct ParamControlRow {
    int control = 0;
    int liveKind = -1;     // the setting kind in live view
    int recordedKind = -1; // the kind of the recording in the camera's memory
    int checkBox = 0;      // the check box beside it; 0 none
    int partner = 0;       // the same setting's control in the other bar; 0 none
    bool collective = false;
};

// The row of a control id; none for a control that is not refreshed this
// way (the sensor gain 2089 among them). The live-rate controls take the
// family's two low-light kinds.
std::optional<ParamControlRow> ParamControlRowOf(int controlId, int lowLightLiveKind = -1,
                                                 int lowLightRecordedKind = -1);

// The refresh order of every parameter control.
const std::vector<int>& ParamControlRefreshOrder();

struct ParamControlInputs {
    bool checkBoxChecked = false; // the row's check box as it stands
    int32_t noPlayData = 1;       // the frame's no-play-data flag
    int lowLightLiveKind = -1;
    int lowLightRecordedKind = -1;
};

struct ParamControlPlan {
    enum class Action {
        Leave,      // not a refreshed control: nothing changes
        DisableAll, // WAIT: the combo, its check box and its partner are disabled, the rest stays
        Show,
    };
    Action action = Action::Leave;
    ParamControlRow row;
    bool isText = false;              // shown as the panel control's window text
    std::string text;                 // the current value
    std::vector<std::string> list;    // the choices the combo is filled with
    std::vector<std::string> entries; // the combo's entries ("---" alone for no choices)
    bool selectText = false;          // the text is selected among the entries
    bool filled = false;              // a real choice: two entries or more, a text, connected
    bool comboEnable = false;
    bool checkEnable = false;
    std::optional<bool> checkBoxChecked; // the LOWLIGHT box is checked or unchecked
    std::optional<bool> partnerEnable;   // the KT-family trigger rule
};

// The refresh of one control from the document in its present state.
ParamControlPlan PlanParamControl(int controlId, CDevCtlDoc& doc, const CameraBarPort& bar,
                                  const ParamControlInputs& inputs);

// What a combo filled with the list shows: the list, or "---" alone; and
// whether the text is then selected and the combo a real choice.
struct ComboFill {
    std::vector<std::string> entries;
    bool selectText = false;
    bool filled = false;
};
ComboFill FillChoice(const std::string& text, const std::vector<std::string>& list, bool connected);

// The parameter bar's trigger list without "BURST" (exactly) and "LINEAR"
// (in any letter case).
std::vector<std::string> WithoutBurstAndLinear(std::vector<std::string> list);

// The helpers of the update routines: the live kind's text in VIEW, ARM,
// REC and PAUSE, else the other kind's; and the choices (the bar's common
// list or the document's) of the live kind in VIEW, else of the other kind,
// the text alone when there are none or the camera records.
std::string SettingTextForState(CDevCtlDoc& doc, int liveKind, int otherKind);
void BuildChoiceList(CDevCtlDoc& doc, const CameraBarPort& bar, int liveKind, int otherKind, bool onBar,
                     std::vector<std::string>& list, std::string& text);
// ARM, REC or PAUSE: the camera records, nothing can be chosen.
bool IsRecordingState(CDevCtlDoc& doc);
