#include "platform/com/Variant.h"

#include "platform/win/Format.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <utility>

namespace com {

Variant::Variant(int16_t v) : vt_(VT_I2), value_(int64_t{v}) {}
Variant::Variant(uint16_t v) : vt_(VT_UI2), value_(uint64_t{v}) {}
Variant::Variant(int32_t v) : vt_(VT_I4), value_(int64_t{v}) {}
Variant::Variant(uint32_t v) : vt_(VT_UI4), value_(uint64_t{v}) {}
Variant::Variant(int64_t v) : vt_(VT_I8), value_(v) {}
Variant::Variant(uint64_t v) : vt_(VT_UI8), value_(v) {}
Variant::Variant(uint8_t v) : vt_(VT_UI1), value_(uint64_t{v}) {}
Variant::Variant(float v) : vt_(VT_R4), value_(double{v}) {}
Variant::Variant(double v) : vt_(VT_R8), value_(v) {}
Variant::Variant(bool v) : vt_(VT_BOOL), value_(int64_t{v ? -1 : 0}) {}
Variant::Variant(std::string v) : vt_(VT_BSTR), value_(std::move(v)) {}
Variant::Variant(std::string_view v) : vt_(VT_BSTR), value_(std::string(v)) {}
Variant::Variant(const char* v) : vt_(VT_BSTR), value_(std::string(v != nullptr ? v : "")) {}
Variant::Variant(std::shared_ptr<IDispatch> v) : vt_(VT_DISPATCH), value_(std::move(v)) {}
Variant::Variant(std::vector<uint8_t> v) : vt_(VT_ARRAY | VT_UI1), value_(std::move(v)) {}
Variant::Variant(std::vector<Variant> v) : vt_(VT_ARRAY | VT_VARIANT), value_(std::move(v)) {}
Variant::Variant(std::span<std::byte> v) : vt_(VT_BLOB), value_(BlobView{v.data(), v.size()}) {}

Variant Variant::Ref(Variant* target, VARTYPE type)
{
    Variant ref(VT_BYREF, target);
    ref.refType_ = static_cast<VARTYPE>(type & ~VT_BYREF);
    return ref;
}

VARTYPE Variant::Type() const
{
    if (vt_ != VT_BYREF)
        return vt_;
    const Variant* target = RefTarget();
    return static_cast<VARTYPE>(VT_BYREF | (target != nullptr ? target->Deref().vt_ : refType_));
}

Variant* Variant::RefTarget() const
{
    return vt_ == VT_BYREF ? std::get<Variant*>(value_) : nullptr;
}

const Variant& Variant::Deref() const
{
    static const Variant empty;
    if (vt_ != VT_BYREF)
        return *this;
    const Variant* target = RefTarget();
    return target != nullptr ? target->Deref() : empty;
}

const Variant& Variant::Checked(VARTYPE type) const
{
    const Variant& v = Deref();
    if (v.vt_ != type)
        throw std::bad_variant_access();
    return v;
}

int16_t Variant::I2() const { return static_cast<int16_t>(std::get<int64_t>(Checked(VT_I2).value_)); }
int32_t Variant::I4() const { return static_cast<int32_t>(std::get<int64_t>(Checked(VT_I4).value_)); }
float Variant::R4() const { return static_cast<float>(std::get<double>(Checked(VT_R4).value_)); }
double Variant::R8() const { return std::get<double>(Checked(VT_R8).value_); }
bool Variant::Bool() const { return std::get<int64_t>(Checked(VT_BOOL).value_) != 0; }
uint8_t Variant::UI1() const { return static_cast<uint8_t>(std::get<uint64_t>(Checked(VT_UI1).value_)); }
uint16_t Variant::UI2() const { return static_cast<uint16_t>(std::get<uint64_t>(Checked(VT_UI2).value_)); }
uint32_t Variant::UI4() const { return static_cast<uint32_t>(std::get<uint64_t>(Checked(VT_UI4).value_)); }
int64_t Variant::I8() const { return std::get<int64_t>(Checked(VT_I8).value_); }
uint64_t Variant::UI8() const { return std::get<uint64_t>(Checked(VT_UI8).value_); }
const std::string& Variant::Bstr() const { return std::get<std::string>(Checked(VT_BSTR).value_); }

const std::shared_ptr<IDispatch>& Variant::Dispatch() const
{
    return std::get<std::shared_ptr<IDispatch>>(Checked(VT_DISPATCH).value_);
}

const std::vector<uint8_t>& Variant::Bytes() const
{
    return std::get<std::vector<uint8_t>>(Checked(VT_ARRAY | VT_UI1).value_);
}

std::vector<uint8_t>& Variant::Bytes()
{
    return const_cast<std::vector<uint8_t>&>(std::as_const(*this).Bytes());
}

const std::vector<Variant>& Variant::Array() const
{
    return std::get<std::vector<Variant>>(Checked(VT_ARRAY | VT_VARIANT).value_);
}

std::vector<Variant>& Variant::Array()
{
    return const_cast<std::vector<Variant>&>(std::as_const(*this).Array());
}

std::span<std::byte> Variant::Blob() const
{
    const BlobView view = std::get<BlobView>(Checked(VT_BLOB).value_);
    return {view.data, view.size};
}

namespace {

// A number on its way between types: exact for integers, double for reals.
struct Number {
    enum Kind { Signed, Unsigned, Real } kind = Signed;
    int64_t s = 0;
    uint64_t u = 0;
    double d = 0.0;
    bool fromR4 = false;
};

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

std::string_view Trim(std::string_view t)
{
    while (!t.empty() && IsBlank(t.front()))
        t.remove_prefix(1);
    while (!t.empty() && IsBlank(t.back()))
        t.remove_suffix(1);
    return t;
}

bool EqualsNoCase(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i) {
        const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
        if (lower(a[i]) != lower(b[i]))
            return false;
    }
    return true;
}

// Text as a number: an exact integer when it is one, else a finite real.
HRESULT ParseNumber(std::string_view text, Number& n)
{
    const std::string_view t = Trim(text);
    std::string_view digits = t;
    if (!digits.empty() && digits.front() == '+')
        digits.remove_prefix(1);
    if (!digits.empty() && digits.front() != '-' && digits.front() != '+') {
        const char* end = digits.data() + digits.size();
        uint64_t u = 0;
        const auto r = std::from_chars(digits.data(), end, u);
        if (r.ptr == end && r.ec == std::errc())
            return n = Number{Number::Unsigned, 0, u}, S_OK;
        if (r.ptr == end && r.ec == std::errc::result_out_of_range)
            return DISP_E_OVERFLOW;
    } else if (!digits.empty() && digits.front() == '-') {
        const char* end = digits.data() + digits.size();
        int64_t s = 0;
        const auto r = std::from_chars(digits.data(), end, s);
        if (r.ptr == end && r.ec == std::errc())
            return n = Number{Number::Signed, s}, S_OK;
        if (r.ptr == end && r.ec == std::errc::result_out_of_range)
            return DISP_E_OVERFLOW;
    }
    bool ok = false;
    const double d = win::ParseDouble(t, &ok);
    if (!ok || !std::isfinite(d))
        return DISP_E_TYPEMISMATCH;
    n = Number{Number::Real, 0, 0, d};
    return S_OK;
}

double RoundHalfEven(double d)
{
    if (std::fabs(d - std::trunc(d)) == 0.5)
        return 2.0 * std::round(d / 2.0);
    return std::round(d);
}

// The number as an integer within [lo, hi] (hi given unsigned so that the
// whole unsigned 64-bit range fits); DISP_E_OVERFLOW outside.
HRESULT ToInteger(const Number& n, int64_t lo, uint64_t hi, bool& negative, uint64_t& magnitude)
{
    switch (n.kind) {
    case Number::Signed:
        if (n.s < lo || (n.s >= 0 && static_cast<uint64_t>(n.s) > hi))
            return DISP_E_OVERFLOW;
        negative = n.s < 0;
        magnitude = static_cast<uint64_t>(n.s);
        return S_OK;
    case Number::Unsigned:
        if (n.u > hi)
            return DISP_E_OVERFLOW;
        negative = false;
        magnitude = n.u;
        return S_OK;
    case Number::Real: {
        const double r = RoundHalfEven(n.d);
        // hi + 1 and lo are powers of two or small, so both are exact doubles.
        if (!std::isfinite(r) || r < static_cast<double>(lo) || r >= static_cast<double>(hi) + 1.0)
            return DISP_E_OVERFLOW;
        negative = r < 0;
        magnitude = negative ? static_cast<uint64_t>(static_cast<int64_t>(r)) : static_cast<uint64_t>(r);
        return S_OK;
    }
    }
    return DISP_E_TYPEMISMATCH;
}

template <class T>
HRESULT MakeInteger(const Number& n, Variant& out)
{
    bool negative = false;
    uint64_t magnitude = 0;
    const HRESULT hr = ToInteger(n, static_cast<int64_t>(std::numeric_limits<T>::min()),
                                 static_cast<uint64_t>(std::numeric_limits<T>::max()), negative, magnitude);
    if (FAILED(hr))
        return hr;
    // magnitude holds the value's two's-complement bits when negative.
    out = Variant(static_cast<T>(magnitude));
    return S_OK;
}

double ToDouble(const Number& n)
{
    switch (n.kind) {
    case Number::Signed: return static_cast<double>(n.s);
    case Number::Unsigned: return static_cast<double>(n.u);
    case Number::Real: return n.d;
    }
    return 0.0;
}

std::string ToText(const Number& n)
{
    switch (n.kind) {
    case Number::Signed: return win::FormatString("%lld", static_cast<long long>(n.s));
    case Number::Unsigned: return win::FormatString("%llu", static_cast<unsigned long long>(n.u));
    case Number::Real: return win::FormatString(n.fromR4 ? "%.7G" : "%.15G", n.d);
    }
    return {};
}

HRESULT FromNumber(const Number& n, VARTYPE type, Variant& out)
{
    switch (type) {
    case VT_I2: return MakeInteger<int16_t>(n, out);
    case VT_I4: return MakeInteger<int32_t>(n, out);
    case VT_I8: return MakeInteger<int64_t>(n, out);
    case VT_UI1: return MakeInteger<uint8_t>(n, out);
    case VT_UI2: return MakeInteger<uint16_t>(n, out);
    case VT_UI4: return MakeInteger<uint32_t>(n, out);
    case VT_UI8: return MakeInteger<uint64_t>(n, out);
    case VT_R8: out = Variant(ToDouble(n)); return S_OK;
    case VT_R4: {
        const double d = ToDouble(n);
        if (std::isfinite(d) && std::fabs(d) > std::numeric_limits<float>::max())
            return DISP_E_OVERFLOW;
        out = Variant(static_cast<float>(d));
        return S_OK;
    }
    case VT_BOOL: out = Variant(ToDouble(n) != 0.0); return S_OK;
    case VT_BSTR: out = Variant(ToText(n)); return S_OK;
    default: return DISP_E_TYPEMISMATCH;
    }
}

bool IsScalarTarget(VARTYPE type)
{
    switch (type) {
    case VT_EMPTY:
    case VT_I2:
    case VT_I4:
    case VT_R4:
    case VT_R8:
    case VT_BSTR:
    case VT_BOOL:
    case VT_UI1:
    case VT_UI2:
    case VT_UI4:
    case VT_I8:
    case VT_UI8:
        return true;
    default:
        return false;
    }
}

bool IsKnownType(VARTYPE type)
{
    return IsScalarTarget(type) || type == VT_DISPATCH || type == VT_BLOB || type == (VT_ARRAY | VT_UI1) ||
           type == (VT_ARRAY | VT_VARIANT);
}

} // namespace

HRESULT Variant::ChangeType(VARTYPE type)
{
    if (!IsKnownType(type))
        return DISP_E_BADVARTYPE;
    const Variant& src = Deref();
    if (src.vt_ == type) {
        Variant copy = src;
        *this = std::move(copy);
        return S_OK;
    }
    if (type == VT_EMPTY) {
        *this = Variant();
        return S_OK;
    }
    if (!IsScalarTarget(type))
        return DISP_E_TYPEMISMATCH;

    Number n;
    switch (src.vt_) {
    case VT_EMPTY:
        if (type == VT_BSTR) {
            *this = Variant(std::string());
            return S_OK;
        }
        break;
    case VT_I2:
    case VT_I4:
    case VT_I8:
    case VT_BOOL:
        n.s = std::get<int64_t>(src.value_);
        break;
    case VT_UI1:
    case VT_UI2:
    case VT_UI4:
    case VT_UI8:
        n = Number{Number::Unsigned, 0, std::get<uint64_t>(src.value_)};
        break;
    case VT_R4:
    case VT_R8:
        n = Number{Number::Real, 0, 0, std::get<double>(src.value_), src.vt_ == VT_R4};
        break;
    case VT_BSTR: {
        const std::string& text = std::get<std::string>(src.value_);
        if (type == VT_BOOL && (EqualsNoCase(Trim(text), "True") || EqualsNoCase(Trim(text), "False"))) {
            *this = Variant(EqualsNoCase(Trim(text), "True"));
            return S_OK;
        }
        const HRESULT hr = ParseNumber(text, n);
        if (FAILED(hr))
            return hr;
        break;
    }
    default:
        return DISP_E_TYPEMISMATCH;
    }

    Variant out;
    const HRESULT hr = FromNumber(n, type, out);
    if (SUCCEEDED(hr))
        *this = std::move(out);
    return hr;
}

bool operator==(const Variant& a, const Variant& b)
{
    if (a.vt_ != b.vt_)
        return false;
    if (a.vt_ == VT_BYREF && a.RefTarget() == nullptr)
        return b.RefTarget() == nullptr && a.refType_ == b.refType_;
    return a.value_ == b.value_;
}

} // namespace com
