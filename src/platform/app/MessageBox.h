#pragma once

// Message boxes with the program's button sets and results. Any code,
// headless or not, asks through MessageBox(); what answers is the installed
// presenter: the widget dialog in the program, a MessageBoxAnswers in tests.
// With no presenter the box answers its default button without showing, so
// headless programs and tests never block on one.
//
// Boxes are shown on the user-interface thread only, and never while a
// document lock is held.

#include "platform/win/StringTable.h"

#include <cstdint>
#include <string>
#include <vector>

namespace ui {

// Button sets.
inline constexpr uint32_t MB_OK = 0x0;
inline constexpr uint32_t MB_OKCANCEL = 0x1;
inline constexpr uint32_t MB_ABORTRETRYIGNORE = 0x2;
inline constexpr uint32_t MB_YESNOCANCEL = 0x3;
inline constexpr uint32_t MB_YESNO = 0x4;
inline constexpr uint32_t MB_RETRYCANCEL = 0x5;
inline constexpr uint32_t MB_TYPEMASK = 0xF;
// Icons.
inline constexpr uint32_t MB_ICONHAND = 0x10;
inline constexpr uint32_t MB_ICONSTOP = MB_ICONHAND;
inline constexpr uint32_t MB_ICONERROR = MB_ICONHAND;
inline constexpr uint32_t MB_ICONQUESTION = 0x20;
inline constexpr uint32_t MB_ICONEXCLAMATION = 0x30;
inline constexpr uint32_t MB_ICONWARNING = MB_ICONEXCLAMATION;
inline constexpr uint32_t MB_ICONASTERISK = 0x40;
inline constexpr uint32_t MB_ICONINFORMATION = MB_ICONASTERISK;
inline constexpr uint32_t MB_ICONMASK = 0xF0;
// Default button (the one Enter presses).
inline constexpr uint32_t MB_DEFBUTTON1 = 0x000;
inline constexpr uint32_t MB_DEFBUTTON2 = 0x100;
inline constexpr uint32_t MB_DEFBUTTON3 = 0x200;
inline constexpr uint32_t MB_DEFMASK = 0xF00;
// Modality: every box here is modal to the program's windows.
inline constexpr uint32_t MB_APPLMODAL = 0x0000;
inline constexpr uint32_t MB_SYSTEMMODAL = 0x1000;
inline constexpr uint32_t MB_TASKMODAL = 0x2000;

// Results.
inline constexpr int IDOK = 1;
inline constexpr int IDCANCEL = 2;
inline constexpr int IDABORT = 3;
inline constexpr int IDRETRY = 4;
inline constexpr int IDIGNORE = 5;
inline constexpr int IDYES = 6;
inline constexpr int IDNO = 7;

struct MessageBoxRequest {
    std::string text;    // UTF-8; "\n" breaks lines
    std::string caption; // empty: the program's name
    uint32_t type = MB_OK;
};

// The results of the type's buttons, left to right (an unknown set is OK).
inline std::vector<int> MessageBoxButtons(uint32_t type)
{
    switch (type & MB_TYPEMASK) {
    case MB_OKCANCEL: return {IDOK, IDCANCEL};
    case MB_ABORTRETRYIGNORE: return {IDABORT, IDRETRY, IDIGNORE};
    case MB_YESNOCANCEL: return {IDYES, IDNO, IDCANCEL};
    case MB_YESNO: return {IDYES, IDNO};
    case MB_RETRYCANCEL: return {IDRETRY, IDCANCEL};
    default: return {IDOK};
    }
}

// The result of the default button; a default button past the last one
// falls back to the first, as the system box does.
inline int MessageBoxDefaultAnswer(uint32_t type)
{
    const std::vector<int> buttons = MessageBoxButtons(type);
    const size_t index = (type & MB_DEFMASK) >> 8;
    return index < buttons.size() ? buttons[index] : buttons.front();
}

class MessageBoxPresenter {
public:
    virtual ~MessageBoxPresenter() = default;
    // Shows the box and returns the pressed button's result.
    virtual int Show(const MessageBoxRequest& request) = 0;
};

// Installs the presenter (null: none) and returns the previous one. The
// presenter is one for the whole process, libraries included.
MessageBoxPresenter* SetMessageBoxPresenter(MessageBoxPresenter* presenter);
MessageBoxPresenter* GetMessageBoxPresenter();

// Shows text with the buttons and icon of type; returns the result (IDOK ...).
// Debug builds stop the program when the box is asked off the user-interface
// thread or while the calling thread holds a document lock: either would
// freeze or deadlock a real run.
int MessageBox(const std::string& text, uint32_t type = MB_OK, const std::string& caption = {});

// The same with the text of a string-table id in the current language (an
// id missing from the tables shows an empty box).
int MessageBox(uint32_t stringId, uint32_t type = MB_OK);

// Why a box may not be shown now (empty when it may): the rules above, for
// callers and tests that check before asking.
std::string MessageBoxMisuse();

} // namespace ui
