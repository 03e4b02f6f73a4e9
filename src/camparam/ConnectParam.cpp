#include "camparam/ConnectParam.h"

#include "camparam/ProfileBatch.h"
#include "foundation/FileSearch.h"
#include "foundation/IniFile.h"
#include "platform/win/Format.h"
#include "platform/win/IniText.h"
#include "platform/win/Profile.h"
#include "platform/win/StagedFile.h"

namespace {

constexpr const char* kKeys[] = {"NICKNAME", "IPADDRESS", "CID", "DEV_TYPE", "PORTNO", "BEGTIME", "ENDTIME", "CAM_TYPE"};
static_assert(std::size(kKeys) == CConnectParam::KeyCount);

std::string QuotedValue(uint32_t index, const std::string& value)
{
    return index == CConnectParam::DEV_TYPE ? "\"" + value + "\"" : value;
}

bool HoldsLineBreak(const std::string& text)
{
    return text.find_first_of("\r\n") != std::string::npos;
}

} // namespace

const char* CConnectParam::GetKeyName(uint32_t index)
{
    return index < KeyCount ? kKeys[index] : nullptr;
}

const char* CConnectParam::GetValue(uint32_t index) const
{
    return index < KeyCount ? values_[index].c_str() : nullptr;
}

bool CConnectParam::CopyValue(uint32_t index, std::string& text) const
{
    if (index >= KeyCount || values_[index].empty())
        return false;
    text = values_[index];
    return true;
}

void CConnectParam::SetValue(uint32_t index, const char* text)
{
    if (index < KeyCount)
        values_[index] = text ? text : "";
}

void CConnectParam::Clear()
{
    section_ = "CONNECT_PARAM";
    values_.assign(KeyCount, std::string());
}

void CConnectParam::AddKeys(ProfileBatch& batch) const
{
    for (uint32_t i = 0; i < KeyCount; ++i)
        batch.Set(section_, kKeys[i], QuotedValue(i, values_[i]));
}

bool CConnectParam::Write(const std::string& path)
{
    if (path.empty())
        return false;
    path_ = path;
    ProfileBatch batch;
    AddKeys(batch);
    return batch.Commit(path);
}

bool CConnectParam::Read(const std::string& path)
{
    if (path.empty() || !FileExists(path))
        return false;
    path_ = path;
    const RIniFile reader(path);
    for (uint32_t i = 0; i < KeyCount; ++i)
        values_[i] = reader.GetString(section_.c_str(), kKeys[i], "");
    loaded_ = true;
    return true;
}

bool CAutoConnectParam::Write(const std::string& path)
{
    if (path.empty())
        return false;
    // The file is built whole and replaces the old one in one step.
    win::IniText ini;
    ini.setValue("CONNECT_PARAM", "COUNT", win::FormatString("%d", static_cast<int>(size())));
    bool writable = true;
    for (size_t n = 0; n < size(); ++n) {
        CConnectParam& record = (*this)[n];
        record.SetSection(win::FormatString("CAMERA%d", static_cast<int>(n)).c_str());
        for (uint32_t i = 0; i < CConnectParam::KeyCount; ++i) {
            const std::string value = record.GetValue(i);
            // A line break would split the value into lines of its own.
            if (HoldsLineBreak(value))
                writable = false;
            ini.setValue(record.GetSection(), CConnectParam::GetKeyName(i), QuotedValue(i, value));
        }
    }
    if (!writable || !win::WriteFileReplacing(path, ini.bytes()))
        return false;
    for (CConnectParam& record : *this)
        record.path_ = path;
    return true;
}

bool CAutoConnectParam::Read(const std::string& path)
{
    if (path.empty() || !FileExists(path))
        return false;
    const RIniFile reader(path);
    const int count = reader.GetInt("CONNECT_PARAM", "COUNT", 0);
    // A count beyond the sections the file holds is damage, not cameras.
    if (count < 1 || CountBackedBy(count, reader.CountSections()) < count)
        return false;
    bool all = true;
    for (int n = 0; n < count; ++n) {
        CConnectParam record;
        record.SetSection(win::FormatString("CAMERA%d", n).c_str());
        if (!record.Read(path))
            all = false;
        push_back(record);
    }
    return all;
}
