#pragma once

// The camera clocks: the PC's local time written once into every connected
// camera that keeps its own time, by each family's rule; the cameras that
// refused are named to the user in one message.

#include "camera/bar/CameraDocLists.h"

#include <cstdint>
#include <ctime>
#include <string>
#include <vector>

class CameraClocks {
public:
    explicit CameraClocks(const CameraDocLists& docs) : docs_(docs) {}

    // "%02d" of year - 2000, month, day, hour, minute and second.
    static std::string FormatText(const std::tm& local);
    // ktOnly: the kt-series cameras alone; skipSync (Control > Syncing):
    // the BZ, PZ and L clocks are left alone. Twins of one camera are
    // written once; every camera is tried. 1 when none refused, 0 for no
    // document or a refusal.
    int32_t Set(int32_t ktOnly, bool skipSync);
    int32_t SetAt(int32_t ktOnly, bool skipSync, const std::tm& local);
    // The display names of the cameras that refused the last time.
    const std::vector<std::string>& Failures() const { return failures_; }

private:
    const CameraDocLists& docs_;
    std::vector<std::string> failures_;
};
