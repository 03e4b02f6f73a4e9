// The camera texts and number texts do not change under a desktop locale
// with a decimal comma.

#include "ValueTextCases.h"

#include "camparam/MemorySizeText.h"
#include "camparam/RecParamTexts.h"
#include "camparam/SettingWords.h"

#include <gtest/gtest.h>

#include <clocale>
#include <string>

namespace {

class GermanLocale : public testing::Test {
protected:
    void SetUp() override
    {
        if (std::setlocale(LC_ALL, "de_DE.UTF-8") == nullptr)
            GTEST_SKIP() << "no German locale installed";
    }
    void TearDown() override { std::setlocale(LC_ALL, "C"); }
};

TEST_F(GermanLocale, ValueTextsReadAndWriteTheSame)
{
    for (auto table : {NumericSettingCases, TriggerSettingCases, ImageWindowCases, ExposureLutChipCases,
                       ValueListCases, StorageUnitCases}) {
        for (const ValueTextCase& c : table())
            EXPECT_EQ(c.describe(c.input), c.expected) << c.name;
    }
}

TEST_F(GermanLocale, NumberTexts)
{
    EXPECT_EQ(DiskSizeText(1500000000), "1.5 GB");
    EXPECT_EQ(SegmentSizeText(8192, 2), "4.2GBx2");
    EXPECT_EQ(FormatHundredths(150), "1.50");
    EXPECT_EQ(ParseHundredths("1.5"), 150);
    EXPECT_EQ(ParseHundredths("1,5"), 100) << "a comma ends the number";
    EXPECT_EQ(CompareVersionText("1.10", "1.9"), -1);
}

} // namespace
