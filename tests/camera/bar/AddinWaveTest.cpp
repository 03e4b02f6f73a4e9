// The wave data the acquisition add-ins recorded beside the cameras: each
// device of a kind other than 0 is asked for its block, the blocks carry
// the recording's EST state and fastest rate, and every connected camera of
// the recording gets the one set.

#include "AllCamerasFixture.h"
#include "wave/AddinAbi.h"
#include "wave/WaveBlock.h"
#include "wave/WaveDataSet.h"

#include <gtest/gtest.h>

using namespace camerabar;

namespace {

constexpr uint32_t kChannels = 1;
constexpr uint32_t kSamples = 4;

std::vector<uint64_t> g_asked;

int64_t GetDataSize(uint64_t context)
{
    g_asked.push_back(context);
    return context == 99 ? 0 : static_cast<int64_t>(wave::DataBlockSize(kChannels, kSamples));
}

int32_t GetData(uint64_t, uint8_t* block)
{
    wave::InitBlock(block, kChannels, static_cast<uint32_t>(wave::DataBlockSize(kChannels, kSamples)));
    wave::Put<uint32_t>(block + wave::kPrmHeldCount, kSamples);
    wave::Put<int32_t>(block + wave::kPrmHeldFirst, 0);
    wave::Put<int32_t>(block + wave::kPrmHeldLast, kSamples - 1);
    return 1;
}

class WaveDoc : public bartest::ScriptedDoc {
public:
    WaveDoc(bartest::CallLog& log, int32_t recordRate, uint16_t estMode)
        : ScriptedDoc(log, 9, "w"), rate_(recordRate), est_(estMode)
    {
    }
    int32_t GetRecordRate() const override { return rate_; }
    uint16_t GetEstMode() const override { return est_; }

private:
    int32_t rate_;
    uint16_t est_;
};

// The graph pane of a camera's frame.
struct GraphPane : GraphFramePort {
    int shown = 0;
    void UpdateGraphWnd(bool show) override { shown += show ? 1 : 0; }
    void SetGraphData(const std::vector<WaveDataPtr>&) override {}
    void RestoreGraphPaneSizes() override {}
    void RunGraphDisplaySettings(const std::vector<WaveDataPtr>&) override {}
};

struct WaveHost : bartest::RecordingHost {
    WaveDataPtr CreateWaveData() override { return std::make_shared<WaveDataSet>(nullptr); }
};

class AddinWave : public ::testing::Test, public bartest::AllCamerasFixture {
protected:
    AddinWave()
    {
        g_asked.clear();
        auto waveHost = std::make_shared<WaveHost>();
        host = waveHost;
        bar = std::make_unique<CSarnBar>(host, Context());
        bar->CreateBarWindow(window);
        table[0] = 31;
        table[21] = reinterpret_cast<AIWord>(&GetDataSize);
        table[22] = reinterpret_cast<AIWord>(&GetData);
        acq->SetTable(table);
        bar->GetCameraAddins().push_back(acq);
        bar->GetAddinCallbacks().push_back({acq, 0, 11, "not a device"});
        bar->GetAddinCallbacks().push_back({acq, 1, 22, "AD1"});
        bar->GetAddinCallbacks().push_back({acq, 1, 99, "no data"});
        bar->Addins().SetArmed(true);
    }
    AIWord table[32] = {};
    std::shared_ptr<addin::AIWAcq> acq = std::make_shared<addin::AIWAcq>();
};

TEST_F(AddinWave, ConnectedCamerasGetOneSetOfTheAskedDevices)
{
    auto est2 = std::make_shared<WaveDoc>(log, 500, 2);
    auto fast = std::make_shared<WaveDoc>(log, 2000, 0);
    auto offline = std::make_shared<WaveDoc>(log, 9000, 0);
    offline->connected = false;
    GraphPane panes[3];
    est2->SetGraphFrame(&panes[0]);
    fast->SetGraphFrame(&panes[1]);
    offline->SetGraphFrame(&panes[2]);
    bar->CollectAddinWaveData({est2.get(), fast.get(), offline.get()});
    EXPECT_EQ(g_asked, (std::vector<uint64_t>{22, 99})) << "the kind-0 entry is not asked";
    const WaveDataPtr set = est2->GetCurWaveDataSet();
    ASSERT_NE(set, nullptr);
    EXPECT_EQ(fast->GetCurWaveDataSet(), set);
    EXPECT_EQ(panes[0].shown, 1);
    EXPECT_EQ(offline->GetCurWaveDataSet(), nullptr) << "a camera not connected gets nothing";
    EXPECT_EQ(panes[2].shown, 0);
    auto* data = dynamic_cast<WaveDataSet*>(set.get());
    ASSERT_NE(data, nullptr);
    ASSERT_EQ(data->GetChannelCount(), 1);
    const uint8_t* block = data->GetChannelData(0)->Block();
    EXPECT_EQ(block[wave::kHdrFlags], 1) << "EST2 counts as EST on";
    EXPECT_EQ(wave::Get<uint32_t>(block + wave::kPrmCameraRate), 2000u) << "the fastest connected camera";
}

TEST_F(AddinWave, WithoutDataOrUnarmedTheDocumentsKeepWhatTheyHad)
{
    auto doc = std::make_shared<WaveDoc>(log, 500, 0);
    bar->Addins().SetArmed(false);
    bar->CollectAddinWaveData({doc.get()});
    EXPECT_TRUE(g_asked.empty());
    bar->Addins().SetArmed(true);
    bar->GetAddinCallbacks().erase(bar->GetAddinCallbacks().begin() + 1); // only "no data" is left of kind 1
    GraphPane pane;
    doc->SetGraphFrame(&pane);
    bar->CollectAddinWaveData({doc.get()});
    EXPECT_EQ(g_asked, (std::vector<uint64_t>{99}));
    EXPECT_EQ(pane.shown, 0);
}

} // namespace
