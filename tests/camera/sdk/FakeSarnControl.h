#pragma once

// A stand-in for a camera control object built from a member table: it
// answers exactly the table's rows and records every call. Arguments that are
// not exactly of the row's types are noted as mistakes, so a driver member
// that passes the wrong type cannot hide behind conversion. Every method
// answers `answer` converted to its result type; by-reference outputs receive
// `outValue`.

#include "camera/sdk/DispatchMember.h"
#include "platform/com/DispatchObject.h"
#include "platform/com/ParamTypes.h"

#include <cstdint>
#include <functional>
#include <mutex>
#include <span>
#include <string>
#include <vector>

namespace camtest {

struct SarnCall {
    com::DISPID dispid;
    camsdk::MemberKind kind;
    std::vector<com::Variant> args;
};

class FakeSarnControl : public com::DispatchObject {
public:
    explicit FakeSarnControl(std::span<const camsdk::DispatchMember> table) : table_(table)
    {
        for (const camsdk::DispatchMember& row : table) {
            std::vector<com::VARTYPE> params;
            for (uint8_t code : row.Params())
                params.push_back(com::detail::TypeOfCode(code));
            AddMember(row.dispid, row.Flags(), params,
                      [this, row](std::span<com::Variant> args, com::Variant& result) { Answer(row, args, result); });
        }
    }

    com::HRESULT Invoke(com::DISPID dispid, com::DispatchFlags flags, std::span<com::Variant> args,
                        com::Variant* result, com::ExcepInfo* excepInfo) override
    {
        CheckAgainstTable(dispid, flags, args);
        return DispatchObject::Invoke(dispid, flags, args, result, excepInfo);
    }

    int32_t answer = 0;
    int32_t outValue = 0;
    // Runs with each call after it is recorded (to read blobs, for example).
    std::function<void(const SarnCall&, std::span<com::Variant>)> onCall;

    std::vector<SarnCall> Calls() const
    {
        std::lock_guard guard(lock_);
        return calls_;
    }
    std::vector<std::string> Mistakes() const
    {
        std::lock_guard guard(lock_);
        return mistakes_;
    }

private:
    void CheckAgainstTable(com::DISPID dispid, com::DispatchFlags flags, std::span<com::Variant> args)
    {
        for (const camsdk::DispatchMember& row : table_) {
            if (row.dispid != dispid || row.Flags() != flags)
                continue;
            bool exact = args.size() == row.paramCount;
            for (size_t i = 0; exact && i < args.size(); ++i)
                exact = args[i].Type() == com::detail::TypeOfCode(row.params[i]);
            if (!exact)
                Note(std::string("arguments of ") + row.name + " differ from the table");
            return;
        }
        Note("no member " + std::to_string(dispid) + " of kind " + std::to_string(flags));
    }

    void Note(std::string mistake)
    {
        std::lock_guard guard(lock_);
        mistakes_.push_back(std::move(mistake));
    }

    void Answer(const camsdk::DispatchMember& row, std::span<com::Variant> args, com::Variant& result)
    {
        SarnCall call{row.dispid, row.kind, std::vector<com::Variant>(args.begin(), args.end())};
        {
            std::lock_guard guard(lock_);
            calls_.push_back(call);
        }
        for (com::Variant& arg : args) {
            if (arg.IsByRef() && arg.RefTarget() != nullptr) {
                com::Variant value(outValue);
                if (value.ChangeType(arg.Type() & ~com::VT_BYREF) == com::S_OK)
                    *arg.RefTarget() = value;
            }
        }
        if (onCall)
            onCall(call, args);
        if (row.result == com::VT_BSTR) {
            result = com::Variant(std::to_string(answer));
        } else if (row.result != com::VT_EMPTY) {
            result = com::Variant(answer);
            result.ChangeType(row.result);
        }
    }

    std::span<const camsdk::DispatchMember> table_;
    mutable std::mutex lock_;
    std::vector<SarnCall> calls_;
    std::vector<std::string> mistakes_;
};

} // namespace camtest
