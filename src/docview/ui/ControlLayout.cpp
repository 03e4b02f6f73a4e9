#include "docview/ui/ControlLayout.h"

#include "docview/ui/BarControls.h"

#include <QVariant>
#include <QWidget>

#include <algorithm>

namespace {

int32_t EdgeOf(const win::RECT& r, int32_t code)
{
    switch (code) {
    case 1: return r.left;
    case 2: return r.top;
    case 3: return r.right;
    case 4: return r.bottom;
    case 5: return (r.left + r.right) / 2;
    case 6: return (r.top + r.bottom) / 2;
    default: return 0;
    }
}

// The height for the vertical codes, the width for the horizontal ones.
int32_t ExtentOf(const win::RECT& r, int32_t code)
{
    switch (code) {
    case 2:
    case 4:
    case 6: return r.bottom - r.top;
    case 1:
    case 3:
    case 5: return r.right - r.left;
    default: return 0;
    }
}

bool Intersect(const win::RECT& a, const win::RECT& b)
{
    return std::max(a.left, b.left) < std::min(a.right, b.right)
           && std::max(a.top, b.top) < std::min(a.bottom, b.bottom);
}

win::RECT ClientRect(const QWidget* dialog)
{
    return dialog ? win::RECT{0, 0, dialog->width(), dialog->height()} : win::RECT{};
}

} // namespace

bool ControlLayout::Init(QWidget* dialog, const win::RECT* rect, std::span<const LayoutItem> table)
{
    Clear();
    dialog_ = dialog;
    dialogStart_ = rect ? *rect : ClientRect(dialog);
    startRects_.reserve(table.size());
    for (const LayoutItem& item : table) {
        StartRect start{{}, &item};
        GetControlRect(item.controlId, start.rect);
        startRects_.push_back(start);
    }
    return true;
}

void ControlLayout::Layout()
{
    if (placed_.empty())
        placed_.resize(startRects_.size());
    for (size_t i = 0; i < startRects_.size(); ++i)
        PlaceItem(i);
    Apply();
}

bool ControlLayout::GetControlRect(int32_t id, win::RECT& rect) const
{
    rect = {};
    if (!dialog_)
        return false;
    if (id == 0) {
        rect = ClientRect(dialog_);
        return true;
    }
    const QWidget* control = BarControl(dialog_, id);
    if (!control)
        return false;
    const QPoint at = control->mapTo(dialog_, QPoint(0, 0));
    rect = {at.x(), at.y(), at.x() + control->width(), at.y() + control->height()};
    return true;
}

win::RECT ControlLayout::StartRectOf(int32_t id) const
{
    if (id == 0)
        return dialogStart_;
    for (const StartRect& start : startRects_)
        if (start.item->controlId == id)
            return start.rect;
    return {};
}

win::RECT ControlLayout::CurrentRectOf(int32_t id) const
{
    if (id == 0)
        return ClientRect(dialog_);
    for (size_t i = 0; i < placedCount_; ++i)
        if (placed_[i].id == id)
            return placed_[i].rect;
    return {};
}

void ControlLayout::PlaceItem(size_t i)
{
    if (i >= startRects_.size() || i >= placed_.size())
        return;
    placedCount_ = i + 1;
    const StartRect& start = startRects_[i];
    const LayoutItem& item = *start.item;
    Placed& entry = placed_[i];
    entry.id = item.controlId;
    entry.rect = {};
    const LayoutRule* rules[] = {&item.left, &item.top, &item.right, &item.bottom};
    int32_t* edges[] = {&entry.rect.left, &entry.rect.top, &entry.rect.right, &entry.rect.bottom};
    for (int32_t e = 1; e <= 4; ++e) {
        const LayoutRule& rule = *rules[e - 1];
        const int32_t own = EdgeOf(start.rect, e);
        int32_t value = 0;
        switch (rule.kind) {
        case 1: {
            const win::RECT a0 = StartRectOf(rule.anchorId);
            const win::RECT a1 = CurrentRectOf(rule.anchorId);
            value = own + (EdgeOf(a1, rule.anchorEdge) - EdgeOf(a0, rule.anchorEdge));
            break;
        }
        case 2: {
            const win::RECT a0 = StartRectOf(rule.anchorId);
            const win::RECT a1 = CurrentRectOf(rule.anchorId);
            const int64_t divisor = ExtentOf(a0, e) > 0 ? ExtentOf(a0, e) : 1;
            value = static_cast<int32_t>(int64_t{own - EdgeOf(a0, rule.anchorEdge)} * ExtentOf(a1, e) / divisor)
                    + EdgeOf(a1, rule.anchorEdge);
            break;
        }
        case 3: value = start.rect.right + entry.rect.left - start.rect.left; break;
        case 4: value = start.rect.bottom + entry.rect.top - start.rect.top; break;
        default: break;
        }
        *edges[e - 1] = value;
    }
    const QWidget* control = dialog_ ? BarControl(dialog_, item.controlId) : nullptr;
    entry.overlapTest =
        control && control->isVisibleTo(dialog_) && !control->property(kClipSiblingsProperty).toBool();
    entry.hidden = false;
}

void ControlLayout::Apply()
{
    for (size_t i = 0; i < placed_.size(); ++i) {
        Placed& entry = placed_[i];
        if (entry.overlapTest && !entry.hidden)
            for (size_t j = 0; j < i; ++j)
                if (placed_[j].overlapTest && Intersect(entry.rect, placed_[j].rect)) {
                    entry.hidden = true;
                    break;
                }
        if (entry.hidden)
            entry.rect = {};
        QWidget* control = dialog_ ? BarControl(dialog_, entry.id) : nullptr;
        if (!control)
            continue;
        // The rectangle is in the dialog's client coordinates.
        QPoint at(entry.rect.left, entry.rect.top);
        if (QWidget* parent = control->parentWidget(); parent && parent != dialog_)
            at = parent->mapFrom(dialog_, at);
        control->setGeometry(at.x(), at.y(), std::max(0, entry.rect.right - entry.rect.left),
                             std::max(0, entry.rect.bottom - entry.rect.top));
    }
}

void ControlLayout::Clear()
{
    startRects_.clear();
    placed_.clear();
    placedCount_ = 0;
}
