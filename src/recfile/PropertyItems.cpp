#include "recfile/PropertyItems.h"

#include <algorithm>

std::string CPropetyBase::GetJoinedText() const
{
    std::string text;
    for (const Item& item : items_)
        if (item.entry->shown)
            text += item.label + item.entry->text + "\n";
    return text;
}

bool CPropetyBase::InsertItemAfter(const std::string& follow, const std::string& label, PropertyEntry& entry)
{
    if (follow.empty()) {
        items_.insert(items_.begin(), Item{label, &entry});
        return false;
    }
    auto it = std::find_if(items_.begin(), items_.end(), [&](const Item& i) { return i.label == follow; });
    if (it == items_.end())
        return false;
    items_.insert(it + 1, Item{label, &entry});
    return true;
}

void CPropetyBase::RemoveItem(const std::string& label)
{
    auto it = std::find_if(items_.begin(), items_.end(), [&](const Item& i) { return i.label == label; });
    if (it != items_.end())
        items_.erase(it);
}

void CPropetyBase::AddItem(const std::string& label, PropertyEntry& entry) { items_.push_back(Item{label, &entry}); }

std::vector<std::string> CPropetyBase::Labels() const
{
    std::vector<std::string> labels;
    for (const Item& item : items_)
        labels.push_back(item.label);
    return labels;
}

std::string CPropetyBase::ValueOf(const std::string& label) const
{
    for (const Item& item : items_) {
        if (item.label == label && item.entry->shown)
            return item.entry->text;
    }
    return {};
}
