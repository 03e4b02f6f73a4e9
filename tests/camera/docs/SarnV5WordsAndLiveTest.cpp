// The SDK-v5 document's one-word texts of two-word camera parameters, and
// the live frame taken from the control's live-data buffer.

#include "SimulatedV5Camera.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using camdoctest::SimulatedV5Camera;

struct WordCase {
    int16_t id;
    const char* text;
    std::function<std::string(CSarnV5Doc&)> read;
    const char* expected;
};

TEST(SarnV5WordTexts, OneWordOfEachParameter)
{
    const auto identity = [](CSarnV5Doc& d) { return d.GetDeviceIdentityText(); };
    const auto identity2 = [](CSarnV5Doc& d) { return d.GetCamParamText446(); };
    const auto first1089 = [](CSarnV5Doc& d) { return d.GetCamParam1089Text1(); };
    const auto second1089 = [](CSarnV5Doc& d) { return d.GetCamParam1089Text2(); };
    const auto second1051 = [](CSarnV5Doc& d) { return d.GetCamParam1051Text(); };
    const auto number1538 = [](CSarnV5Doc& d) { return std::to_string(d.GetCamParam1538Number()); };
    const auto second1538 = [](CSarnV5Doc& d) { return d.GetCamParam1538Text2(); };
    const auto first1539 = [](CSarnV5Doc& d) { return d.GetCamParam1539Text1(); };
    const auto second1539 = [](CSarnV5Doc& d) { return d.GetCamParam1539Text2(false); };
    const WordCase cases[] = {
        {1032, "ABC 123", identity, "ABC"},
        {1032, "ABC 123", identity2, "123"},
        {1032, "ABC", identity, "ABC"},
        {1032, "ABC", identity2, "ABC"},
        {1032, "A B C", identity, "A B C"},
        {1032, "A B C", identity2, "A B C"},
        {1089, "X", first1089, ""},
        {1089, "X", second1089, ""},
        {1089, "X Y Z", first1089, "X"},
        {1089, "X Y Z", second1089, "Y"},
        {1089, "", first1089, ""},
        {1051, "OPEN 1/1000 1/2000", second1051, "1/1000"},
        {1051, "OPEN", second1051, ""},
        {1538, "12 7", number1538, "12"},
        {1538, "12", number1538, "-2"},
        {1538, "12 7 1", number1538, "-2"},
        {1538, "12 7", second1538, "7"},
        {1538, "12", second1538, ""},
        {1539, "", first1539, "0"},
        {1539, "", second1539, "0"},
        {1539, "5 9", first1539, "5"},
        {1539, "5 9", second1539, "9"},
    };
    for (const WordCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.id) + " \"" + c.text + "\"");
        SimulatedV5Camera sim;
        sim.camera->SetText(c.id, c.text);
        EXPECT_EQ(c.read(sim.doc), c.expected);
    }
}

TEST(SarnV5WordTexts, TextsCutTo79CharactersWithoutTrailingBlanks)
{
    const std::string long80 = std::string(78, 'a') + " b";
    const struct {
        std::string text;
        std::string expected;
    } cases[] = {
        {"name  \t", "name"},
        {"  lead", "  lead"},
        {"   ", ""},
        {"", ""},
        {long80, std::string(78, 'a')},
        {std::string(100, 'x'), std::string(79, 'x')},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CSarnV5Doc::TrimText79(c.text), c.expected) << c.text;
}

TEST(SarnV5WordTexts, OfflineAnswersAndTheFreshRead)
{
    SimulatedV5Camera sim;
    sim.camera->SetText(1539, "5 9");
    sim.camera->ClearLog();
    EXPECT_EQ(sim.doc.GetCamParam1539Text2(true), "9");
    const std::vector<std::string> log = sim.camera->Log();
    ASSERT_FALSE(log.empty());
    EXPECT_EQ(log.front(), "write 1539=") << "asked afresh before the read";

    sim.camera->SetConnected(false);
    EXPECT_EQ(sim.doc.GetDeviceIdentityText(), "---");
    EXPECT_EQ(sim.doc.GetCamParamText446(), "");
    EXPECT_EQ(sim.doc.GetCamParam1089Text1(), "---");
    EXPECT_EQ(sim.doc.GetCamParam1051Text(), "---");
    EXPECT_EQ(sim.doc.GetCamParam1538Number(), -2);
    EXPECT_EQ(sim.doc.GetCamParam1538Text2(), "");
    EXPECT_EQ(sim.doc.GetCamParam1539Text2(true), "0");
}

// A packed 2x2 24-bit bitmap.
std::vector<uint8_t> TinyDib()
{
    std::vector<uint8_t> dib(DibHeader::Size + 2 * 8, 0);
    DibHeader header;
    header.biWidth = 2;
    header.biHeight = 2;
    header.biBitCount = 24;
    header.biSizeImage = 16;
    header.Write(dib.data());
    dib[DibHeader::Size] = 0x11;
    return dib;
}

struct LiveFetch : testing::Test {
    LiveFetch()
    {
        sim.doc.SetHost(host);
        sim.control.AddEventWait(1, 1900, 0, 5000);
        sim.control.AddLiveRedrawWait(1, 3, 120, 5000);
    }
    std::vector<int32_t> Done() const
    {
        std::vector<int32_t> done;
        for (const CWaitEventParam& entry : sim.control.GetWaitEntries())
            done.push_back(entry.Done);
        return done;
    }
    struct Host : CameraDocHost {
        void ShowCameraMessage(const std::string& text) override { messages.push_back(text); }
        std::vector<std::string> messages;
    };
    SimulatedV5Camera sim;
    std::shared_ptr<Host> host = std::make_shared<Host>();
};

TEST_F(LiveFetch, WithoutSignalTheWaitsStayPending)
{
    sim.control.SetLiveFrame("0,3,120,x", TinyDib());
    const std::vector<int32_t> before = Done();
    DibBitmapPtr bitmap = sim.doc.FetchLiveData(false);
    ASSERT_TRUE(bitmap);
    EXPECT_EQ(bitmap->Width(), 2);
    EXPECT_EQ(bitmap->bits[0], 0x11);
    EXPECT_EQ(Done(), before) << "nothing marked done";
    EXPECT_EQ(sim.doc.GetLiveInfoText(), "0,3,120,x");
    EXPECT_EQ(sim.control.LiveRecordsHeld(), 0) << "the record went back";

    sim.control.SetLiveFrame("0,3,120,x", TinyDib()); // the camera's next frame
    EXPECT_TRUE(sim.doc.FetchLiveData(true));
    EXPECT_EQ(Done(), (std::vector<int32_t>{1, 1})) << "the node's redraw and the frame's";
}

TEST_F(LiveFetch, AnUnreadableFrameIsReleasedAndStillSignalled)
{
    sim.control.SetLiveFrame("0,3,120", TinyDib());
    ASSERT_TRUE(sim.doc.FetchLiveData(false));
    std::vector<uint8_t> broken = TinyDib();
    broken[4] = 0; // width 0
    sim.control.SetLiveFrame("0,3,121", broken);
    EXPECT_FALSE(sim.doc.FetchLiveData(true));
    EXPECT_EQ(sim.doc.GetLiveInfoText(), "0,3,120") << "the text of the last frame shown";
    EXPECT_EQ(sim.control.LiveReleases(), 2);
    EXPECT_EQ(Done().front(), 1) << "the node's redraw wait is done";
}

TEST_F(LiveFetch, AMissingBufferIsToldOnEveryFetch)
{
    sim.doc.SetTitle("T1");
    sim.control.SetLiveBufferMissing(true);
    EXPECT_FALSE(sim.doc.FetchLiveData(true));
    EXPECT_FALSE(sim.doc.FetchLiveData(true));
    const std::string expected = "[" + sim.doc.GetCameraDisplayName() + "]LiveDataBuff Error";
    EXPECT_EQ(host->messages, (std::vector<std::string>{expected, expected}));
    EXPECT_EQ(Done(), (std::vector<int32_t>{0, 0}));
}

} // namespace
