#pragma once

// A small engine for event-driven state machines whose states are objects.
// A machine is just its owner's pointer to the current state, replaced by the
// result of each CxState::Dispatch.

#include <memory>
#include <vector>

class CxState;

// Runs on a transition, after the left state's OnExit and before the target's OnEnter.
using CxStateAction = void (*)(CxState* left, void* param);

struct CxTransition {
    int key = 0;
    CxState* target = nullptr;
    CxStateAction action = nullptr;
};

// A state's transition table.
class CxStateSet {
public:
    virtual ~CxStateSet() = default;
    // Appends an entry without looking for an existing key; returns the new count.
    virtual int Add(int key, CxState* target, CxStateAction action) = 0;
    // The first entry with the key, or null. Valid until the table changes.
    virtual const CxTransition* Find(int key) const = 0;
    // Removes the first entry with the key and returns its target, or null.
    virtual CxState* Remove(int key) = 0;
};

// The table as a growable array; its capacity grows in steps of 4 and never shrinks.
class StateRecord : public CxStateSet {
public:
    int Add(int key, CxState* target, CxStateAction action) override;
    const CxTransition* Find(int key) const override;
    CxState* Remove(int key) override;

    int Count() const { return static_cast<int>(entries_.size()); }
    int Capacity() const { return capacity_; }
    const CxTransition& At(int index) const { return entries_.at(static_cast<size_t>(index)); }

private:
    std::vector<CxTransition> entries_;
    int capacity_ = 0;
};

class CxState {
public:
    // The state owns its table; without one it gets a StateRecord.
    explicit CxState(const char* name = "", std::unique_ptr<CxStateSet> table = nullptr);
    virtual ~CxState() = default;
    CxState(const CxState&) = delete;
    CxState& operator=(const CxState&) = delete;

    // Replaces any entry for the key (the new one goes to the end of the table);
    // returns the replaced entry's target, or null.
    CxState* AddTransition(int key, CxState* target, CxStateAction action = nullptr);

    // Runs one event and returns the state that is current afterwards.
    CxState* Dispatch(int event, void* param = nullptr);

    const char* Name() const { return name_; }
    int CurrentEvent() const { return currentEvent_; }
    // An action may redirect the running transition by changing the current event.
    void SetCurrentEvent(int event) { currentEvent_ = event; }
    CxStateSet& Table() { return *table_; }

protected:
    virtual void OnEnter(void* param);
    virtual void OnExit(void* param);
    virtual int MapEvent(int event, void* param);
    virtual void OnUnhandled(int event, void* param);

private:
    std::unique_ptr<CxStateSet> table_;
    int currentEvent_ = 0;
    const char* name_;
};
