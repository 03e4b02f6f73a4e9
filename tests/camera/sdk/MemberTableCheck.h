#pragma once

// What the stand-ins of table-driven controls share: the parameter types of a
// row, and a check of each call against the table that notes every call
// whose arguments are not exactly of the row's types (so a wrapper passing
// the wrong type cannot hide behind conversion) or that has no row.

#include "camera/sdk/DispatchMember.h"
#include "platform/com/ParamTypes.h"

#include <mutex>
#include <span>
#include <string>
#include <vector>

namespace camtest {

inline std::vector<com::VARTYPE> ParamTypesOf(const camsdk::DispatchMember& row)
{
    std::vector<com::VARTYPE> params;
    for (uint8_t code : row.Params())
        params.push_back(com::detail::TypeOfCode(code));
    return params;
}

class MemberTableCheck {
public:
    explicit MemberTableCheck(std::span<const camsdk::DispatchMember> table) : table_(table) {}

    void Check(com::DISPID dispid, com::DispatchFlags flags, std::span<com::Variant> args)
    {
        for (const camsdk::DispatchMember& row : table_) {
            if (row.dispid != dispid || row.Flags() != flags)
                continue;
            bool exact = args.size() == row.paramCount;
            for (size_t i = 0; exact && i < args.size(); ++i)
                exact = args[i].Type() == com::detail::TypeOfCode(row.params[i]);
            if (!exact)
                Note("arguments of " + std::string(row.name) + " differ from the table");
            return;
        }
        Note("no member " + std::to_string(dispid) + " of kind " + std::to_string(flags));
    }

    std::vector<std::string> Mistakes() const
    {
        std::lock_guard guard(lock_);
        return mistakes_;
    }

private:
    void Note(std::string mistake)
    {
        std::lock_guard guard(lock_);
        mistakes_.push_back(std::move(mistake));
    }

    std::span<const camsdk::DispatchMember> table_;
    mutable std::mutex lock_;
    std::vector<std::string> mistakes_;
};

} // namespace camtest
