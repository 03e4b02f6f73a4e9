#pragma once

// A message for the program's own warning box, as the bar hands it to the
// application: the caption, the text, the layout of the buttons (1: the
// first button alone, 2: the first two) and the buttons' texts, an empty
// text keeping the box's own.

#include <array>
#include <string>

struct BarCustomMessage {
    std::string caption;
    std::string text;
    int layout = 1;
    std::array<std::string, 3> buttons;
};
