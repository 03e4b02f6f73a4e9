#include "foundation/StateMachine.h"

int StateRecord::Add(int key, CxState* target, CxStateAction action)
{
    if (Count() == capacity_) {
        capacity_ += 4;
        entries_.reserve(static_cast<size_t>(capacity_));
    }
    entries_.push_back(CxTransition{key, target, action});
    return Count();
}

const CxTransition* StateRecord::Find(int key) const
{
    for (const CxTransition& entry : entries_) {
        if (entry.key == key)
            return &entry;
    }
    return nullptr;
}

CxState* StateRecord::Remove(int key)
{
    for (auto it = entries_.begin(); it != entries_.end(); ++it) {
        if (it->key == key) {
            CxState* target = it->target;
            entries_.erase(it);
            return target;
        }
    }
    return nullptr;
}

CxState::CxState(const char* name, std::unique_ptr<CxStateSet> table)
    : table_(table ? std::move(table) : std::make_unique<StateRecord>()), name_(name ? name : "")
{
}

CxState* CxState::AddTransition(int key, CxState* target, CxStateAction action)
{
    CxState* previous = nullptr;
    if (table_->Find(key)) {
        previous = table_->Find(key)->target;
        table_->Remove(key);
    }
    table_->Add(key, target, action);
    return previous;
}

CxState* CxState::Dispatch(int event, void* param)
{
    currentEvent_ = event;
    const CxTransition* found = table_->Find(MapEvent(event, param));
    if (!found) {
        OnUnhandled(event, param);
        return this;
    }
    // Copy: an action may change the table.
    CxTransition entry = *found;
    OnExit(param);
    if (entry.action)
        entry.action(this, param);
    if (currentEvent_ != event) {
        if (const CxTransition* redirected = table_->Find(currentEvent_))
            entry = *redirected;
    }
    // A table entry without a target keeps the machine where it is.
    CxState* target = entry.target ? entry.target : this;
    target->OnEnter(param);
    return target;
}

void CxState::OnEnter(void*) {}
void CxState::OnExit(void*) {}
int CxState::MapEvent(int event, void*) { return event; }
void CxState::OnUnhandled(int, void*) {}
