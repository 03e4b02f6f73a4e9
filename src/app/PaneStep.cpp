#include "app/PaneStep.h"

namespace {

int Wrap(int value, int count)
{
    const int rest = value % count;
    return rest < 0 ? rest + count : rest;
}

} // namespace

int StepPaneEntry(int current, int direction, const std::vector<std::string>& testNames, bool sameTestOnly)
{
    const int count = static_cast<int>(testNames.size());
    if (count == 0)
        return -1;
    if (!sameTestOnly || current < 0 || current >= count)
        return Wrap(current + count + direction, count);
    const std::string& name = testNames[static_cast<size_t>(current)];
    for (int k = 1; k <= count; ++k) {
        const int e = Wrap(current + k * direction, count);
        if (testNames[static_cast<size_t>(e)] == name)
            return e;
    }
    return current;
}
