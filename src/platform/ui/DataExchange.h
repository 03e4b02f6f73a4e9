#pragma once

// One pass of a dialog's data exchange. Loading (saving == false) writes the
// members' values into the controls; saving reads them back and checks them:
// the first value refused shows its message from the string table, gives its
// control the focus and stops the pass. Numbers are read and written
// without the locale ("0.5" on every desktop).

#include <cstdint>
#include <string>

class QWidget;

namespace ui {

class DialogBase;

class DataExchange {
public:
    DataExchange(DialogBase& dialog, bool saving) : dialog_(dialog), saving_(saving) {}

    bool Saving() const { return saving_; }
    bool Failed() const { return failed_; }

    // A text of an edit or combo box.
    void Text(uint32_t id, std::string& value);
    // A whole number within [min, max]; messageId (0: a plain beep-less
    // refusal) says what is wrong when the text is not one or is out of range.
    void Int(uint32_t id, int& value, int min, int max, uint32_t messageId);
    // A number with a point, within [min, max], written with `decimals`.
    void Double(uint32_t id, double& value, double min, double max, int decimals, uint32_t messageId);
    // A check box or radio button: 0 off, 1 on (2 partly, for tri-state boxes).
    void Check(uint32_t id, int& value);
    // The selected index of a combo or list box (-1: none).
    void Index(uint32_t id, int& value);

    // Refuses the pass at the control with the message of messageId.
    void Fail(uint32_t id, uint32_t messageId);

private:
    QWidget* ControlFor(uint32_t id);

    DialogBase& dialog_;
    bool saving_;
    bool failed_ = false;
};

} // namespace ui
