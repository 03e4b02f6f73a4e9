#pragma once

// The program's three sets of I/O signal settings (system, user, and the set
// under unsuffixed keys) and the choice of the set in force, kept in the
// program's ini file. The system set is read but never written.

#include "camparam/IoParam.h"

#include <memory>
#include <string>

class CBzIOSignalParam {
public:
    CBzIOSignalParam();
    CBzIOSignalParam(const CBzIOSignalParam& other);
    CBzIOSignalParam& operator=(const CBzIOSignalParam& other);
    ~CBzIOSignalParam();

    // False, reading nothing, for an empty path.
    bool Load(const std::string& iniPath);
    // False for an empty path or when a write failed.
    bool Save(const std::string& iniPath) const;

    // -1 selects by the choice in force; 1 the user set, 2 the unsuffixed
    // set, anything else the system set. The holder keeps ownership.
    CIoParamVer3& GetIoParam(int which = -1);
    const CIoParamVer3& GetIoParam(int which = -1) const;
    int GetSelection() const { return selection_; }
    void SetSelection(int selection) { selection_ = selection; }

    std::string GetCurrentEstModeText() const;
    const CIoParamVer3& GetCurrentParam() const { return GetIoParam(-1); }
    std::string GetCurrentTriggerFilter() const { return GetCurrentParam().TriggerFilter; }
    std::string GetCurrentEstFilter() const { return GetCurrentParam().EstFilter; }
    int32_t GetCurrentTrigJ1() const { return GetCurrentParam().TrigJ1; }
    int32_t GetCurrentTrigJ3() const { return GetCurrentParam().TrigJ3; }
    int32_t GetCurrentEstJ1() const { return GetCurrentParam().EstJ1; }
    int32_t GetCurrentEstJ3() const { return GetCurrentParam().EstJ3; }
    int32_t GetCurrentArmCommand() const { return GetCurrentParam().ArmCommand; }
    int32_t GetCurrentArmStatus() const { return GetCurrentParam().ArmStatus; }
    int32_t GetCurrentFaultStatus() const { return GetCurrentParam().FaultStatus; }
    std::string GetCurrentEpoText() const { return GetCurrentParam().GetPolarityText(); }
    std::string GetCurrentTrigInputText() const { return GetCurrentParam().GetTrigInputText(); }
    std::string GetCurrentTrigJ1Word() const { return PolarityText(GetCurrentTrigJ1()); }
    std::string GetCurrentTrigJ3Word() const { return PolarityText(GetCurrentTrigJ3()); }
    std::string GetCurrentEstJ1Word() const { return PolarityText(GetCurrentEstJ1()); }
    std::string GetCurrentEstJ3Word() const { return PolarityText(GetCurrentEstJ3()); }
    std::string GetCurrentArmCommandWord() const { return PolarityText(GetCurrentArmCommand()); }
    std::string GetCurrentArmStatusWord() const { return PolarityText(GetCurrentArmStatus()); }
    std::string GetCurrentFaultStatusWord() const { return PolarityText(GetCurrentFaultStatus()); }

private:
    std::unique_ptr<CIoParamVer3> sysParam_;
    std::unique_ptr<CIoParamVer3> userParam_;
    std::unique_ptr<CIoParamVer3> legacyParam_;
    int selection_ = 0; // 0 system, 1 user, 2 unsuffixed
};
