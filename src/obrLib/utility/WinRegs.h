#pragma once

// Registry keys owned for the lifetime of an object. Opening a key that cannot
// be opened throws RegError; value operations never throw and return the
// system status (0 = ERROR_SUCCESS, 2 = missing value, 234 = value too large),
// leaving the output unchanged whenever they do not succeed.
//
// Callers that treat a missing key as "keep the defaults" probe it with a
// plain RegOpenKeyEx first, then read through CRreg inside a try block.

#include "obrLib/utility/obrException.h"
#include "platform/win/Registry.h"

#include <string>
#include <vector>

struct RegError : obrException {
    RegError(const char* file, int line, win::LONG status) : obrException(file, line, 0, status, "RegError") {}
};

class CReg {
public:
    // Throws RegError{"WinRegs.cpp", 32, 0, status} when the key cannot be opened.
    CReg(const char* subKey, win::HKEY root, win::REGSAM access);
    virtual ~CReg();
    CReg(const CReg&) = delete;
    CReg& operator=(const CReg&) = delete;

    virtual win::LONG GetString(const char* name, std::string& out) = 0;
    virtual win::LONG GetDword(const char* name, win::DWORD* out) = 0;

    // The names of the sub-keys that begin with `prefix` (bytes compared; an
    // empty prefix takes all), in enumeration order. Always true.
    bool EnumKeys(const std::string& prefix, std::vector<std::string>& out);

protected:
    win::HKEY key_ = nullptr;
};

// Reads values of any type whose bytes fit.
class CRreg : public CReg {
public:
    CRreg(const char* subKey, win::HKEY root);

    // The value's text up to its first zero byte; 234 for values above 4096 bytes.
    win::LONG GetString(const char* name, std::string& out) override;
    // Values of at most 4 bytes fill as many low bytes of *out as they have.
    win::LONG GetDword(const char* name, win::DWORD* out) override;
};

// Reads only values of the matching type (another type gives 0 and leaves the
// output unchanged) and writes values.
class CRWReg : public CReg {
public:
    CRWReg(const char* subKey, win::HKEY root, win::REGSAM access);

    // REG_SZ values below 16384 bytes; exactly 16384 gives 0 unchanged, more gives 234.
    win::LONG GetString(const char* name, std::string& out) override;
    // REG_DWORD values only.
    win::LONG GetDword(const char* name, win::DWORD* out) override;
    win::LONG GetDword(const char* name, int& out);

    // REG_SZ with the text's bytes and its terminating zero.
    win::LONG SetString(const char* name, const std::string& value);
    win::LONG SetDword(const char* name, int value);
};
