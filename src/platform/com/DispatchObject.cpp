#include "platform/com/DispatchObject.h"

#include "platform/com/ComException.h"

#include <algorithm>

namespace com {

namespace {

std::string Lower(std::string_view text)
{
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(),
                   [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; });
    return out;
}

} // namespace

void DispatchObject::AddMember(DISPID dispid, DispatchFlags flags, std::vector<VARTYPE> params, Member member)
{
    members_[dispid].push_back(Entry{flags, std::move(params), std::move(member)});
}

void DispatchObject::AddName(std::string_view name, DISPID dispid)
{
    names_[Lower(name)] = dispid;
}

HRESULT DispatchObject::GetIDsOfNames(std::string_view name, DISPID* dispid)
{
    if (dispid == nullptr)
        return E_POINTER;
    const auto it = names_.find(Lower(name));
    if (it == names_.end()) {
        *dispid = DISPID_UNKNOWN;
        return DISP_E_UNKNOWNNAME;
    }
    *dispid = it->second;
    return S_OK;
}

HRESULT DispatchObject::ConvertArguments(const Entry& entry, std::span<Variant> args,
                                         std::vector<Variant>& converted) const
{
    if (args.size() != entry.params.size())
        return DISP_E_BADPARAMCOUNT;
    // Everything is checked before anything is handed over, so a call that
    // fails on its third argument leaves the caller's variables untouched.
    converted.assign(args.begin(), args.end());
    for (size_t i = 0; i < converted.size(); ++i) {
        const VARTYPE type = entry.params[i];
        Variant& arg = converted[i];
        if (type == VT_VARIANT)
            continue;
        if ((type & VT_BYREF) != 0) {
            if (!arg.IsByRef() || (arg.RefTarget() != nullptr && arg.Type() != type))
                return DISP_E_TYPEMISMATCH;
            continue;
        }
        if (FAILED(arg.ChangeType(type)))
            return DISP_E_TYPEMISMATCH;
    }
    return S_OK;
}

HRESULT DispatchObject::Invoke(DISPID dispid, DispatchFlags flags, std::span<Variant> args, Variant* result,
                               ExcepInfo* excepInfo)
{
    const auto found = members_.find(dispid);
    if (found == members_.end())
        return DISP_E_MEMBERNOTFOUND;
    const auto& entries = found->second;
    const auto entry =
        std::find_if(entries.begin(), entries.end(), [flags](const Entry& e) { return (e.flags & flags) != 0; });
    if (entry == entries.end())
        return DISP_E_MEMBERNOTFOUND;

    std::vector<Variant> converted;
    const HRESULT hr = ConvertArguments(*entry, args, converted);
    if (FAILED(hr))
        return hr;

    Variant scratch;
    Variant& out = result != nullptr ? *result : scratch;
    out = Variant();
    try {
        entry->member(converted, out);
    } catch (const DispatchException& e) {
        if (excepInfo != nullptr)
            *excepInfo = e.Info();
        return DISP_E_EXCEPTION;
    } catch (const OleException& e) {
        return e.Code();
    }
    return S_OK;
}

} // namespace com
