#pragma once

// A modal list of strings from which the user picks one, or several when
// the caller allows it; OK hands back every chosen string in list order.

#include "platform/ui/DialogBase.h"
#include "platform/win/Types.h"

#include <QString>

#include <string>
#include <vector>

class QListWidget;

class CListDialog : public ui::DialogBase {
    Q_OBJECT
public:
    explicit CListDialog(QWidget* parent = nullptr);

    void GetSelected(std::vector<std::string>& out) const;
    QListWidget* List() const { return list_; }
    void accept() override;

    std::vector<std::string> m_items;
    std::vector<std::string> m_selected;
    QString m_strCaption;
    win::BOOL m_bMultiSelect = win::FALSE;
    int m_nLastSel = -1;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void OnSelChange();

    QListWidget* list_;
    bool filled_ = false;
};
