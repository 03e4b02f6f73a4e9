#include "camera/docs/CameraCommandRules.h"

#include <algorithm>

namespace {

using S = CameraCommandState;

// The frame's base test: no document, or a connected one.
bool Allowed(const S& s)
{
    return !s.hasDoc || s.connected;
}

bool HoldsPlayPosition(const S& s)
{
    return s.ready || s.play || s.loop;
}

// The accelerator rules: their condition gives the shortcut setting.
void EnableKey(ui::CommandUpdate& cmd, const S& s, bool condition)
{
    cmd.Enable(condition && s.shortcutKeys);
}

bool RecordingSettingsRule(const S& s)
{
    return s.hasDoc && s.readyIdle;
}

// The synchronisation items stay enabled as soon as one camera of the bar
// is of a family that records with that synchronisation.
bool SyncModeRule(const S& s, bool testA)
{
    if (!RecordingSettingsRule(s))
        return false;
    return std::any_of(s.barCameras.begin(), s.barCameras.end(), [testA](const S::BarCamera& c) {
        return c.bz || c.pz || (testA && c.kt) || c.l;
    });
}

bool SuperimposeRule(const S& s)
{
    return s.superimposeReady && s.hasDoc && !s.playRunning && !s.loopRunning;
}

bool TriggerRule(const S& s)
{
    if (!Allowed(s) || !s.hasMainFrame || s.localPlaying)
        return false;
    if (s.allReady)
        return true;
    if (s.allArm)
        return !s.burstRecording && !s.anyLinear;
    return s.anyRecLinear;
}

bool SnapshotRule(const S& s)
{
    if (!s.connected || !(s.readyIdle || s.view || s.arm))
        return false;
    return !((s.bz5Model || s.l5Model) && s.splitDisplay);
}

} // namespace

bool UpdateCameraCommand(const S& s, ui::CommandUpdate& cmd)
{
    const uint32_t id = cmd.Id();
    const bool allowed = Allowed(s);
    switch (id) {
    // ---- control ----
    case 32981: cmd.Enable(allowed && s.readyIdle && !s.noPlayData); return true;
    case 1037: cmd.Enable(allowed && (s.ready || s.play) && !s.noPlayData && !s.loopPlayFlag); return true;
    case 32982: cmd.Enable(s.readyIdle || s.playRunning); return true;
    case 1036: cmd.Enable(allowed); return true;
    case 1038:
    case 1035: cmd.Enable(allowed && HoldsPlayPosition(s) && !s.noPlayData); return true;
    case 1966:
    case 1967:
    case 1965: EnableKey(cmd, s, allowed && HoldsPlayPosition(s) && !s.noPlayData); return true;
    case 1033:
    case 1039: cmd.Enable(allowed && s.readyIdle && !s.noPlayData); return true;
    case 1969:
    case 1970: EnableKey(cmd, s, allowed && s.readyIdle && !s.noPlayData); return true;
    case 1111:
    case 1113: cmd.Enable(allowed && !s.localPlaying && s.ready && !s.noPlayData); return true;
    case 33178:
        if (!allowed)
            cmd.Enable(false);
        else if (!s.noPlayData) // while there is no play data the item keeps its state
            EnableKey(cmd, s, HoldsPlayPosition(s));
        return true;
    case 1393:
    case 1394: cmd.Enable(allowed && s.readyIdle); return true;
    case 1395:
    case 1396: cmd.Enable(allowed && (HoldsPlayPosition(s) || s.wait)); return true;
    case 1042:
        cmd.Enable(allowed && s.hasMainFrame && s.hasDoc && !s.localPlaying &&
                   (s.allReady || s.allView || s.allError || s.anyPause));
        return true;
    case 33186: EnableKey(cmd, s, allowed && s.hasDoc && s.allReady); return true;
    case 1971: EnableKey(cmd, s, allowed && s.hasMainFrame && s.hasDoc && s.allView); return true;
    case 1044: cmd.Enable(TriggerRule(s)); return true;
    case 1968: EnableKey(cmd, s, allowed && s.hasMainFrame && s.hasDoc && s.allReady); return true;
    case 1090: cmd.Enable(allowed && !s.detailLock && !s.barLocked); return true;

    // ---- view ----
    case 1125:
    case 1127:
    case 32872:
        // The image tools' check, then the root frame's own rule.
        if (s.hasDoc && !(s.initialized && s.connected && !s.playRunning && !s.loopRunning))
            cmd.Enable(false);
        else
            cmd.ContinueRouting();
        return true;
    case 32963:
    case 32964:
    case 32965:
    case 32966:
        cmd.SetCheck(s.hasDoc && s.connected && s.rotation == RotationOfCommand(id) ? 1 : 0);
        cmd.Enable(s.hasDoc && s.connected && (s.readyIdle || s.view));
        return true;
    case 32974:
    case 32975:
        cmd.Enable(s.connected && (s.readyIdle || s.view));
        cmd.SetCheck((id == 32974 ? s.reverseTopBottom : s.reverseLeftRight) ? 1 : 0);
        return true;
    case 33144: cmd.SetCheck(s.warnCommentEdit ? 1 : 0); return true;

    // ---- file ----
    case 33008: cmd.Enable(SnapshotRule(s)); return true;
    case 32882: cmd.Enable(true); return true;
    case 32883: cmd.Enable(allowed && (s.readyIdle || s.view)); return true;
    case 33052:
        cmd.Enable((s.bzSeries || s.pzSeries) && s.anyConnected && s.allSecondListReadyIdle && s.anyDocRejects64);
        return true;
    case 33053: cmd.Enable(s.bzSeries || (s.pzSeries && !s.barLocked)); return true;
    case 32957: cmd.Enable(!s.barLocked); return true;
    case 33071:
        cmd.Enable(s.oneShotEnabled && s.anyConnected && (s.allReady || s.allView) && !s.sequenceRunning);
        return true;

    // ---- recording ----
    case 33117:
    case 33118:
    case 33120: cmd.Enable(SyncModeRule(s, true)); return true;
    case 33119: cmd.Enable(SyncModeRule(s, false)); return true;
    case 33145:
    case 33176:
    case 33230: cmd.Enable(RecordingSettingsRule(s)); return true;

    // ---- segments ----
    case 32947:
        cmd.Enable(allowed && s.readyIdle && s.segmentDisplayMode != 1 && !s.barLocked && s.segmentCount > 1);
        return true;
    case 32955:
        cmd.Enable(allowed && s.allListReadyIdle && s.anyMultiSegment && !s.segmentDisplayLock1 &&
                   !s.segmentDisplayLock2);
        cmd.SetCheck(s.allSegmentDisplay ? 1 : 0);
        return true;

    // ---- graph tools ----
    case 33016:
    case 33017: cmd.Enable(s.hasDoc && !s.playbackBusy); return true;

    // ---- AVI settings ----
    case 33037:
        cmd.SetCheck(s.superimposeOn ? 1 : 0);
        cmd.Enable(SuperimposeRule(s));
        return true;
    case 33038: cmd.Enable(s.hasDoc && !s.playRunning && !s.loopRunning); return true;
    case 33039:
    case 33040:
    case 33041:
    case 33042:
        cmd.SetCheck(static_cast<int32_t>(id - 33039) == s.superimposeSize ? 1 : 0);
        cmd.Enable(SuperimposeRule(s));
        return true;
    case 33043:
    case 33044:
    case 33045:
    case 33046:
        cmd.SetCheck(static_cast<int32_t>(id - 33042) == s.superimposePosition ? 1 : 0);
        cmd.Enable(SuperimposeRule(s));
        return true;
    case 32968:
    case 32969:
    case 32970:
    case 33224: {
        const int32_t index = id == 33224 ? 3 : static_cast<int32_t>(id - 32968);
        cmd.SetCheck(index == s.fontSize ? 1 : 0);
        cmd.Enable(s.hasDoc && !s.playbackBusy);
        return true;
    }
    default: return false;
    }
}

bool CanSelectNeighbourCamera(const std::vector<CameraListEntry>& list, bool next, bool freeSelection)
{
    for (size_t i = 0; i < list.size(); ++i) {
        const CameraListEntry& entry = list[i];
        if (!freeSelection && entry.armOrRec)
            return false;
        if (!entry.active)
            continue;
        if (!freeSelection && entry.pause)
            return false;
        return next ? i + 1 < list.size() : i > 0;
    }
    return false;
}

std::optional<int> PlayCommandFor(bool ready, bool playing, bool loop)
{
    if (ready && !loop)
        return 4;
    if (loop || playing)
        return 5;
    return std::nullopt;
}

TriggerAction TriggerActionFor(bool allReady, bool allArm, bool anyLinear, bool anyRec)
{
    if (allReady)
        return TriggerAction::JumpToTrigger;
    if (allArm)
        return anyLinear ? TriggerAction::NoTrigger : TriggerAction::TriggerOut;
    if (anyRec)
        return TriggerAction::EndLinearRecording;
    return TriggerAction::None;
}

std::optional<size_t> StepPlayRateIndex(const std::vector<std::string>& rates, const std::string& current, bool down)
{
    if (rates.empty())
        return std::nullopt;
    const auto it = std::find(rates.begin(), rates.end(), current);
    const size_t index = it == rates.end() ? rates.size() - 1 : static_cast<size_t>(it - rates.begin());
    if (down)
        return index == 0 ? std::nullopt : std::optional<size_t>(index - 1);
    return index + 1 >= rates.size() ? std::nullopt : std::optional<size_t>(index + 1);
}

int32_t RotationOfCommand(uint32_t id)
{
    return static_cast<int32_t>(id - 32963) * 90;
}

int32_t DisplayRotation(int32_t angle, bool topBottom, bool leftRight)
{
    if (topBottom != leftRight) {
        if (angle == 90)
            return 270;
        if (angle == 270)
            return 90;
    }
    return angle;
}

int32_t AeRefreshParamId(int32_t docKind)
{
    return docKind == 18 ? 2063 : 2052;
}
