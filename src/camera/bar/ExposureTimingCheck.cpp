#include "camera/bar/ExposureTimingCheck.h"

#include <algorithm>
#include <initializer_list>
#include <iterator>

namespace camerabar {

namespace {

bool AllIn(const std::vector<int32_t>& list, std::initializer_list<int32_t> set)
{
    return std::all_of(list.begin(), list.end(),
                       [&](int32_t v) { return std::find(set.begin(), set.end(), v) != set.end(); });
}

bool AnyIn(const std::vector<int32_t>& list, std::initializer_list<int32_t> set)
{
    return std::any_of(list.begin(), list.end(),
                       [&](int32_t v) { return std::find(set.begin(), set.end(), v) != set.end(); });
}

} // namespace

int32_t AreExposureTimingsCompatible(const std::vector<int32_t>& codes, bool masterSlaveMode)
{
    if (masterSlaveMode && AnyIn(codes, {18}))
        return 0;
    if (AllIn(codes, {8}))
        return 1;
    if (AnyIn(codes, {8}) && !masterSlaveMode)
        return 0;
    std::vector<int32_t> rest;
    std::copy_if(codes.begin(), codes.end(), std::back_inserter(rest), [](int32_t c) { return c != 8 && c != 18; });
    if (AllIn(rest, {7, 17}))
        return 1;
    if (AnyIn(rest, {7, 17}))
        return 0;
    if (AnyIn(rest, {1, 2, 3, 9}) && AnyIn(rest, {4, 5, 6}))
        return 0;
    if (AllIn(rest, {2, 5, 12, 15}) || AllIn(rest, {1, 2, 4, 5, 9, 11, 12, 15}))
        return 1;
    return AllIn(rest, {2, 3, 5, 6, 9, 12, 13, 15}) ? 1 : 0;
}

int32_t AllFlagsAreOpen(const std::vector<int32_t>& flags)
{
    return AllIn(flags, {1}) ? 1 : 0;
}

} // namespace camerabar
