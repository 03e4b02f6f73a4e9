#include "controls/ui/DecimalCombo.h"

CDecimalComboBase::CDecimalComboBase(CDecimalEdit* edit, QWidget* parent) : QComboBox(parent), m_pEdit(edit)
{
    setEditable(true);
    setLineEdit(edit);
    // Enter ends editing; it does not add the text to the list.
    setInsertPolicy(QComboBox::NoInsert);
    // Completion would type texts the key rules never saw.
    setCompleter(nullptr);
}

CDecimalCombo::CDecimalCombo(QWidget* parent)
    : CDecimalComboBase(new CDecimalEdit(kDecimalComboMin, kDecimalComboMax, kDecimalComboDecimals), parent)
{
}

CDecimalCombo::CDecimalCombo(double dMin, double dMax, int nDecimals, QWidget* parent)
    : CDecimalComboBase(new CDecimalEdit(dMin, dMax, nDecimals), parent)
{
}

CUDecimalCombo::CUDecimalCombo(QWidget* parent)
    : CDecimalComboBase(new CUnsignedDecimalEdit(kDecimalComboMin, kDecimalComboMax, kDecimalComboDecimals), parent)
{
}

CUDecimalCombo::CUDecimalCombo(double dMin, double dMax, int nDecimals, QWidget* parent)
    : CDecimalComboBase(new CUnsignedDecimalEdit(dMin, dMax, nDecimals), parent)
{
}
