// Frame-header time stamps: the worked example, the fields that must not
// matter, roll-overs through local time and the values that must fail.

#include "camera/docs/FrameHeaderTime.h"
#include "platform/com/ComException.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

namespace {

// Local time as UTC for the test's length, so the days have 24 hours.
class FrameHeaderTimeTest : public ::testing::Test {
protected:
    FrameHeaderTimeTest()
    {
        if (const char* tz = std::getenv("TZ"))
            savedTz_ = tz;
        setenv("TZ", "UTC", 1);
        tzset();
    }
    ~FrameHeaderTimeTest() override
    {
        if (savedTz_)
            setenv("TZ", savedTz_->c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }

    // 34:56.789123 with digit 4 on day `day`, hour `hour`.
    static FrameHeaderBytes Header(uint16_t day, uint8_t hour, uint16_t digits = 0x0004)
    {
        FrameHeaderBytes h{};
        h[4] = 0x8b;
        h[5] = 0x8c;
        h[6] = 0x54;
        h[7] = 0x7b;
        const uint16_t date = static_cast<uint16_t>(day << 5 | hour);
        h[20] = static_cast<uint8_t>(date >> 8);
        h[21] = static_cast<uint8_t>(date);
        h[30] = static_cast<uint8_t>(digits >> 8);
        h[31] = static_cast<uint8_t>(digits);
        return h;
    }

private:
    std::optional<std::string> savedTz_;
};

std::string Fields(const AbsTime& t)
{
    return std::to_string(t.date.year) + "/" + std::to_string(t.date.month) + "/" + std::to_string(t.date.day) + " " +
           std::to_string(t.date.hour) + ":" + std::to_string(t.date.minute) + ":" + std::to_string(t.date.second) +
           " " + std::to_string(t.ms) + " " + std::to_string(t.us) + " " + std::to_string(t.ns);
}

TEST_F(FrameHeaderTimeTest, TheWorkedExample)
{
    const FrameHeaderBytes h = Header(32, 13);
    const HeaderStamp s = DecodeHeaderStamp(h, 1);
    EXPECT_EQ(s.minute, 34);
    EXPECT_EQ(s.second, 56);
    EXPECT_EQ(s.ms, 789);
    EXPECT_EQ(s.us, 123);
    EXPECT_EQ(s.ns, 400);
    const HeaderDate d = DecodeHeaderDate(h);
    EXPECT_EQ(d.day, 32);
    EXPECT_EQ(d.hour, 13);
    EXPECT_EQ(d.flags, 0);
    EXPECT_EQ(Fields(FrameHeaderToAbsTime(h, 2013, false)), "13/2/1 13:34:56 789 123 400");
}

TEST_F(FrameHeaderTimeTest, FieldsThatDoNotCountAndRollOvers)
{
    const AbsTime dayOne = FrameHeaderToAbsTime(Header(1, 0), 2013, false);
    EXPECT_EQ(FrameHeaderToAbsTime(Header(0, 0), 2013, false), dayOne) << "day 0 counts as day 1";

    FrameHeaderBytes other = Header(32, 13, 0x0F94);
    other[8] = 0xFF;
    other[11] = 0x12;
    other[20] |= 0xC0;
    EXPECT_EQ(FrameHeaderToAbsTime(other, 2013, false), FrameHeaderToAbsTime(Header(32, 13), 2013, false))
        << "stamp 2, the third digit and the two top date bits leave stamp 1 alone";
    EXPECT_EQ(DecodeHeaderStamp(other, 2).ns, 900);
    EXPECT_EQ(DecodeHeaderDate(other).flags, 3);

    EXPECT_EQ(Fields(FrameHeaderToAbsTime(Header(365, 31), 2013, false)), "14/1/1 7:34:56 789 123 400")
        << "hour 31 of the last day runs into the next year";

    const AbsTime plain = FrameHeaderToAbsTime(Header(32, 13), 2013, false);
    const AbsTime fine = FrameHeaderToAbsTime(Header(32, 13), 2013, true);
    EXPECT_EQ(plain, fine);
    EXPECT_EQ(fine.text, fine.Format(6));
    EXPECT_EQ(plain.text, plain.Format(0));
}

TEST_F(FrameHeaderTimeTest, ImpossibleValuesFailWithoutACrash)
{
    try {
        FrameHeaderToAbsTime(Header(32, 13), 1899, false);
        ADD_FAILURE() << "a year before 1900";
    } catch (const com::OleException& e) {
        EXPECT_EQ(e.Code(), com::E_FAIL);
    }
    EXPECT_THROW(FrameHeaderToAbsTime(Header(32, 13, 0x000C), 2013, false), AbsTime::Invalid_arg)
        << "a 100-ns digit of 12 is 1200 ns";
    FrameHeaderBytes all{};
    all.fill(0xFF);
    EXPECT_ANY_THROW(FrameHeaderToAbsTime(all, 2013, false)) << "millisecond 1023";
}

TEST(FrameHeaderHourShift, ByKind)
{
    const struct {
        uint8_t value, kind;
        int shift;
    } rows[] = {{0, 0, 0}, {10, 2, 0}, {44, 3, -1}, {45, 3, 0}, {59, 3, 0}, {60, 3, -1}, {50, 4, -2}};
    for (const auto& r : rows)
        EXPECT_EQ(HourShiftKind(r.value, r.kind), r.shift) << int(r.value) << " " << int(r.kind);
}

} // namespace
