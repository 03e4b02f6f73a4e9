// The extension of the default conversion type that every document takes
// from the settings (CONVERSION/DEFCONVTYPE); empty for a type the
// conversion types do not have.

#include "app/AppSettings.h"
#include "app/ui/AppDocSettings.h"

#include <gtest/gtest.h>

namespace {

TEST(DefConvTypeExt, ExtensionOfTheSettingsType)
{
    AppSettings settings;
    AppDocSettings port(settings);
    EXPECT_EQ(port.GetDefConvTypeExt(), "avi") << "the program's default type 1";
    const std::pair<int, const char*> cases[] = {{2, "tif"}, {3, "bmp"}, {4, "jpg"}, {5, "tvr"}, {11, "avi"},
                                                 {7, "tif"}, {0, ""},    {12, ""},    {-1, ""},   {99, ""}};
    for (const auto& [type, ext] : cases) {
        settings.conversion.defConvType = type;
        EXPECT_EQ(port.GetDefConvTypeExt(), ext) << type;
    }
}

} // namespace
