#include "camera/sdk/X9ParamRefreshTable.h"

namespace camsdk {

namespace {

std::function<void(X9RefreshFrame&)> Controls(int32_t first, int32_t second)
{
    return [first, second](X9RefreshFrame& frame) {
        frame.OnControlChanged(first);
        frame.OnControlChanged(second);
    };
}

std::function<void(X9RefreshFrame&)> Document(void (X9RefreshDocument::*refresh)())
{
    return [refresh](X9RefreshFrame& frame) {
        if (X9RefreshDocument* document = frame.ActiveDocument())
            (document->*refresh)();
    };
}

} // namespace

X9ParamRefreshTable::X9ParamRefreshTable()
{
    actions_.emplace(2033, Controls(1356, 1365));
    actions_.emplace(2026, Controls(1356, 1365));
    actions_.emplace(2021, Controls(1358, 1367));
    actions_.emplace(3021, Controls(1358, 1367));
    actions_.emplace(3012, Document(&X9RefreshDocument::RefreshBlockList));
    actions_.emplace(3047, Document(&X9RefreshDocument::RefreshSaveRange));
}

void X9ParamRefreshTable::Run(int32_t parameterId, X9RefreshFrame& frame) const
{
    const auto found = actions_.find(parameterId);
    if (found != actions_.end())
        found->second(frame);
}

std::vector<int32_t> X9ParamRefreshTable::Ids() const
{
    std::vector<int32_t> ids;
    for (const auto& [id, action] : actions_)
        ids.push_back(id);
    return ids;
}

} // namespace camsdk
