#pragma once

// Drop-down combo boxes whose edit field is a decimal edit (signed or not),
// owned by the combo. The default range runs from the smallest positive
// number to the largest: zero and negative values are outside it.

#include "controls/ui/NumericEdits.h"

#include <QComboBox>

class CDecimalComboBase : public QComboBox {
    Q_OBJECT
public:
    void SetRange(double dMin, double dMax) { m_pEdit->SetRange(dMin, dMax); }
    CDecimalEdit* Edit() const { return m_pEdit; }

protected:
    // Takes the edit (the combo becomes its owner).
    CDecimalComboBase(CDecimalEdit* edit, QWidget* parent);

    CDecimalEdit* m_pEdit;
};

inline constexpr double kDecimalComboMin = 2.2250738585072014e-308;
inline constexpr double kDecimalComboMax = 1.7976931348623157e308;
inline constexpr int kDecimalComboDecimals = 3;

class CDecimalCombo : public CDecimalComboBase {
    Q_OBJECT
public:
    explicit CDecimalCombo(QWidget* parent = nullptr);
    CDecimalCombo(double dMin, double dMax, int nDecimals, QWidget* parent = nullptr);
};

class CUDecimalCombo : public CDecimalComboBase {
    Q_OBJECT
public:
    explicit CUDecimalCombo(QWidget* parent = nullptr);
    CUDecimalCombo(double dMin, double dMax, int nDecimals, QWidget* parent = nullptr);
};
