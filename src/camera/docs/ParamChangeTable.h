#pragma once

// The table of a camera frame that binds camera parameter ids to two
// routines: a handler that brings the document up to date when the camera
// reports the parameter changed, and an update that refreshes the controls
// showing it. The first binding of an id stays; a frame that rebinds an id
// erases it first. Handler results: 1 handled, 0 not handled (the dispatch
// then takes the no-play-data flag from the document), -1 handled and the
// update must not run.

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <map>

class CDevCtlDoc;

class ParamChangeTable {
public:
    using Routine = std::function<int(CDevCtlDoc&)>;
    struct Entry {
        Routine handler;
        Routine update;
    };

    // False, and the table unchanged, when the id is bound already.
    bool Insert(int32_t id, Routine handler, Routine update);
    // Each id bound to the same routines.
    void Insert(std::initializer_list<int32_t> ids, const Routine& handler, const Routine& update);
    bool Erase(int32_t id);
    const Entry* Find(int32_t id) const;
    size_t Size() const { return entries_.size(); }

    // The handler's result; 0 without an entry or a handler.
    int CallHandler(int32_t id, CDevCtlDoc& doc) const;
    // Runs the update when there is one; its result, else 0.
    int CallUpdate(int32_t id, CDevCtlDoc& doc) const;

private:
    std::map<int32_t, Entry> entries_;
};

// The camera reported a changed parameter (WM_APP+4), for a document that
// is initialised: the handler runs; without one (or when it did not handle
// the change) the no-play-data flag follows the document; while the camera
// holds play data the document's recording rate is the play frame rate
// ("---" gives 0); the update runs when the document is attached to its
// frame and the handler did not refuse it.
void DispatchParamChange(const ParamChangeTable& table, CDevCtlDoc& doc, int32_t id, int32_t& noPlayData);

// The enable rules of the update routines. Settable: READY with play data,
// or live view (gain, chroma, white balance). Live only: live view.
bool IsSettableNow(CDevCtlDoc& doc, int32_t noPlayData);
bool IsLiveOnly(CDevCtlDoc& doc);
