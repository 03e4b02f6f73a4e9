#include "overlay/OverlayList.h"

#include <algorithm>
#include <functional>
#include <utility>

OverlayList::~OverlayList()
{
    RemoveAll();
}

const COverlayObject* OverlayList::GetAt(int i) const
{
    if (i < 0 || i >= GetCount())
        return nullptr;
    return objects_[static_cast<size_t>(i)].get();
}

int OverlayList::IndexOf(const COverlayObject* obj) const
{
    if (obj == nullptr)
        return -1;
    for (int i = 0; i < GetCount(); ++i)
        if (objects_[static_cast<size_t>(i)].get() == obj)
            return i;
    return -1;
}

const COverlayObject* OverlayList::Find(const std::string& name) const
{
    return GetAt(FindIndex(name));
}

int OverlayList::FindIndex(const std::string& name) const
{
    for (int i = 0; i < GetCount(); ++i) {
        const COverlayObject* obj = objects_[static_cast<size_t>(i)].get();
        if (obj != nullptr && obj->name == name)
            return i;
    }
    return -1;
}

const COverlayObject* OverlayList::GetSelected() const
{
    for (const auto& obj : objects_)
        if (obj && obj->interactive != 0 && obj->visible != 0 && obj->selected != 0)
            return obj.get();
    return nullptr;
}

const COverlayObject* OverlayList::HitObject(int pane, const win::POINT& p, int onlyInteractive, int onlyWithMenu) const
{
    if (pane < 0 || pane > 3)
        return nullptr;
    for (auto it = objects_.rbegin(); it != objects_.rend(); ++it) {
        const COverlayObject* obj = it->get();
        if (obj == nullptr || obj->visible == 0 || obj->dragging != 0)
            continue;
        if (onlyInteractive != 0 && obj->interactive == 0)
            continue;
        if (onlyWithMenu != 0 && obj->hasContextMenu == 0)
            continue;
        if (obj->HitTest(pane, p) >= 0)
            return it->get();
    }
    return nullptr;
}

void OverlayList::Add(std::unique_ptr<COverlayObject>&& obj)
{
    if (obj)
        objects_.push_back(std::move(obj));
}

bool OverlayList::InsertAt(int i, std::unique_ptr<COverlayObject>&& obj)
{
    if (!obj || i < 0 || i >= GetCount())
        return false;
    objects_.insert(objects_.begin() + i, std::move(obj));
    return true;
}

std::unique_ptr<COverlayObject> OverlayList::Remove(const COverlayObject* obj, int deleteIt)
{
    const int i = IndexOf(obj);
    if (i < 0)
        return nullptr;
    std::unique_ptr<COverlayObject> taken = std::move(objects_[static_cast<size_t>(i)]);
    objects_.erase(objects_.begin() + i);
    if (deleteIt != 0)
        return nullptr;
    return taken;
}

std::unique_ptr<COverlayObject> OverlayList::RemoveAt(int i, int deleteIt)
{
    if (i < 0 || i >= GetCount())
        return nullptr;
    return Remove(GetAt(i), deleteIt);
}

std::unique_ptr<COverlayObject> OverlayList::RemoveByName(const std::string& name, int deleteIt)
{
    const COverlayObject* obj = Find(name);
    if (obj == nullptr)
        return nullptr;
    return Remove(obj, deleteIt);
}

void OverlayList::RemoveAll()
{
    // Top first, as objects were stacked.
    while (!objects_.empty())
        objects_.pop_back();
}

bool OverlayList::DeselectAll()
{
    bool any = false;
    for (const auto& obj : objects_) {
        if (obj && obj->selected != 0) {
            obj->selected = 0;
            any = true;
        }
    }
    return any;
}

void OverlayList::MoveTo(int k, int target, bool append)
{
    std::unique_ptr<COverlayObject> taken = std::move(objects_[static_cast<size_t>(k)]);
    objects_.erase(objects_.begin() + k);
    if (append)
        objects_.push_back(std::move(taken));
    else
        objects_.insert(objects_.begin() + target, std::move(taken));
}

void OverlayList::BringToTop(const COverlayObject* obj)
{
    const int k = IndexOf(obj);
    if (k >= 0)
        MoveTo(k, GetCount() - 1, true);
}

void OverlayList::BringForward(const COverlayObject* obj)
{
    // The marker is not looked at: the pane view offers the command for user
    // objects only.
    const int k = IndexOf(obj);
    if (k < 0)
        return;
    const int count = GetCount();
    const int t = std::min(k + 1, count - 1);
    MoveTo(k, t, t == count - 1);
}

void OverlayList::SendBackward(const COverlayObject* obj)
{
    const int s = FindIndex(kPartitionSplitterName);
    const int k = IndexOf(obj);
    if (k == -1 || k == 0 || k == s)
        return;
    if (k < s || s < 0) {
        MoveTo(k, std::max(k - 1, 0), false);
        return;
    }
    // A user object never goes below the marker.
    if (k - 1 == s)
        return;
    MoveTo(k, std::max(k - 1, s + 1), false);
}

void OverlayList::MoveToUserBottom(const COverlayObject* obj)
{
    const int s = FindIndex(kPartitionSplitterName);
    const int k = IndexOf(obj);
    if (k == -1 || k == 0 || k == s)
        return;
    if (k < s || s < 0) {
        MoveTo(k, 0, false);
        return;
    }
    const int target = s + 1;
    if (target == k || target >= GetCount())
        return;
    MoveTo(k, target, false);
}

bool OverlayList::MouseAction(int pane, int action, const win::POINT& p, int aspectKey)
{
    int taker = -1;
    for (int i = GetCount() - 1; i >= 0 && taker < 0; --i) {
        COverlayObject* obj = objects_[static_cast<size_t>(i)].get();
        if (obj == nullptr || obj->interactive == 0 || obj->visible == 0)
            continue;
        switch (action) {
        case OverlayMouse::Release:
            if (obj->dragging != 0) {
                obj->EndDrag();
                taker = i;
            }
            break;
        case OverlayMouse::Press:
            if (pane != -1 && obj->dragging == 0) {
                const int code = obj->HitTest(pane, p);
                if (code >= 0) {
                    obj->BeginDrag(pane, p, code);
                    taker = i;
                }
            }
            break;
        case OverlayMouse::Move:
            if (obj->dragging != 0) {
                // The aspect key holds for this step only.
                const int saved = obj->lockAspect;
                obj->lockAspect = (saved != 0 || aspectKey != 0) ? 1 : 0;
                obj->DragTo(p);
                obj->lockAspect = saved;
                taker = i;
            }
            break;
        default:
            break;
        }
    }
    bool cleared = false;
    for (int i = 0; i < GetCount(); ++i) {
        COverlayObject* obj = objects_[static_cast<size_t>(i)].get();
        if (i == taker || obj == nullptr || obj->selected == 0)
            continue;
        obj->selected = 0;
        cleared = true;
    }
    return taker >= 0 || cleared;
}

void OverlayList::MirrorImageBoundX(const GdiRect& imageRect)
{
    ReshapeImageBound([&](OverlayShape& s) {
        s.MirrorCentreX(imageRect);
        s.FlipWidth();
    });
}

void OverlayList::MirrorImageBoundY(const GdiRect& imageRect)
{
    ReshapeImageBound([&](OverlayShape& s) {
        s.MirrorCentreY(imageRect);
        s.FlipHeight();
    });
}

void OverlayList::RotateImageBound(const GdiRect& imageRect, int quarterAngle)
{
    ReshapeImageBound([&](OverlayShape& s) { s = s.RotateInImage(imageRect, quarterAngle); });
}

void OverlayList::ReshapeImageBound(const std::function<void(OverlayShape&)>& change)
{
    for (const auto& obj : objects_) {
        if (!obj || obj->imageBound == 0)
            continue;
        OverlayShape reshaped = obj->shape;
        change(reshaped);
        obj->shape = reshaped;
    }
}

std::unique_ptr<COverlayObject> CreatePartitionSplitter()
{
    auto marker = std::make_unique<COverlayObject>(kPartitionSplitterName);
    marker->interactive = 0;
    marker->selected = 0;
    marker->visible = 0;
    return marker;
}
