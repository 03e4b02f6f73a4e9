#pragma once

// The overlay objects of one document or one layout pane, bottom to top:
// index 0 is drawn first, the last object is drawn on top and hit first. A
// marker object named kPartitionSplitterName divides a pane list into the
// system part below it (objects the program places) and the user part above
// it (objects the user creates, deletes and reorders); a list without the
// marker has no user part. The list owns its objects. Indices out of range,
// null objects and absent names make every operation do nothing or answer
// null or -1.

#include "overlay/GdiRect.h"
#include "overlay/OverlayObject.h"
#include "platform/win/Types.h"

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

inline constexpr const char* kPartitionSplitterName = "LIST_SYSTEM_PARTITION_SPLITTER";

// Mouse actions of MouseAction.
namespace OverlayMouse {
inline constexpr int Release = 0;
inline constexpr int Press = 1;
inline constexpr int Move = 2;
} // namespace OverlayMouse

class OverlayList {
public:
    OverlayList() = default;
    ~OverlayList();
    OverlayList(const OverlayList&) = delete;
    OverlayList& operator=(const OverlayList&) = delete;

    // A const list hands out const objects: whoever reads a list that others
    // may change (OverlayListEdit.h) cannot change its objects either.
    int GetCount() const { return static_cast<int>(objects_.size()); }
    const COverlayObject* GetAt(int i) const;
    COverlayObject* GetAt(int i) { return Mutable(std::as_const(*this).GetAt(i)); }
    bool Contains(const COverlayObject* obj) const { return IndexOf(obj) >= 0; }
    int IndexOf(const COverlayObject* obj) const; // the lowest index
    // The lowest index, exact name.
    const COverlayObject* Find(const std::string& name) const;
    COverlayObject* Find(const std::string& name) { return Mutable(std::as_const(*this).Find(name)); }
    int FindIndex(const std::string& name) const;
    // The lowest-index object that is interactive, visible and selected.
    const COverlayObject* GetSelected() const;
    COverlayObject* GetSelected() { return Mutable(std::as_const(*this).GetSelected()); }
    // The topmost visible object, not being dragged, that the point hits.
    const COverlayObject* HitObject(int pane, const win::POINT& p, int onlyInteractive, int onlyWithMenu) const;
    COverlayObject* HitObject(int pane, const win::POINT& p, int onlyInteractive, int onlyWithMenu)
    {
        return Mutable(std::as_const(*this).HitObject(pane, p, onlyInteractive, onlyWithMenu));
    }

    // Appends at the top; the list takes the object (nothing for null).
    void Add(std::unique_ptr<COverlayObject>&& obj);
    // Inserts before index i (never appends); when i is out of range the
    // object stays with the caller and the answer is false.
    bool InsertAt(int i, std::unique_ptr<COverlayObject>&& obj);
    // Takes the object out; deletes it when deleteIt is set, else hands it back.
    std::unique_ptr<COverlayObject> Remove(const COverlayObject* obj, int deleteIt);
    std::unique_ptr<COverlayObject> RemoveAt(int i, int deleteIt);
    // Only the lowest-index object of that name.
    std::unique_ptr<COverlayObject> RemoveByName(const std::string& name, int deleteIt);
    // Deletes every object, the marker too.
    void RemoveAll();
    // True when at least one object was selected.
    bool DeselectAll();

    // Stacking commands of the pane view.
    void BringToTop(const COverlayObject* obj);
    void BringForward(const COverlayObject* obj);
    void SendBackward(const COverlayObject* obj);
    void MoveToUserBottom(const COverlayObject* obj);

    // A press, move or release over a pane: the topmost object it concerns
    // takes it and every other object is deselected. True when an object
    // took the action or a selection was cleared (the pane needs a repaint).
    // aspectKey keeps the aspect of a resize for this move.
    bool MouseAction(int pane, int action, const win::POINT& p, int aspectKey);

    // Image-bound objects follow their image when it is mirrored or turned;
    // imageRect is (0, 0, width - 1, height - 1) of the new orientation.
    void MirrorImageBoundX(const GdiRect& imageRect);
    void MirrorImageBoundY(const GdiRect& imageRect);
    void RotateImageBound(const GdiRect& imageRect, int quarterAngle);

private:
    // The list owns its objects: one found through a list that may be
    // changed may be changed too.
    static COverlayObject* Mutable(const COverlayObject* obj) { return const_cast<COverlayObject*>(obj); }
    // Takes the object at k out and puts it at target (appended when asked).
    void MoveTo(int k, int target, bool append);
    // Applies a change to a copy of every image-bound shape, then replaces it.
    void ReshapeImageBound(const std::function<void(OverlayShape&)>& change);

    std::vector<std::unique_ptr<COverlayObject>> objects_;
};

// The invisible, inert marker between the system and the user part.
std::unique_ptr<COverlayObject> CreatePartitionSplitter();
