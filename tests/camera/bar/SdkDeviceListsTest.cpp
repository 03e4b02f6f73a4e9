// The SDK families' device lists: one record per filed camera in node
// order, filled from its camera-table entry, and present only when the
// search found that same camera by the fields its family compares.

#include "AllCamerasFixture.h"
#include "camera/bar/SdkDeviceLists.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

struct Filed {
    std::string type;
    std::string cid;
    int32_t port;
    std::string address;
};

// What a search reports of a camera, in the fields every family's record has.
struct Found {
    const char* what;
    std::string type;
    int32_t number;
    int32_t unit;
    std::string address;
    int32_t present;
};

class SdkDeviceLists : public ::testing::Test {
protected:
    // The camera filed under node, with its table entry.
    void File(int32_t node, const Filed& camera)
    {
        auto doc = std::make_shared<bartest::ScriptedDoc>(log, 9, camera.type);
        doc->TableEntry().DevType = camera.type;
        doc->TableEntry().Cid = camera.cid;
        doc->TableEntry().PortNo = camera.port;
        doc->TableEntry().IpAddress = camera.address;
        map[node].Document = doc.get();
        docs.push_back(doc);
    }
    bartest::CallLog log;
    CameraNodeMap map;
    std::vector<std::shared_ptr<bartest::ScriptedDoc>> docs;
};

template <class Device>
Device SdkRecord(const Found& found)
{
    Device device;
    device.deviceType = found.type;
    device.cid = static_cast<uint16_t>(found.number);
    device.unitNumber = found.unit;
    device.address = found.address;
    return device;
}

// Whether the list of the one filed camera marks it present when the search
// found only that device.
template <class Device, auto DevicesOf>
int32_t PresentOf(const CameraNodeMap& map, const Found& found)
{
    const std::vector<Device> search{SdkRecord<Device>(found)};
    return DevicesOf(map, &search).at(0).Record.present;
}

camsdk::CSarnV7Device V7Record(const Found& found)
{
    camsdk::CSarnV7Device device;
    device.deviceType = found.type;
    device.deviceNumber = static_cast<int16_t>(found.number);
    device.unitNumber = found.unit;
    device.address = found.address;
    return device;
}

TEST_F(SdkDeviceLists, EachFamilyFindsACameraByTheFieldsItCompares)
{
    const Filed camera{"bz5 ", "12", 1, "10.0.0.5"};
    struct Family {
        const char* name;
        std::vector<Found> cases;
        std::function<int32_t(const CameraNodeMap&, const Found&)> presentOf;
    };
    const std::vector<Family> families{
        {"v5",
         {{"the same camera", "bz5 ", 12, 1, "10.0.0.5", 1},
          {"another address", "bz5 ", 12, 1, "10.0.0.9", 1},
          {"another type", "bz8 ", 12, 1, "10.0.0.5", 0},
          {"another camera id", "bz5 ", 13, 1, "10.0.0.5", 0},
          {"another unit", "bz5 ", 12, 2, "10.0.0.5", 0}},
         PresentOf<camsdk::CSarnV5Device, V5DevicesOf>},
        {"v6",
         {{"the same camera", "bz5 ", 12, 1, "10.0.0.5", 1},
          {"another type", "bz8 ", 12, 1, "10.0.0.5", 1},
          {"another address", "bz5 ", 12, 1, "10.0.0.9", 0},
          {"another camera id", "bz5 ", 13, 1, "10.0.0.5", 0},
          {"another unit", "bz5 ", 12, 2, "10.0.0.5", 0}},
         PresentOf<camsdk::CSarnV6Device, V6DevicesOf>},
    };
    File(4, camera);
    for (const Family& family : families) {
        for (const Found& found : family.cases)
            EXPECT_EQ(family.presentOf(map, found), found.present) << family.name << ": " << found.what;
    }
}

TEST_F(SdkDeviceLists, TheSeventhGenerationTakesAnyL5ModelAsOne)
{
    File(1, {"l5v ", "3", 1, "10.0.0.5"});
    const std::vector<Found> cases{
        {"the same camera", "l5v ", 3, 1, "10.0.0.5", 1},
        {"another l5 model, other case", "L5X", 3, 1, "10.0.0.9", 1},
        {"another family", "l1m ", 3, 1, "10.0.0.5", 0},
        {"another device number", "l5v ", 4, 1, "10.0.0.5", 0},
        {"another unit", "l5v ", 3, 2, "10.0.0.5", 0},
    };
    for (const Found& found : cases) {
        const std::vector<camsdk::CSarnV7Device> search{V7Record(found)};
        EXPECT_EQ(V7DevicesOf(map, &search).at(0).Record.present, found.present) << found.what;
    }
}

TEST_F(SdkDeviceLists, TheRecordsFollowTheNodesAndWithoutASearchAllArePresent)
{
    File(30, {"l5v ", "3", 1, "a"});
    File(4, {"l1m ", "1", 2, "b"});
    map[12].Document = nullptr; // a node whose document went
    File(7, {"l1v ", "2", 3, "c"});
    const auto devices = V7DevicesOf(map, nullptr);
    ASSERT_EQ(devices.size(), 3u);
    EXPECT_EQ(devices[0].Document, docs[1].get());
    EXPECT_EQ(devices[1].Document, docs[2].get());
    EXPECT_EQ(devices[2].Document, docs[0].get());
    EXPECT_EQ(devices[1].Record.deviceType, "l1v ");
    EXPECT_EQ(devices[1].Record.deviceNumber, 2);
    EXPECT_EQ(devices[1].Record.unitNumber, 3);
    EXPECT_EQ(devices[1].Record.address, "c");
    for (const auto& device : devices)
        EXPECT_EQ(device.Record.present, 1);
    const std::vector<camsdk::CSarnV7Device> nothingFound;
    for (const auto& device : V7DevicesOf(map, &nothingFound))
        EXPECT_EQ(device.Record.present, 0);
}

} // namespace
