#include "obrLib/utility/WinRegs.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace {

// Callers log these two fields; they identify the failed key open.
constexpr const char* kSourceName = "WinRegs.cpp";
constexpr int kOpenFailureLine = 32;

constexpr win::DWORD kReadStringLimit = 4096;
constexpr win::DWORD kReadWriteStringLimit = 16384;

// The text up to the first zero byte within the first `size` bytes.
std::string TextOf(const win::BYTE* data, win::DWORD size)
{
    const auto* chars = reinterpret_cast<const char*>(data);
    return std::string(chars, std::find(chars, chars + size, '\0'));
}

} // namespace

CReg::CReg(const char* subKey, win::HKEY root, win::REGSAM access)
{
    const win::LONG status = win::RegOpenKeyEx(root, subKey, 0, access, &key_);
    if (status != win::ERROR_SUCCESS) {
        key_ = nullptr;
        throw RegError(kSourceName, kOpenFailureLine, status);
    }
}

CReg::~CReg()
{
    if (key_)
        win::RegCloseKey(key_);
}

bool CReg::EnumKeys(const std::string& prefix, std::vector<std::string>& out)
{
    out.clear();
    std::array<char, 512> name{};
    for (win::DWORD index = 0;; ++index) {
        win::DWORD size = static_cast<win::DWORD>(name.size());
        if (win::RegEnumKeyEx(key_, index, name.data(), &size, nullptr, nullptr, nullptr, nullptr) !=
            win::ERROR_SUCCESS)
            break;
        std::string text(name.data(), size);
        if (text.compare(0, prefix.size(), prefix) == 0)
            out.push_back(std::move(text));
    }
    return true;
}

CRreg::CRreg(const char* subKey, win::HKEY root) : CReg(subKey, root, win::KEY_READ) {}

win::LONG CRreg::GetString(const char* name, std::string& out)
{
    win::DWORD size = 0;
    win::LONG status = win::RegQueryValueEx(key_, name, nullptr, nullptr, nullptr, &size);
    if (status != win::ERROR_SUCCESS)
        return status;
    if (size > kReadStringLimit)
        return win::ERROR_MORE_DATA;
    std::array<win::BYTE, kReadStringLimit> buffer{};
    size = kReadStringLimit;
    status = win::RegQueryValueEx(key_, name, nullptr, nullptr, buffer.data(), &size);
    if (status == win::ERROR_SUCCESS)
        out = TextOf(buffer.data(), std::min(size, kReadStringLimit));
    return status;
}

win::LONG CRreg::GetDword(const char* name, win::DWORD* out)
{
    win::BYTE bytes[4] = {};
    win::DWORD size = sizeof bytes;
    const win::LONG status = win::RegQueryValueEx(key_, name, nullptr, nullptr, bytes, &size);
    // A shorter value overwrites only its own bytes; the rest of *out stays.
    if (status == win::ERROR_SUCCESS && out)
        std::memcpy(out, bytes, std::min<win::DWORD>(size, sizeof bytes));
    return status;
}

CRWReg::CRWReg(const char* subKey, win::HKEY root, win::REGSAM access) : CReg(subKey, root, access) {}

win::LONG CRWReg::GetString(const char* name, std::string& out)
{
    std::vector<win::BYTE> buffer(kReadWriteStringLimit, 0);
    win::DWORD size = kReadWriteStringLimit;
    win::DWORD type = win::REG_NONE;
    const win::LONG status = win::RegQueryValueEx(key_, name, nullptr, &type, buffer.data(), &size);
    if (status == win::ERROR_SUCCESS && type == win::REG_SZ && size < kReadWriteStringLimit)
        out = TextOf(buffer.data(), size);
    return status;
}

win::LONG CRWReg::GetDword(const char* name, win::DWORD* out)
{
    win::DWORD value = 0;
    win::DWORD size = sizeof value;
    win::DWORD type = win::REG_NONE;
    const win::LONG status =
        win::RegQueryValueEx(key_, name, nullptr, &type, reinterpret_cast<win::BYTE*>(&value), &size);
    if (status == win::ERROR_SUCCESS && type == win::REG_DWORD && size == sizeof value && out)
        *out = value;
    return status;
}

win::LONG CRWReg::GetDword(const char* name, int& out)
{
    auto value = static_cast<win::DWORD>(out);
    const win::LONG status = GetDword(name, &value);
    out = static_cast<int>(value);
    return status;
}

win::LONG CRWReg::SetString(const char* name, const std::string& value)
{
    return win::RegSetValueEx(key_, name, 0, win::REG_SZ, reinterpret_cast<const win::BYTE*>(value.c_str()),
                              static_cast<win::DWORD>(value.size() + 1));
}

win::LONG CRWReg::SetDword(const char* name, int value)
{
    const auto bits = static_cast<win::DWORD>(value);
    return win::RegSetValueEx(key_, name, 0, win::REG_DWORD, reinterpret_cast<const win::BYTE*>(&bits), sizeof bits);
}
