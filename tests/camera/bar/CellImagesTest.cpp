// The placeholder pictures the bar puts into a camera's cell, one per
// selected chip.

#include "BarFixture.h"
#include "camera/bar/CameraCellUpdates.h"

#include <gtest/gtest.h>

#include <map>

namespace {

class Cells : public CameraCellUpdates {
public:
    std::map<std::string, std::vector<int32_t>> selected; // by "model,head"
    struct Update {
        std::string key;
        int32_t chip;
        const Bitmap* image;
        std::string text;
        int32_t flag;
    };
    std::vector<Update> updates;

    std::optional<std::vector<int32_t>> SelectedChipsOf(const std::string& model,
                                                        const std::string& head) const override
    {
        const auto found = selected.find(model + "," + head);
        if (found == selected.end())
            return std::nullopt;
        return found->second;
    }
    void UpdateCameraCell(const std::string& model, const std::string& head, int32_t chip,
                          const std::shared_ptr<Bitmap>& image, const std::string& text, int32_t flag) override
    {
        ASSERT_TRUE(image);
        EXPECT_FALSE(image->isNull());
        updates.push_back({model + "," + head, chip, image.get(), text, flag});
    }
};

class CellImages : public ::testing::Test, public bartest::BarFixture {
protected:
    CellImages() { bar->Wiring().cellUpdates = cells; }
    std::shared_ptr<Cells> cells = std::make_shared<Cells>();
};

TEST_F(CellImages, EverySelectedChipGetsOneSharedPlaceholder)
{
    // The chip number is the entry's low word.
    cells->selected["bz5,H1"] = {1, 3, (7 << 16) | 8};
    cells->selected["bz5,H2"] = {2};
    bar->UpdateCameraCellImage("bz5", "H1");
    ASSERT_EQ(cells->updates.size(), 3u);
    std::vector<int32_t> chips;
    for (const auto& update : cells->updates) {
        EXPECT_EQ(update.key, "bz5,H1");
        EXPECT_EQ(update.image, cells->updates.front().image) << "one picture for all chips";
        EXPECT_EQ(update.text, "");
        EXPECT_EQ(update.flag, 0);
        chips.push_back(update.chip);
    }
    EXPECT_EQ(chips, (std::vector<int32_t>{1, 3, 8}));
}

TEST_F(CellImages, NoCellOrNoSelectedChipChangesNothing)
{
    cells->selected["bz5,H1"] = {};
    bar->UpdateCameraCellImage("bz5", "H1");
    bar->UpdateCameraCellImage("bz5", "H9");
    bar->UpdateCameraCellImage("bz5,H1", "");
    EXPECT_TRUE(cells->updates.empty());
    // Without cells at all the bar has nothing to update.
    bar->Wiring().cellUpdates = nullptr;
    bar->UpdateCameraCellImage("bz5", "H1");
}

} // namespace
