#include "KeyTable.h"

namespace settings_test {

TEST_P(KeyTableTest, LoadsAndSaves)
{
    const KeyCase& c = GetParam();
    SettingsFolder folder;
    std::string file = std::string("[") + c.section + "]\n" + c.before;
    if (c.inFile != kMissing)
        file += std::string(c.key) + "=" + c.inFile + "\n";
    file += c.others;
    folder.Write(file);

    AppSettingsPorts ports;
    AppSettings settings = folder.Load(ports);
    EXPECT_EQ(c.loaded(settings), c.expected) << "loaded from " << c.key << "=" << (c.inFile ? c.inFile : "(none)");

    ASSERT_EQ(settings.SaveSettings(ports), 1);
    const std::optional<std::string> saved = folder.Value(c.section, c.key);
    if (std::string(c.saved) == kKept) {
        if (c.inFile == kMissing)
            EXPECT_FALSE(saved.has_value()) << c.key << " was written";
        else
            EXPECT_EQ(saved, std::optional<std::string>(c.inFile)) << c.key << " was rewritten";
    } else {
        EXPECT_EQ(saved, std::optional<std::string>(c.saved)) << c.key << " saved";
    }
}

} // namespace settings_test
