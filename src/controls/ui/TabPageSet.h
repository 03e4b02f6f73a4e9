#pragma once

// Pages lying on top of each other in a dialog, switched by a selector: a
// tab bar (one tab per page) or a list (one line per page). Exactly one page
// shows at a time. The set owns its pages; the owner forwards the
// selector's change to SelectPage and places the pages with MovePages.

#include "platform/win/Types.h"

#include <QPointer>
#include <QRect>
#include <QString>
#include <QWidget>

#include <vector>

class QListWidget;
class QTabBar;

class TabPageSet {
public:
    explicit TabPageSet(QTabBar* tabCtrl);
    explicit TabPageSet(QListWidget* listBox);
    ~TabPageSet();
    TabPageSet(const TabPageSet&) = delete;
    TabPageSet& operator=(const TabPageSet&) = delete;

    int GetCurSel() const;
    int GetPageCount() const { return static_cast<int>(pages.size()); }
    QWidget* GetPage(int index) const;
    QWidget* GetCurPage() const { return GetPage(GetCurSel()); }
    int PreviousSel() const { return previousSel; }

    // The page's window title becomes its label; a page made as a window of
    // its own loses its caption and becomes a child in place.
    void AddPage(QWidget* page);
    void AddPage(const QString& label, QWidget* page);
    void SelectPage(int index);
    void MovePages(const QRect& rect, win::BOOL repaint);
    void DestroyPages();

private:
    void Append(const QString& label, QWidget* page);

    int previousSel = -1;
    QTabBar* tabCtrl = nullptr;
    QListWidget* listBox = nullptr;
    std::vector<QPointer<QWidget>> pages;
};
