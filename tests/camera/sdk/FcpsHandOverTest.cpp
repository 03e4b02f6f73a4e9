// Save jobs handed to a node's control object: one call with all blocks, the
// seventh generation's job count limits, messages for jobs that do not fit
// and for a failing call, and the completion registered only for a call that
// is made.

#include "camera/sdk/FcpsHandOver.h"
#include "camera/sdk/SarnCtrlDispatch.h"
#include "camera/sdk/SarnCtrlTables.h"
#include "FakeSarnControl.h"

#include "platform/app/MessageBoxAnswers.h"
#include "platform/com/ComException.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

using camsdk::FcSaveJob;
using camsdk::HandOverSaveJobs;
using camsdk::SarnGeneration;

namespace {

struct HandOver {
    std::shared_ptr<camtest::FakeSarnControl> control =
        std::make_shared<camtest::FakeSarnControl>(camsdk::kSarnV7Members);
    camsdk::CSarnV7CtrlDispatch driver;
    ui::MessageBoxAnswers boxes;
    int registered = 0;
    std::vector<int32_t> counts;
    std::vector<size_t> sizes;
    std::string firstMagic;

    HandOver()
    {
        driver.AttachDispatch(control);
        control->onCall = [this](const camtest::SarnCall& call, std::span<com::Variant> args) {
            counts.push_back(call.args[0].I4());
            const std::span<std::byte> blob = args[1].Blob();
            sizes.push_back(blob.size());
            if (blob.size() >= 4)
                firstMagic.assign(reinterpret_cast<const char*>(blob.data()), 4);
        };
    }

    bool Run(SarnGeneration generation, const std::vector<FcSaveJob>& jobs)
    {
        return HandOverSaveJobs(
            generation, jobs, [this] { ++registered; },
            [this](int32_t n, std::span<std::byte> blocks) { driver.Method77(n, blocks); });
    }

    std::vector<std::string> Texts() const
    {
        std::vector<std::string> texts;
        for (const auto& box : boxes.Asked())
            texts.push_back(box.text);
        return texts;
    }
};

TEST(FcpsHandOver, TenJobsGoInOneCall)
{
    HandOver h;
    EXPECT_TRUE(h.Run(SarnGeneration::V7, std::vector<FcSaveJob>(10)));
    EXPECT_EQ(h.counts, std::vector<int32_t>{10});
    EXPECT_EQ(h.sizes, std::vector<size_t>{10 * camsdk::kFcpsBlockSize});
    EXPECT_EQ(h.firstMagic, "FCPS") << "the address is that of the first block";
    EXPECT_EQ(h.registered, 1);
    EXPECT_TRUE(h.Texts().empty());
}

TEST(FcpsHandOver, TheSeventhGenerationRefusesNoneAndMoreThanTen)
{
    HandOver h;
    EXPECT_FALSE(h.Run(SarnGeneration::V7, std::vector<FcSaveJob>(11)));
    EXPECT_FALSE(h.Run(SarnGeneration::V7, {}));
    EXPECT_TRUE(h.counts.empty());
    EXPECT_EQ(h.registered, 0) << "no completion is awaited for a refused hand-over";
    EXPECT_EQ(h.Texts(), (std::vector<std::string>{"MFcSave2: too many Fc=11.", "MFcSave2: No Fc=0."}));
}

TEST(FcpsHandOver, OtherGenerationsPassAnyCount)
{
    HandOver h;
    EXPECT_TRUE(h.Run(SarnGeneration::V6, {}));
    EXPECT_TRUE(h.Run(SarnGeneration::V5, std::vector<FcSaveJob>(12)));
    EXPECT_EQ(h.counts, (std::vector<int32_t>{0, 12}));
    EXPECT_EQ(h.sizes[0], 0u);
}

TEST(FcpsHandOver, AJobThatDoesNotFitIsReportedAndTheCallStillMade)
{
    HandOver h;
    std::vector<FcSaveJob> jobs(3);
    jobs[1].codecOptionData.assign(32768, 'c');
    jobs[2].text5.assign(300, 't');
    EXPECT_TRUE(h.Run(SarnGeneration::V6, jobs));
    EXPECT_EQ(h.counts, std::vector<int32_t>{3});
    const auto texts = h.Texts();
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0],
              "CSarnV6Manage::MFcSave: too huge codec option data. data size: 32768, buf size: 32768\n");
    EXPECT_NE(texts[1].find("save job 3"), std::string::npos) << texts[1];
}

TEST(FcpsHandOver, AFailingCallIsReportedWithItsMessage)
{
    HandOver h;
    h.control->onCall = [](const camtest::SarnCall&, std::span<com::Variant>) {
        throw com::DispatchException("the camera is busy");
    };
    EXPECT_FALSE(h.Run(SarnGeneration::V7, std::vector<FcSaveJob>(1)));
    EXPECT_EQ(h.Texts(), std::vector<std::string>{"the camera is busy"});
}

} // namespace
