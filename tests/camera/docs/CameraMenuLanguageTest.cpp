// The camera windows' popups in a Japanese program: every item reads
// Japanese, save the camera's own words (modes, media, the pair images),
// which read the same in both languages.

#include "camera/docs/CameraViewMenu.h"
#include "docview/DocContextMenu.h"
#include "platform/win/StringTable.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

const std::set<std::string> kCameraWords{"OFF", "LOW", "NORMAL", "HIGH", "AE", "RAM", "SB-Kor", "SB-Kor(High)",
                                         "1st", "2nd"};

// The texts of a popup and its sub-menus in menu order.
void Texts(const PopupMenu& menu, std::vector<std::string>& out)
{
    for (const PopupMenuItem& item : menu) {
        if (item.id == 0 && item.items.empty())
            continue; // a separator
        out.push_back(item.text);
        Texts(item.items, out);
    }
}

struct Popup {
    const char* name;
    PopupMenu (*load)(int);
    int index;
};

PopupMenu DocPopup(int index) { return LoadDocContextMenu(index); }

class CameraPopupLanguage : public testing::TestWithParam<Popup> {
protected:
    void TearDown() override { win::SetStringLanguage(win::LANG_ENGLISH_US); }
};

TEST_P(CameraPopupLanguage, EveryItemButTheCamerasWordsIsJapanese)
{
    const Popup& popup = GetParam();
    win::SetStringLanguage(win::LANG_ENGLISH_US);
    std::vector<std::string> english;
    Texts(popup.load(popup.index), english);
    win::SetStringLanguage(win::LANG_JAPANESE);
    std::vector<std::string> japanese;
    Texts(popup.load(popup.index), japanese);
    ASSERT_EQ(english.size(), japanese.size());
    ASSERT_FALSE(english.empty());
    for (size_t i = 0; i < english.size(); ++i) {
        if (kCameraWords.count(english[i]) != 0)
            EXPECT_EQ(japanese[i], english[i]);
        else
            EXPECT_NE(japanese[i], english[i]) << popup.name << " item " << i << " is still English";
    }
}

INSTANTIATE_TEST_SUITE_P(Popups, CameraPopupLanguage,
                         testing::Values(Popup{"Camera", DocPopup, kMenuCamera},
                                         Popup{"CameraBz", DocPopup, kMenuCameraBz},
                                         Popup{"CameraX9", DocPopup, kMenuCameraX9},
                                         Popup{"CameraBz5", DocPopup, kMenuCameraBz5},
                                         Popup{"Segments", DocPopup, kMenuSegments},
                                         Popup{"CameraPz", DocPopup, kMenuCameraPz},
                                         Popup{"CameraDaze", DocPopup, kMenuCameraDaze},
                                         Popup{"CameraImage", CameraViewPopup, kCameraImagePopup},
                                         Popup{"Bz8LiveImage", CameraViewPopup, kBz8LiveImagePopup},
                                         Popup{"Bz5LiveImage", CameraViewPopup, kBz5LiveImagePopup}),
                         [](const testing::TestParamInfo<Popup>& info) { return std::string(info.param.name); });

} // namespace
