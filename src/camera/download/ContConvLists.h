#pragma once

// The main frame's two continuous-conversion job lists: the jobs an
// automatic conversion after a camera download stores, each list with its
// set mark and one value. As a download saves a scene, the job of the first
// list that belongs to the scene's camera and segment takes the scene's
// output file as its source. Headless; everything runs on the UI thread.

#include "camera/download/AutoConvSetup.h"
#include "conversion/JobList.h"

#include <cstdint>
#include <string>

class SceneParam;

class ContConvLists : public AutoConvJobListsPort {
public:
    // The list becomes a copy of jobs and is marked set.
    void SetContConvList1(const conversion::ContFCParams& jobs) override;
    void SetContConvList2(const conversion::ContFCParams& jobs) override;
    // Only the mark is cleared; the jobs stay until the next set.
    void ClearContConvList1() override { set1_ = false; }
    void ClearContConvList2() override { set2_ = false; }

    bool IsList1Set() const { return set1_; }
    bool IsList2Set() const { return set2_; }
    const conversion::ContFCParams& List1() const { return list1_; }
    const conversion::ContFCParams& List2() const { return list2_; }

    // One value per list; which non-zero: the first list.
    void SetContConvValue(int32_t which, int32_t value) { (which != 0 ? value1_ : value2_) = value; }
    int32_t GetContConvValue(int32_t which) const { return which != 0 ? value1_ : value2_; }

    // The key "<camera head>_<head number>_<segment>" of the scene's camera
    // (the document's head and head number texts, the scene's segment)
    // against the same key of each enabled job of the first list: the
    // first job that matches takes the scene's output file as its source.
    // Nothing while the first list is unmarked or empty. True when a job
    // took it.
    bool AssignContConvSource(const std::string& cameraHead, const std::string& headNumber, const SceneParam& scene);

private:
    conversion::ContFCParams list1_;
    conversion::ContFCParams list2_;
    bool set1_ = false;
    bool set2_ = false;
    int32_t value1_ = 0;
    int32_t value2_ = 0;
};
