// A wave file that Wavport refuses (cut short, or counting more channels
// than the file holds) reaches the user as a notice naming that file, and
// the document keeps the wave data it had.

#include "AddinFolder.h"
#include "ZwfFixtures.h"
#include "docview/DocMessages.h"
#include "platform/app/MessageQueue.h"
#include "wave/MWaveDoc.h"
#include "wave/WaveSetFactory.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

TEST(WaveOpenFailure, TheNoticeNamesTheFileAndTheDocumentKeepsItsData)
{
    AddinFolder folder;
    folder.Add(WAVPORT_ADM);
    folder.Add(ZWF_READER);
    ASSERT_TRUE(folder.Load(false));
    WaveAddinTables tables;
    tables.converters = folder.host->CollectTables(addin::kKindWaveConverter);
    WaveSetFactory factory(&tables, {}, {});
    CBNLightDoc::SetWaveDataFactory(&factory);

    zwffix::Options options;
    options.channels = 2;
    options.samples = 100;
    const std::string bytes = zwffix::ZwfBytes(options);
    std::string hugeCount = bytes;
    // The channel count in the block's parameter block: 32 + 8 + 32 + 4.
    const uint32_t huge = 0x7FFFFFFF;
    std::memcpy(hugeCount.data() + 40 + 32 + 4, &huge, 4);
    const std::string had = folder.dir.write("had.zwf", bytes).string();
    const struct {
        const char* name;
        std::string bytes;
    } cases[] = {{"cut.zwf", bytes.substr(0, bytes.size() - 8)}, {"huge.zwf", hugeCount}};
    for (const auto& c : cases) {
        const std::string path = folder.dir.write(c.name, c.bytes).string();
        CMWaveDoc doc;
        auto window = std::make_shared<ui::MessageQueue>();
        doc.SetFrameTarget(window);
        std::vector<WaveDataPtr> pair;
        ASSERT_TRUE(doc.LoadWavePair(had, pair));
        doc.AdoptWaveDataSets(pair);
        const WaveDataPtr current = doc.GetCurWaveDataSet();

        EXPECT_FALSE(doc.LoadWavePair(path, pair)) << c.name;
        EXPECT_EQ(doc.AttachWaveFile(path), nullptr) << c.name;
        EXPECT_EQ(doc.GetCurWaveDataSet(), current) << c.name;
        EXPECT_EQ(doc.GetWaveFilePath(), had) << c.name;
        const std::vector<ui::MessageQueue::Message> notices = window->Take();
        ASSERT_EQ(notices.size(), 2u) << c.name;
        for (const ui::MessageQueue::Message& m : notices) {
            EXPECT_EQ(m.msg, kMsgDocError);
            EXPECT_EQ(m.wParam, 113u);
            const std::string* file = ui::PayloadValue<std::string>(m.payload.get());
            ASSERT_NE(file, nullptr) << c.name;
            EXPECT_EQ(*file, path);
        }
        EXPECT_EQ(CBNLightDoc::FileErrorText(113, path), path + "\nFailed to file open.\nPlease check the file.");
    }
    CBNLightDoc::SetWaveDataFactory(nullptr);
}

} // namespace
