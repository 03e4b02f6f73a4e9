#pragma once

// A stand-in for a camera control object built from a member table: it
// answers exactly the table's rows and records every call. Arguments that are
// not exactly of the row's types are noted as mistakes, so a driver member
// that passes the wrong type cannot hide behind conversion. Every method
// answers `answer` converted to its result type; by-reference outputs receive
// `outValue`.

#include "camera/sdk/DispatchMember.h"
#include "MemberTableCheck.h"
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
    explicit FakeSarnControl(std::span<const camsdk::DispatchMember> table) : check_(table)
    {
        for (const camsdk::DispatchMember& row : table) {
            AddMember(row.dispid, row.Flags(), ParamTypesOf(row),
                      [this, row](std::span<com::Variant> args, com::Variant& result) { Answer(row, args, result); });
        }
    }

    com::HRESULT Invoke(com::DISPID dispid, com::DispatchFlags flags, std::span<com::Variant> args,
                        com::Variant* result, com::ExcepInfo* excepInfo) override
    {
        check_.Check(dispid, flags, args);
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
    std::vector<std::string> Mistakes() const { return check_.Mistakes(); }

private:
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

    MemberTableCheck check_;
    mutable std::mutex lock_;
    std::vector<SarnCall> calls_;
};

} // namespace camtest
