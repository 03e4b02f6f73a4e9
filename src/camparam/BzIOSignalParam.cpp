#include "camparam/BzIOSignalParam.h"

#include "camparam/ProfileBatch.h"
#include "foundation/IniFile.h"

CBzIOSignalParam::CBzIOSignalParam()
    : sysParam_(std::make_unique<CIoParamVer3>()), userParam_(std::make_unique<CIoParamVer3>()),
      legacyParam_(std::make_unique<CIoParamVer3>())
{
}

CBzIOSignalParam::CBzIOSignalParam(const CBzIOSignalParam& other) : CBzIOSignalParam()
{
    *this = other;
}

CBzIOSignalParam& CBzIOSignalParam::operator=(const CBzIOSignalParam& other)
{
    if (this != &other) {
        sysParam_->Assign(*other.sysParam_);
        userParam_->Assign(*other.userParam_);
        legacyParam_->Assign(*other.legacyParam_);
        selection_ = other.selection_;
    }
    return *this;
}

CBzIOSignalParam::~CBzIOSignalParam() = default;

bool CBzIOSignalParam::Load(const std::string& iniPath)
{
    if (iniPath.empty())
        return false;
    const RIniFile reader(iniPath);
    sysParam_->Load(reader, "_SYS");
    userParam_->Load(reader, "_USER");
    legacyParam_->Load(reader, "");
    // Files from before the choice existed hold only the unsuffixed set.
    selection_ = reader.GetInt("OPTION", "IN_SIGNAL_EPO", -1) == -1 ? 0 : 2;
    const int setting = reader.GetInt("OPTION", "IN_SIGNAL_SETTING", -1);
    if (setting >= 0 && setting <= 2)
        selection_ = setting;
    return true;
}

bool CBzIOSignalParam::Save(const std::string& iniPath) const
{
    if (iniPath.empty())
        return false;
    ProfileBatch batch;
    userParam_->Save(batch, "_USER");
    legacyParam_->Save(batch, "");
    batch.SetInt("OPTION", "IN_SIGNAL_SETTING", selection_);
    return batch.Commit(iniPath);
}

CIoParamVer3& CBzIOSignalParam::GetIoParam(int which)
{
    return const_cast<CIoParamVer3&>(static_cast<const CBzIOSignalParam&>(*this).GetIoParam(which));
}

const CIoParamVer3& CBzIOSignalParam::GetIoParam(int which) const
{
    if (which == -1)
        which = selection_;
    if (which == 1)
        return *userParam_;
    if (which == 2)
        return *legacyParam_;
    return *sysParam_;
}

std::string CBzIOSignalParam::GetCurrentEstModeText() const
{
    return GetCurrentParam().GetEstModeText();
}
