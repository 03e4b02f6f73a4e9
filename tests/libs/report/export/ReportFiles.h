#pragma once

// What the export tests share: bitmaps to push, a run of the library's
// exports over one setting, and the library's debug messages. The written
// package is read back with support/WrittenPackage.h.

#include "Pagesmith.h"
#include "formats/Bitmap.h"
#include "platform/win/DebugOutput.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <string>
#include <vector>

namespace report_test {

inline Bitmap SolidBitmap(int w, int h, uint8_t b, uint8_t g, uint8_t r)
{
    Bitmap bitmap(w, h, 24);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            uint8_t* p = bitmap.row(y) + 3 * x;
            p[0] = b, p[1] = g, p[2] = r;
        }
    }
    return bitmap;
}

inline std::string DefaultTemplate()
{
    const char* bin = std::getenv("VARIR_BIN_DIR");
    return (std::filesystem::path(bin ? bin : ".") / "template" / "template.potx").string();
}

// A page of `cells` images of the given size, titled "cam<n>.avi".
inline PGS_HANDLE MakePage(PGS_HANDLE setting, int w, int h)
{
    PGS_HANDLE layout = PGS_LayoutCreate(setting);
    EXPECT_NE(layout, nullptr);
    static const int kCells[] = {1, 2, 4};
    const int cells = kCells[PGS_LayoutGetLayoutCount(layout)];
    for (int i = 0; i < cells; ++i) {
        const Bitmap image = SolidBitmap(w, h, static_cast<uint8_t>(40 * i), 128, 200);
        EXPECT_EQ(PGS_LayoutWriteImage(layout, i, &image), PGS_S_OK);
        EXPECT_EQ(PGS_LayoutWriteTitleA(layout, i, ("cam" + std::to_string(i) + ".avi").c_str()), PGS_S_OK);
    }
    return layout;
}

// Collects the debug output while alive.
class DebugMessages {
public:
    DebugMessages()
    {
        win::InstallDebugSink([this](const std::string& text) {
            std::scoped_lock guard(lock_);
            texts_.push_back(text);
        });
    }
    ~DebugMessages() { win::RemoveDebugSink(); }
    std::string All()
    {
        std::scoped_lock guard(lock_);
        std::string all;
        for (const auto& t : texts_)
            all += t + "\n";
        return all;
    }

private:
    std::mutex lock_;
    std::vector<std::string> texts_;
};

} // namespace report_test
