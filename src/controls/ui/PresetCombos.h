#pragma once

// Combo boxes of the bars. CCstmDrpDwnLstCmb: a drop-down list that holds
// its preset texts while open and shows one extra current text, which need
// not be a preset, while closed. CCstmDrpDwnCmb: an editable combo whose
// edit field takes the chosen item's text. CColorComboBox: items painted in
// a text and background colour chosen per item by GetItemColors.

#include "platform/win/Types.h"

#include <QComboBox>
#include <QString>

#include <vector>

class CCstmDrpDwnLstCmb : public QComboBox {
    Q_OBJECT
public:
    explicit CCstmDrpDwnLstCmb(QWidget* parent = nullptr) : QComboBox(parent) {}

    void SetPresets(const std::vector<QString>& presets);
    void SetCurrentText(const QString& text);
    void SelectText(const QString& text);
    const QString& CurrentExtraText() const { return m_strCurrent; }

    // Drop-down and close-up; the popup calls them, tests may too.
    void OnDropDown();
    void OnCloseUp();

    void showPopup() override;
    void hidePopup() override;

private:
    void Refill(const QString& first);

    std::vector<QString> m_presets;
    QString m_strCurrent;
};

class CCstmDrpDwnCmb : public QComboBox {
    Q_OBJECT
public:
    explicit CCstmDrpDwnCmb(QWidget* parent = nullptr);
};

class CColorComboBox : public QComboBox {
    Q_OBJECT
public:
    explicit CColorComboBox(QWidget* parent = nullptr);

    // The base paints black on white.
    virtual void GetItemColors(int index, const QString& text, win::COLORREF& textColor, win::COLORREF& bkColor);
};
