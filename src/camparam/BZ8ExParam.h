#pragma once

// The seventeen interlocked recording settings of the BZ8 and PZ cameras,
// as the camera document gives them, and the controller that resolves their
// interlocks: each rule that switches a setting off or forces it records its
// number in the setting's warning slot, and the warnings name the setting
// and the reason.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

class CameraDocQuery;

class BZ8ExParam {
public:
    enum Setting {
        EstSync,
        TriggerReset,
        RecTriggerMethod,
        VariableFrameRate,
        FrameStraddling,
        SyncClock,
        ExposureTiming,
        SyncSignal,
        Irig,
        AutoExposure,
        ImageTrigger,
        DresMode,
        ExposurePhase,
        TimeStamp,
        ShutterLineNoiseCorrect,
        WindowMode,
        SensitivityMode,
        SettingCount
    };

    BZ8ExParam() = default;
    BZ8ExParam(const BZ8ExParam&) = default;
    BZ8ExParam& operator=(const BZ8ExParam&) = default;
    virtual ~BZ8ExParam() = default;
    bool operator==(const BZ8ExParam& other) const { return values_ == other.values_; }

    virtual bool ReadFromDoc(const CameraDocQuery& doc);

    const std::string& Get(Setting s) const { return values_[s]; }
    void Set(Setting s, const std::string& value) { values_[s] = value; }
    void SetEstSync(const std::string& v) { Set(EstSync, v); }
    void SetTriggerReset(const std::string& v) { Set(TriggerReset, v); }
    void SetRecTriggerMethod(const std::string& v) { Set(RecTriggerMethod, v); }
    void SetVariableFrameRate(const std::string& v) { Set(VariableFrameRate, v); }
    void SetFrameStraddling(const std::string& v) { Set(FrameStraddling, v); }
    void SetSyncClock(const std::string& v) { Set(SyncClock, v); }
    void SetExposureTiming(const std::string& v) { Set(ExposureTiming, v); }
    void SetSyncSignal(const std::string& v) { Set(SyncSignal, v); }
    void SetIrig(const std::string& v) { Set(Irig, v); }
    void SetAutoExposure(const std::string& v) { Set(AutoExposure, v); }
    void SetImageTrigger(const std::string& v) { Set(ImageTrigger, v); }
    void SetDresMode(const std::string& v) { Set(DresMode, v); }
    void SetExposurePhase(const std::string& v) { Set(ExposurePhase, v); }
    void SetTimeStamp(const std::string& v) { Set(TimeStamp, v); }
    void SetShutterLineNoiseCorrect(const std::string& v) { Set(ShutterLineNoiseCorrect, v); }
    void SetSensitivityMode(const std::string& v) { Set(SensitivityMode, v); }

    bool IsEstOn() const;
    bool IsTriggerResetOn() const { return Is(TriggerReset, "ON"); }
    bool IsBurst() const { return Is(RecTriggerMethod, "BURST"); }
    bool IsLinear() const { return Is(RecTriggerMethod, "LINEAR"); }
    bool IsDual() const { return Is(RecTriggerMethod, "DUAL"); }
    bool IsMulti1() const { return Is(RecTriggerMethod, "MULTI1(A)") || Is(RecTriggerMethod, "MULTI1(C)"); }
    bool IsMulti3() const { return Is(RecTriggerMethod, "MULTI3(A)") || Is(RecTriggerMethod, "MULTI3(C)"); }
    bool IsVariableFrameRateOn() const { return Is(VariableFrameRate, "ON"); }
    bool IsFrameStraddlingOn() const { return Is(FrameStraddling, "ON"); }
    bool IsSyncClockClk() const { return Is(SyncClock, "CLK"); }
    bool IsStandardTiming() const { return Is(ExposureTiming, "STANDARD"); }
    bool IsLegacy1() const { return Is(ExposureTiming, "LEGACY1"); }
    bool IsLegacy2() const { return Is(ExposureTiming, "LEGACY2"); }
    bool IsSyncSignalInt() const { return Is(SyncSignal, "INT"); }
    bool IsIrigOn() const { return Is(Irig, "ON"); }
    bool IsAutoExposureOn() const { return Is(AutoExposure, "ON"); }
    bool IsAutoExposureOff() const { return Is(AutoExposure, "OFF"); }
    bool IsImageTriggerUsed() const { return !Is(ImageTrigger, "OFF"); }
    bool IsDresModeOn() const { return Is(DresMode, "ON"); }
    bool IsTimeStampOn() const { return Is(TimeStamp, "ON"); }
    bool IsShutterLineNoiseCorrectOn() const { return Is(ShutterLineNoiseCorrect, "ON"); }
    bool IsWindowModeOn() const { return Is(WindowMode, "ON"); }
    bool IsSensitive() const { return Is(SensitivityMode, "SENSITIVE"); }

private:
    bool Is(Setting s, const char* word) const { return values_[s] == word; }

    std::array<std::string, SettingCount> values_;
};

class BZ8ExCtrl {
public:
    static constexpr int kSlots = 17;

    explicit BZ8ExCtrl(const CameraDocQuery& doc);
    BZ8ExCtrl(const BZ8ExCtrl&) = default;
    virtual ~BZ8ExCtrl() = default;

    BZ8ExParam& GetCurrent() { return m_current; }
    const BZ8ExParam& GetEdited() const { return m_edited; }
    int32_t Cause(int slot) const { return m_causes.at(static_cast<size_t>(slot)); }

    // Starts again from the current settings each time.
    void Resolve();
    bool IsStandardSync() const;

    // Empty for a cause of 0. Causes past the texts of the string table
    // (rules number up to 42) name the setting with the generic reason.
    static std::string GetWarningText(int slot, int32_t cause);
    std::string GetSettingWithWarning(int slot, int32_t cause, std::string& message) const;
    int GetWarnings(std::vector<std::string>& out) const;
    int GetMainWarnings(std::vector<std::string>& out) const;

private:
    void ResolveBz();
    void ResolvePz();
    void Force(BZ8ExParam::Setting s, const char* value, int32_t cause);
    void ForceExposureTiming(int32_t cause);
    void ForceAutoExposureOff(int32_t cause);
    void ForceSyncClockWord(const char* value, int32_t cause);
    void ForceSyncClock(const char* value, int32_t cause);
    void ForceLegacyAndIrigRules();

    BZ8ExParam m_current;
    BZ8ExParam m_edited;
    int32_t m_isPz = 0;
    std::string m_versionText;
    std::array<int32_t, kSlots> m_causes{};
};

// Resolved once from the document's current settings.
bool IsFrameStraddlingResolved(const CameraDocQuery& doc);
bool IsTriggerResetResolved(const CameraDocQuery& doc);
bool IsBz8StandardSync(const CameraDocQuery& doc);
