#pragma once

// Edit fields in which only a number can be typed: every key and every
// paste goes through the number key rules, and a refused one beeps and
// changes nothing. The decimal edits also keep a closed range: text outside
// it may stand while the user types (a 1 on the way to 15 in [10, 100]), but
// when editing ends an out-of-range text is put back to the text the edit
// had before.

#include "controls/NumericKeyFilter.h"
#include "platform/win/Types.h"

#include <QLineEdit>

#include <string>

class NumericEditBase : public QLineEdit {
    Q_OBJECT
public:
    explicit NumericEditBase(QWidget* parent = nullptr);

    // Binds the edit to its dialog: false for id 0, no owner or an owner that
    // is not a dialog. Turns the filter on.
    win::BOOL AttachDlgItem(int nID, QWidget* pOwner);
    virtual void Beep();

    int m_nCtrlID = 0;
    QWidget* m_pOwner = nullptr;
    win::BOOL m_bAttached = win::FALSE;
    win::BOOL m_bReadOnly = win::FALSE;

protected:
    virtual NumericKeyOptions KeyOptions() const = 0;
    virtual bool FilterOn() const { return true; }
    // Attaching turns the key rules on where a class can turn them off.
    virtual void EnableFilter() {}
    // Called when editing ends (Enter or focus leaving).
    virtual void OnEditingDone() {}

    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void PasteFiltered();
    void Selection(int& start, int& end) const;
};

class CNumberEdit : public NumericEditBase {
    Q_OBJECT
public:
    explicit CNumberEdit(QWidget* parent = nullptr) : NumericEditBase(parent) {}

    win::BOOL m_bFilter = win::TRUE;

protected:
    NumericKeyOptions KeyOptions() const override { return {NumericKind::Number}; }
    bool FilterOn() const override { return m_bFilter; }
    void EnableFilter() override { m_bFilter = win::TRUE; }
};

class CDecimalEdit : public NumericEditBase {
    Q_OBJECT
public:
    explicit CDecimalEdit(QWidget* parent = nullptr);
    CDecimalEdit(double dMin, double dMax, int nDecimals, QWidget* parent = nullptr);

    win::BOOL GetValue(double& dValue) const;
    win::BOOL GetValue(int& nValue) const;
    win::BOOL IsOutOfRange() const;
    void SetDecimals(int nDecimals);
    // Throws Range<double>::illegal for a minimum above the maximum (the
    // pair (0, -1) excepted). The text keeps its value.
    void SetRange(double dMin, double dMax);

    win::BOOL m_bFilter = win::TRUE;
    int m_nDecimals = 0;
    double m_dMin = 0;
    double m_dMax = 0;

protected:
    NumericKeyOptions KeyOptions() const override { return {NumericKind::Decimal, m_nDecimals}; }
    bool FilterOn() const override { return m_bFilter; }
    void EnableFilter() override { m_bFilter = win::TRUE; }
    void OnEditingDone() override;
    void focusInEvent(QFocusEvent* event) override;

private:
    std::string beforeEdit_;
};

class CUnsignedDecimalEdit : public CDecimalEdit {
    Q_OBJECT
public:
    using CDecimalEdit::CDecimalEdit;

protected:
    NumericKeyOptions KeyOptions() const override { return {NumericKind::UnsignedDecimal, m_nDecimals}; }
};

// A decimal edit with one decimal, or an unsigned one with `decimals`, for
// minimum..maximum, attached to item controlId of the dialog `parent` and
// limited to textLimit characters. The parent owns it. Throws
// Range<double>::illegal for a minimum above the maximum.
CDecimalEdit* CreateDecimalEdit(QWidget* parent, int controlId, double minimum, double maximum, int textLimit);
CUnsignedDecimalEdit* CreateUnsignedDecimalEdit(QWidget* parent, int controlId, double minimum, double maximum,
                                                int textLimit, int decimals);
