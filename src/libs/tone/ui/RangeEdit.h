#pragma once

// Edits that hold a number within a range: typed characters are filtered to
// what can form a number, leaving the edit or pressing Enter clamps the text
// into the range, and Escape is swallowed so it never closes the dialog.

#include <QLineEdit>

#include <algorithm>

namespace tone {

// The signals and key handling shared by both value types.
class RangeEditBase : public QLineEdit {
    Q_OBJECT
public:
    explicit RangeEditBase(QWidget* parent = nullptr);

    bool outOfRange = false;

    // Clamps the text into the range and rewrites it.
    virtual void ValidateText() = 0;
    // Whether a minus sign typed now could start a number.
    virtual bool CanTypeMinus() const;

signals:
    // After Enter (the text already clamped).
    void enterPressed();
    // After the edit lost the focus (the text already clamped).
    void focusLeft();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    // Whether a typed character may go into the edit.
    virtual bool Accepts(QChar c) const = 0;
};

template <class T>
class CRangeEdit : public RangeEditBase {
public:
    explicit CRangeEdit(QWidget* parent = nullptr) : RangeEditBase(parent) {}

    void SetRange(T minimum, T maximum)
    {
        min_ = minimum;
        max_ = maximum;
    }
    T Minimum() const { return min_; }
    T Maximum() const { return max_; }

    // Reads the leading number of the text into `value` (unchanged when
    // there is none); true when it lies in the range.
    bool GetValue(T& value);
    // Writes the value as a plain number (floats with 6 significant digits).
    void SetValue(T value);
    // The text's value (0 when it holds none) clamped to the range, written back.
    T Validate()
    {
        T value = 0;
        GetValue(value);
        value = std::clamp(value, min_, max_);
        SetValue(value);
        return value;
    }
    void ValidateText() override { Validate(); }

private:
    T min_ = 0;
    T max_ = 0;
};

template <>
bool CRangeEdit<int>::GetValue(int& value);
template <>
bool CRangeEdit<float>::GetValue(float& value);
template <>
void CRangeEdit<int>::SetValue(int value);
template <>
void CRangeEdit<float>::SetValue(float value);

class CIntEdit : public CRangeEdit<int> {
public:
    explicit CIntEdit(QWidget* parent = nullptr) : CRangeEdit<int>(parent) {}

protected:
    bool Accepts(QChar c) const override;
};

class CFloatEdit : public CRangeEdit<float> {
public:
    explicit CFloatEdit(QWidget* parent = nullptr) : CRangeEdit<float>(parent) {}

    virtual bool CanTypePoint() const;

protected:
    bool Accepts(QChar c) const override;
};

using CHueEdit = CIntEdit;
using CChromaEdit = CFloatEdit;

} // namespace tone
