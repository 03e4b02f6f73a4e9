#include "camparam/RecPlayParam.h"

#include "camparam/ProfileBatch.h"
#include "foundation/FileSearch.h"
#include "foundation/IniFile.h"

namespace {

constexpr const char* kRecKeys[] = {
    "NICKNAME", "IPADDRESS", "CID", "ID", "DEV_TYPE", "DRP_VERSION", "SCENE", "EVTFRM_ENB", "LOWLIGHT",
    "CHROMA", "COMMENT", "ENHANCE", "FRAME_RATE_STR", "FRAME_SIZE_STR", "GAIN", "GAMMA", "KNEE", "SHUTTER",
    "SHUTTER_VAL", "TRIGGER", "TRIGGER_VAL", "WB", "CURSEG", "ESTMODE", "LUT_SEL",
};
static_assert(std::size(kRecKeys) == CRecParam::KeyCount);

constexpr const char* kPlayKeys[] = {
    "NICKNAME", "IPADDRESS", "CID", "ID", "DEV_TYPE", "DRP_VERSION", "CHROMA", "COMMENT", "ENHANCE",
    "GAIN", "GAMMA", "KNEE", "WB", "BEGIN_TIME", "END_TIME", "CURSEG", "TRGOFFSET",
};
static_assert(std::size(kPlayKeys) == CPlayParam::KeyCount);

} // namespace

KeyedTextRecord::KeyedTextRecord(std::string section, std::span<const char* const> keys)
    : section_(std::move(section)), keys_(keys), values_(keys.size())
{
}

const char* KeyedTextRecord::GetKeyName(int32_t index) const
{
    return index >= 0 && static_cast<size_t>(index) < keys_.size() ? keys_[static_cast<size_t>(index)] : nullptr;
}

bool KeyedTextRecord::GetValue(int32_t index, std::string& text) const
{
    if (index < 0 || static_cast<size_t>(index) >= values_.size() || values_[static_cast<size_t>(index)].empty())
        return false;
    text = values_[static_cast<size_t>(index)];
    return true;
}

void KeyedTextRecord::AssignValue(int32_t index, const char* text)
{
    if (index < 0 || static_cast<size_t>(index) >= values_.size())
        return;
    values_[static_cast<size_t>(index)] = text ? text : "";
}

void KeyedTextRecord::Clear()
{
    values_.assign(keys_.size(), std::string());
}

bool KeyedTextRecord::Write(const std::string& path)
{
    if (path.empty())
        return false;
    path_ = path;
    ProfileBatch batch;
    for (size_t i = 0; i < keys_.size(); ++i)
        batch.Set(section_, keys_[i], values_[i]);
    return batch.Commit(path);
}

bool KeyedTextRecord::Read(const std::string& path)
{
    if (path.empty() || !FileExists(path))
        return false;
    path_ = path;
    const RIniFile reader(path);
    for (size_t i = 0; i < keys_.size(); ++i)
        values_[i] = reader.GetString(section_.c_str(), keys_[i], "");
    loaded_ = true;
    return true;
}

CRecParam::CRecParam() : KeyedTextRecord("REC_PARAM", kRecKeys) {}

CPlayParam::CPlayParam() : KeyedTextRecord("PLAY_PARAM", kPlayKeys) {}

int32_t CountMbcsChars(const char* text, int32_t limit, bool countSingle)
{
    if (!text)
        return 0;
    int32_t count = 0;
    for (int32_t pos = 0; text[pos] != '\0'; ++pos) {
        if (limit != -1 && pos > limit)
            break;
        if (static_cast<unsigned char>(text[pos]) >= 0x80) {
            ++count;
            if (text[pos + 1] == '\0')
                break;
            ++pos; // its second byte
        } else if (countSingle) {
            ++count;
        }
    }
    return count;
}
