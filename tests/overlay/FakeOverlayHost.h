#pragma once

// A thumbnail layout for overlay tests: pane i's cell starts at (1000 * i, 0)
// and shows its image at a per-pane scale (2 unless set), and the lists of
// documents and panes are whatever the test hands in. Installed for the
// lifetime of the object.

#include "overlay/OverlayHost.h"
#include "overlay/OverlayList.h"

#include <array>
#include <vector>

class FakeOverlayHost : public OverlayHost {
public:
    FakeOverlayHost() { previous_ = SetOverlayHost(this); }
    ~FakeOverlayHost() override { SetOverlayHost(previous_); }
    FakeOverlayHost(const FakeOverlayHost&) = delete;
    FakeOverlayHost& operator=(const FakeOverlayHost&) = delete;

    bool HasLayout() const override { return hasLayout; }
    int GetShownPaneCount() const override { return shownPanes; }
    int GetLayoutPaneCount() const override { return layoutPanes; }
    win::POINT GetCellOffset(int pane) const override { return {1000 * pane, 0}; }
    win::POINT ViewToImageIntPoint(int pane, const win::POINT& p) const override
    {
        const win::POINT cell = GetCellOffset(pane);
        return {(p.x - cell.x) / scale[static_cast<size_t>(pane)], (p.y - cell.y) / scale[static_cast<size_t>(pane)]};
    }
    OverlayShape ShapeImageToView(int pane, const OverlayShape& shape) const override
    {
        const int k = scale[static_cast<size_t>(pane)];
        const auto map = [k](const win::POINT& p) { return win::POINT{p.x * k, p.y * k}; };
        OverlayShape view(map(shape.GetCorner(0)), map(shape.GetCorner(1)), map(shape.GetCorner(2)),
                          map(shape.GetCorner(3)), shape.GetAngle());
        view.Offset(GetCellOffset(pane), 1);
        return view;
    }

    int GetDocCount() const override { return static_cast<int>(docLists.size()); }
    OverlayList* GetDocOverlayList(int index) const override { return docLists[static_cast<size_t>(index)]; }
    OverlayList* GetPaneDocOverlayList(int pane) const override
    {
        return pane >= 0 && pane < 4 ? paneDocLists[static_cast<size_t>(pane)] : nullptr;
    }
    const OverlayList* GetPaneOverlayList(int pane) const override { return paneLists[static_cast<size_t>(pane)]; }
    OverlayListEdit EditPaneOverlayList(int pane) const override
    {
        return OverlayListEdit(paneLists[static_cast<size_t>(pane)], paneLock);
    }

    bool hasLayout = true;
    int shownPanes = 4;
    int layoutPanes = 4;
    std::array<int, 4> scale{2, 2, 2, 2};
    std::vector<OverlayList*> docLists;
    std::array<OverlayList*, 4> paneDocLists{};
    std::array<OverlayList*, 4> paneLists{};
    // What a layout's picture lock is to its lists.
    mutable win::WaitBarringMutex paneLock;

private:
    OverlayHost* previous_ = nullptr;
};
