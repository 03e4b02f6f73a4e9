#pragma once

// The modal Options dialog: the list of the eight option pages on the
// left, the selected page on the right. It edits a copy of the store's
// current options; leaving a page, and OK, validate the page shown and take
// its record into the copy; OK copies the whole copy back into the store,
// Cancel drops it. Enter anywhere acts as OK.

#include "options/OptionSettings.h"

#include <QDialog>

#include <vector>

struct _APP_SETTINGS;
class COptionContentsBase;
class QListWidget;
class QStackedWidget;

class COptionDialog : public QDialog {
    Q_OBJECT
public:
    // `store` null: nothing is loaded or stored.
    explicit COptionDialog(_APP_SETTINGS* store, QWidget* parent = nullptr);

    QListWidget* PageList() const { return list_; }
    COptionContentsBase* Page(int index) const;
    int CurrentIndex() const { return current_; }
    const _OPTION_SETTINGS& WorkingSet() const { return working_; }

    void accept() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void OnSelectionChanged();
    void SelectPage(int index);

    _APP_SETTINGS* store_;
    QListWidget* list_;
    QStackedWidget* stack_;
    _OPTION_SETTINGS working_;
    int current_ = -1;
    std::vector<COptionContentsBase*> pages_;
};
