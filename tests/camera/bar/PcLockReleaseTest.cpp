// The release of the PC's control lock over one SDK family's cameras: one
// question naming the cameras the PC has locked, and only after the user
// agreed every camera of the map gets its new lock text.

#include "AllCamerasFixture.h"
#include "platform/app/MessageBoxAnswers.h"
#include "support/CaseName.h"

#include <gtest/gtest.h>


using namespace camerabar;

namespace {

// A document of a camera-table key whose lock text the test gives.
class LockDoc : public bartest::ScriptedDoc {
public:
    LockDoc(bartest::CallLog& log, int kind, const std::string& name, std::string lock)
        : ScriptedDoc(log, kind, name), lock_(std::move(lock)), log_(log)
    {
        TableEntry().Nickname = name;
        TableEntry().DevType = "bz8";
        TableEntry().Cid = name;
    }
    std::string GetPcLockText() override { return lock_; }
    int SetPcLockText(const std::string& text) override
    {
        log_.push_back(name + " lock " + text);
        return 1;
    }

private:
    std::string lock_;
    bartest::CallLog& log_;
};

struct LockCase {
    const char* name;
    std::vector<std::string> locks; // one camera per text, nodes 1, 2, ...
    int answer;                     // the user's answer, when asked
    std::vector<std::string> listed;
    std::vector<std::string> written;
};

class PcLockRelease : public testing::TestWithParam<LockCase>, public bartest::AllCamerasFixture {};

TEST_P(PcLockRelease, AsksOnceForTheLockedCameras)
{
    const LockCase& c = GetParam();
    std::vector<std::shared_ptr<LockDoc>> docs;
    for (size_t i = 0; i < c.locks.size(); ++i) {
        const std::string name = "cam" + std::to_string(i + 1);
        docs.push_back(std::make_shared<LockDoc>(log, bartest::KindOf(kFamilyV5), name, c.locks[i]));
        bar->SetNodeEntry(kFamilyV5, static_cast<int32_t>(i + 1), docs.back().get(), nullptr);
    }
    boxes.Push(c.answer);
    bar->ReleasePcLockKind9();
    if (c.listed.empty()) {
        EXPECT_TRUE(boxes.Asked().empty());
    } else {
        ASSERT_EQ(boxes.Asked().size(), 1u);
        std::string list;
        for (const std::string& name : c.listed)
            list += "  " + name + "\n";
        EXPECT_EQ(boxes.Asked()[0].text, "PC is locked . \n\n" + list + "\nIs the PcLock released?\n");
    }
    EXPECT_EQ(log, c.written);
}

INSTANTIATE_TEST_SUITE_P(
    Locks, PcLockRelease,
    testing::Values(
        LockCase{"locked by the PC and by both, released on yes", {"PC", "PAD", "BOTH"}, ui::IDYES,
                 {"cam1", "cam3"}, {"cam1 lock PCULK", "cam2 lock PAD", "cam3 lock PCULK"}},
        LockCase{"no changes nothing", {"PC", "PAD"}, ui::IDNO, {"cam1"}, {}},
        LockCase{"none locked by the PC: no question", {"PAD", "---"}, ui::IDYES, {}, {}}),
    [](const auto& info) { return testing_support::CaseName(info.param.name); });

} // namespace
