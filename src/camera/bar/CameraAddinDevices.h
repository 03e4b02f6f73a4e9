#pragma once

// What the acquisition add-ins recording waveforms beside the cameras are
// told: whether their devices are connected, the cameras' states and
// records, the trigger out and the stop; and whether they are prepared and
// armed for the next recording. The add-ins and their open devices belong
// to the bar (its connection opens and its disconnect closes them); this
// reads them.

#include "camera/bar/AddinCallbackEntry.h"
#include "camera/bar/AddinCameraRecord.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class CameraAddinDevices {
public:
    using Addins = std::vector<std::shared_ptr<addin::AIWAcq>>;
    using Devices = std::vector<AddinCallbackEntry>;
    CameraAddinDevices(const Addins& addins, const Devices& devices) : addins_(addins), devices_(devices) {}

    bool HasAddins() const { return !addins_.empty(); }
    // Add-ins with at least one open device.
    bool IsActive() const { return HasAddins() && !devices_.empty(); }

    // The devices not connected are named in a warning; true when all are.
    bool WarnNotConnected() const;
    // Active add-ins whose devices are all connected.
    bool CheckConnected() const { return IsActive() && WarnNotConnected(); }
    // Every acquisition device takes the cameras' status (3: all READY
    // again, so the next recording prepares afresh); false, telling
    // nothing, unless CheckConnected holds.
    bool NotifyStatus(int status);
    // Only while armed.
    void NotifyTriggerOut() const;
    void NotifyCameraStop() const;
    // The first acquisition device's sampling value and channel count;
    // false, leaving both as they are, unless CheckConnected holds.
    bool GetAddinSamplingInfo(int32_t& value, int16_t& channels) const;
    // The first acquisition device takes the cameras' records: their
    // count, then one record per camera.
    void GiveCameraRecords(const std::vector<AddinCameraRecord>& records) const;
    // Armed with the records given and every acquisition device prepared.
    void Prepare(const std::vector<AddinCameraRecord>& records);

    bool IsPrepared() const { return AddinPrepared; }
    bool IsArmed() const { return AddinArmed; }
    void SetArmed(bool armed) { AddinArmed = armed; }

    // The add-ins' texts: the first set by the collection or a non-empty
    // choice, the second always taken; the flag set once add-ins were
    // collected.
    void NoteCollected(const std::string& text)
    {
        flag_ = 1;
        AddinText1 = text;
    }
    void SetText1(const std::string& text)
    {
        if (!text.empty())
            AddinText1 = text;
    }
    void SetText2(const std::string& text) { AddinText2 = text; }
    const std::string& Text1() const { return AddinText1; }
    const std::string& Text2() const { return AddinText2; }
    int32_t Flag() const { return flag_; }

private:
    const Addins& addins_;
    const Devices& devices_;
    bool AddinPrepared = false;
    bool AddinArmed = false;
    std::string AddinText1;
    std::string AddinText2;
    int32_t flag_ = 0;
};
