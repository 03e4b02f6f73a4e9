#include "docview/PlaybarIds.h"

#include <algorithm>

int SplitBarInitialRate(const std::vector<std::string>& labels)
{
    const auto it = std::find(labels.begin(), labels.end(), "->->->");
    return it == labels.end() ? -1 : static_cast<int>(it - labels.begin());
}
