#pragma once

// The test list as the layout's annotations reach it (LayoutTests.h): the
// list's entry table for the drawing workers, and on the user-interface
// thread the editor's lines and the opening of an entry's document. A
// worker's wish to see an entry that is not open is carried out on the
// user-interface thread, once per entry until it is done, and the layout is
// drawn again.

#include "filedocs/LayoutTests.h"

#include <mutex>
#include <set>

class AppTestCommands;
class TestList;

class AppLayoutTests : public LayoutTestsPort {
public:
    // The commands own the list and outlive this object.
    explicit AppLayoutTests(AppTestCommands& tests);

    const LayoutTestTable& Table() const override;
    void RequestOpen(int index) const override;
    std::vector<std::string> GetTestLines() const override;
    std::optional<win::SIZE> OpenTestImageSize(int index) override;

private:
    void Open(int index) const;

    AppTestCommands& tests_;
    TestList& list_;
    mutable std::mutex lock_;
    mutable std::set<int> asked_;
};
