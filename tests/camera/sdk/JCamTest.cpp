#include "FakeJCam.h"
#include "PostRecorder.h"

#include "camera/sdk/CJCamifManage.h"
#include "camera/sdk/X9ParamRefreshTable.h"
#include "platform/app/MessageBoxAnswers.h"

#include <gtest/gtest.h>

using namespace camsdk;
using camtest::FakeJCam;

namespace {

class Document : public JCamDocument {
public:
    explicit Document(int16_t node) : node_(node) {}
    int16_t NodeNumber() const override { return node_; }
    std::string GetStatusText() const override { return status; }
    void SetStatusText(const std::string& text) override { status = text; }
    void SetPrevStatusText(const std::string& text) override { previous = text; }

    std::string status = "Detached";
    std::string previous;

private:
    int16_t node_;
};

class JCamTest : public ::testing::Test {
protected:
    void ConnectNodes(std::initializer_list<int16_t> nodes)
    {
        std::vector<JCamConnectParam> records;
        for (const int16_t node : nodes) {
            documents.push_back(std::make_unique<Document>(node));
            records.push_back({"first", "second", "setup", documents.back().get(), bar});
        }
        manager.Connect(records);
    }

    ui::MessageBoxAnswers boxes;
    camtest::FakeJCamInstall install;
    std::shared_ptr<camtest::PostRecorder> bar = std::make_shared<camtest::PostRecorder>();
    std::vector<std::unique_ptr<Document>> documents;
    CJCamifManage manager;
};

struct JCamEventRow {
    const char* name;
    com::DISPID dispid;
    std::vector<com::Variant> args;
    intptr_t lParam;
};

class JCamEvents : public JCamTest, public ::testing::WithParamInterface<JCamEventRow> {};

TEST_P(JCamEvents, PostTheirMessageWithTheNodeAboveTheLowWord)
{
    ConnectNodes({6});
    install.cameras.at(0)->events.Fire(GetParam().dispid, GetParam().args);
    const auto posted = bar->Messages();
    ASSERT_EQ(posted.size(), 1u);
    EXPECT_EQ(posted[0].msg, 0x85FFu + static_cast<uint32_t>(GetParam().dispid));
    EXPECT_EQ(posted[0].wParam, uintptr_t{6} << 16);
    EXPECT_EQ(posted[0].lParam, GetParam().lParam);
}

INSTANTIATE_TEST_SUITE_P(
    Dispids, JCamEvents,
    ::testing::Values(
        JCamEventRow{"Connected", 1, {com::Variant(int32_t{7})}, 7},
        JCamEventRow{"Disconnected", 2, {com::Variant(int32_t{-1})}, -1},
        JCamEventRow{"RecEnded", 5, {}, 0}, JCamEventRow{"RecStarted", 6, {}, 0},
        JCamEventRow{"SaveStartedNumber", 7, {com::Variant("123456")}, 123456},
        JCamEventRow{"SaveStartedNotANumber", 7, {com::Variant("size?")}, 0},
        JCamEventRow{"Saving", 8, {com::Variant("42")}, 42}, JCamEventRow{"SaveEnd", 9, {}, 0},
        JCamEventRow{"ParameterChanged", 10, {com::Variant(int16_t{-5}), com::Variant("x")}, -5},
        JCamEventRow{"DrpErrorLowWords", 11, {com::Variant(int32_t{-1}), com::Variant(int32_t{2})}, 0x0002FFFF},
        JCamEventRow{"CommandEnd", 12, {com::Variant(int32_t{1502}), com::Variant(int32_t{3}), com::Variant(int32_t{9})},
                     (3 << 16) | 1502},
        JCamEventRow{"FrameChanged", 13, {com::Variant(int32_t{11}), com::Variant("t")}, 11}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(JCamTest, ModeChangedCarriesTheModeAndLeavesTheDocumentToTheBar)
{
    ConnectNodes({6});
    documents[0]->status = "Live";
    install.cameras[0]->events.Fire(3, {com::Variant("Recording")});
    // The event comes on the camera's thread: the document is not touched.
    EXPECT_EQ(documents[0]->previous, "");
    EXPECT_EQ(documents[0]->status, "Live");
    ASSERT_EQ(bar->Messages().size(), 1u);
    EXPECT_EQ(bar->Messages()[0].text, "Recording");

    bar->Close();
    install.cameras[0]->events.Fire(3, {com::Variant("Gone")});
    EXPECT_EQ(bar->Messages().size(), 1u);
}

TEST_F(JCamTest, LiveRedrawHandsTheBarACopyOfTheRecord)
{
    ConnectNodes({6});
    std::vector<uint8_t> record(100, 7);
    install.cameras[0]->events.Fire(4, {com::Variant("live"), com::Variant(record)});
    // The camera's buffer is free again at once: the posted bytes are the
    // sink's own.
    const auto posted = bar->Messages();
    ASSERT_EQ(posted.size(), 1u);
    EXPECT_EQ(posted[0].msg, 0x8603u);
    EXPECT_EQ(posted[0].wParam, uintptr_t{6} << 16);
    EXPECT_EQ(posted[0].imageBytes, 100u) << "lParam points at the payload's bytes";
}

TEST_F(JCamTest, ConnectSetsUpEachCameraAndNodesMapInNodeOrder)
{
    ConnectNodes({5, 2, 9});
    ASSERT_EQ(install.cameras.size(), 3u);
    EXPECT_EQ(install.cameras[0]->textB, "setup");
    EXPECT_EQ(install.cameras[0]->calls, std::vector<std::string>{"connect first,second"});
    NodeMap map;
    EXPECT_EQ(manager.MapNodes(0, map), 4);
    EXPECT_EQ(map, (NodeMap{{2, 1}, {5, 2}, {9, 3}}));
    map.clear();
    EXPECT_EQ(manager.MapNodes(7, map), 2);
    EXPECT_EQ(map, (NodeMap{{7, 1}}));
    EXPECT_EQ(manager.CountActiveCameras(), 3);
}

TEST_F(JCamTest, ASecondConnectReplacesEveryCameraAndDisconnectsTheOld)
{
    ConnectNodes({1, 2});
    ConnectNodes({3});
    EXPECT_EQ(manager.CameraCount(), 1u);
    EXPECT_EQ(install.cameras[0]->events.ConnectionCount(), 0u);
    EXPECT_EQ(install.cameras[1]->events.ConnectionCount(), 0u);
    EXPECT_EQ(install.cameras[2]->events.ConnectionCount(), 1u);
}

TEST_F(JCamTest, TwoRecordsForOneNodeKeepTheLaterAndReleaseTheEarlier)
{
    ConnectNodes({4, 4});
    EXPECT_EQ(manager.CameraCount(), 1u);
    EXPECT_EQ(install.cameras[0]->events.ConnectionCount(), 0u);
    EXPECT_EQ(install.cameras[1]->events.ConnectionCount(), 1u);
    install.cameras[0]->events.Fire(5);
    EXPECT_TRUE(bar->Messages().empty());
}

TEST_F(JCamTest, OperationsOnANodeWithoutACameraFail)
{
    ConnectNodes({1});
    std::string text = "unchanged";
    EXPECT_FALSE(manager.SendCommand1(2));
    EXPECT_FALSE(manager.GetParamFromManager(2, 1100, text));
    EXPECT_EQ(text, "unchanged");
    EXPECT_EQ(manager.GetTextB(2), "");
    EXPECT_TRUE(manager.GetParamFromManager(1, 1100, text));
    EXPECT_EQ(text, "p1100");
    EXPECT_TRUE(manager.SendCommand9(1));
    EXPECT_EQ(install.cameras[0]->calls.back(), "method 11");
}

TEST_F(JCamTest, OnlyACompletionValueOfZeroIsAccepted)
{
    EXPECT_TRUE(manager.SetExpectedEvent(0));
    EXPECT_FALSE(manager.SetExpectedEvent(3));
    EXPECT_EQ(manager.GetLastUnacceptedValue(), 3);
    EXPECT_FALSE(manager.IsAnyConnected(0));
}

TEST(JCamWithoutComponent, OneBoxAndCallsThatSendNothing)
{
    ui::MessageBoxAnswers boxes;
    CJCamifManage manager;
    Document document(3);
    manager.Connect({{"a", "b", "c", &document, nullptr}});
    EXPECT_EQ(boxes.Asked().size(), 1u);
    EXPECT_TRUE(manager.SendCommand1(3));
    EXPECT_FALSE(manager.IsConnected(3));
    EXPECT_EQ(manager.GetTextB(3), "");
}

class RecordingFrame : public X9RefreshFrame, public X9RefreshDocument {
public:
    void OnControlChanged(int32_t id) override { log.push_back(id); }
    X9RefreshDocument* ActiveDocument() override { return hasDocument ? this : nullptr; }
    void RefreshBlockList() override { log.push_back(-3012); }
    void RefreshSaveRange() override { log.push_back(-3047); }

    bool hasDocument = true;
    std::vector<int32_t> log;
};

struct RefreshRow {
    const char* name;
    int32_t id;
    bool hasDocument;
    std::vector<int32_t> log;
};

class X9Refresh : public ::testing::TestWithParam<RefreshRow> {};

TEST_P(X9Refresh, RunsTheRowOfTheParameter)
{
    RecordingFrame frame;
    frame.hasDocument = GetParam().hasDocument;
    X9ParamRefreshTable().Run(GetParam().id, frame);
    EXPECT_EQ(frame.log, GetParam().log);
}

INSTANTIATE_TEST_SUITE_P(
    Ids, X9Refresh,
    ::testing::Values(RefreshRow{"Id2026", 2026, true, {1356, 1365}}, RefreshRow{"Id2033", 2033, true, {1356, 1365}},
                      RefreshRow{"Id3021", 3021, true, {1358, 1367}}, RefreshRow{"Id2021", 2021, true, {1358, 1367}},
                      RefreshRow{"BlockList", 3012, true, {-3012}}, RefreshRow{"SaveRange", 3047, true, {-3047}},
                      RefreshRow{"SaveRangeWithoutDocument", 3047, false, {}},
                      RefreshRow{"UnknownId", 2027, true, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(X9RefreshTable, HoldsSixIdsInOrder)
{
    EXPECT_EQ(X9ParamRefreshTable().Ids(), (std::vector<int32_t>{2021, 2026, 2033, 3012, 3021, 3047}));
}

} // namespace
