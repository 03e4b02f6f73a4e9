#pragma once

// A stand-in for the third-generation camera control built from the member
// table: it answers exactly the table's rows and records every call. Any call
// whose arguments are not exactly of the row's types is noted as a mistake,
// so a wrapper that passes the wrong type cannot hide behind conversion.

#include "camera/sdk/V3ControlTable.h"
#include "MemberTableCheck.h"
#include "platform/com/DispatchObject.h"
#include "platform/com/ParamTypes.h"

#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <vector>

namespace camtest {

struct V3Call {
    com::DISPID dispid;
    camsdk::V3Kind kind;
    std::vector<com::Variant> args;
};

class FakeV3Control : public com::DispatchObject {
public:
    FakeV3Control()
    {
        for (const camsdk::V3Member& row : camsdk::V3Members()) {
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

    // Called with each call after it is recorded; may set result or throw.
    std::function<void(const V3Call&)> onCall;
    // What methods answer, by dispatch id (TRUE when absent).
    std::map<com::DISPID, bool> methodResults;
    // What property gets answer, by dispatch id (the type's zero when absent).
    std::map<com::DISPID, com::Variant> properties;
    // What the by-reference outputs of the parameter reads receive.
    int32_t outLong = 0;
    int16_t outShort = 0;
    std::string outString;
    bool outBool = false;

    std::vector<V3Call> Calls() const
    {
        std::lock_guard guard(lock_);
        return calls_;
    }
    std::vector<std::string> Mistakes() const { return check_.Mistakes(); }
    // The dispatch ids of the method calls made, in order.
    std::vector<com::DISPID> MethodIds() const
    {
        std::vector<com::DISPID> ids;
        for (const V3Call& c : Calls()) {
            if (c.kind == camsdk::V3Kind::Method)
                ids.push_back(c.dispid);
        }
        return ids;
    }

private:
    void Answer(const camsdk::V3Member& row, std::span<com::Variant> args, com::Variant& result)
    {
        V3Call call{row.dispid, row.kind, std::vector<com::Variant>(args.begin(), args.end())};
        {
            std::lock_guard guard(lock_);
            calls_.push_back(call);
        }
        if (row.kind == camsdk::V3Kind::Get) {
            const auto it = properties.find(row.dispid);
            result = it != properties.end() ? it->second : com::Variant(int32_t(0));
            if (it == properties.end() && row.result == com::VT_BSTR)
                result = com::Variant(std::string());
        } else if (row.kind == camsdk::V3Kind::Method) {
            WriteOutputs(row.dispid, args);
            if (row.result == com::VT_BOOL) {
                const auto it = methodResults.find(row.dispid);
                result = com::Variant(it == methodResults.end() || it->second);
            }
        }
        if (onCall)
            onCall(call);
    }

    void WriteOutputs(com::DISPID dispid, std::span<com::Variant> args)
    {
        auto out = [&](size_t i, com::Variant v) {
            if (args[i].RefTarget() != nullptr)
                *args[i].RefTarget() = std::move(v);
        };
        switch (dispid) {
        case 146: out(2, com::Variant(outLong)); break;
        case 148: out(2, com::Variant(outShort)); break;
        case 150: out(2, com::Variant(outString)); break;
        case 152: out(2, com::Variant(outBool)); break;
        case 154:
            out(2, com::Variant(outLong));
            out(3, com::Variant(outLong + 1));
            break;
        default: break;
        }
    }

    mutable std::mutex lock_;
    std::vector<V3Call> calls_;
    MemberTableCheck check_{camsdk::V3Members()};
};

} // namespace camtest
