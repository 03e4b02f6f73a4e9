#include "camera/docs/ParamChangeTable.h"

#include "camera/docs/CDevCtlDoc.h"

#include <cstdlib>

bool ParamChangeTable::Insert(int32_t id, Routine handler, Routine update)
{
    return entries_.try_emplace(id, Entry{std::move(handler), std::move(update)}).second;
}

void ParamChangeTable::Insert(std::initializer_list<int32_t> ids, const Routine& handler, const Routine& update)
{
    for (int32_t id : ids)
        Insert(id, handler, update);
}

bool ParamChangeTable::Erase(int32_t id)
{
    return entries_.erase(id) != 0;
}

const ParamChangeTable::Entry* ParamChangeTable::Find(int32_t id) const
{
    const auto it = entries_.find(id);
    return it == entries_.end() ? nullptr : &it->second;
}

int ParamChangeTable::CallHandler(int32_t id, CDevCtlDoc& doc) const
{
    const Entry* entry = Find(id);
    return entry && entry->handler ? entry->handler(doc) : 0;
}

int ParamChangeTable::CallUpdate(int32_t id, CDevCtlDoc& doc) const
{
    const Entry* entry = Find(id);
    return entry && entry->update ? entry->update(doc) : 0;
}

void DispatchParamChange(const ParamChangeTable& table, CDevCtlDoc& doc, int32_t id, int32_t& noPlayData)
{
    const int handled = table.CallHandler(id, doc);
    if (handled == 0)
        noPlayData = doc.IsPlayDataUnavailable() ? 1 : 0;
    if (noPlayData == 0)
        doc.SetRecordRate(static_cast<int32_t>(std::strtol(doc.GetPlayFrameRateStr().c_str(), nullptr, 10)));
    if (doc.IsFrameConnected() && handled != -1)
        table.CallUpdate(id, doc);
}

bool IsSettableNow(CDevCtlDoc& doc, int32_t noPlayData)
{
    return (doc.IsReady() && noPlayData == 0) || doc.IsView();
}

bool IsLiveOnly(CDevCtlDoc& doc)
{
    return doc.IsView();
}
