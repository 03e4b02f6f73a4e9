#pragma once

// The entry a pane's up and down buttons show next.

#include <string>
#include <vector>

// `current`: the entry the pane shows (-1 when none), `direction` +1 (down
// arrow) or -1 (up arrow), `testNames`: the test of every entry. With
// `sameTestOnly` only entries of the current entry's test are visited; the
// pane keeps its entry when no other one matches. -1 for an empty list.
int StepPaneEntry(int current, int direction, const std::vector<std::string>& testNames, bool sameTestOnly);
