// The shared library as the program sees it: loaded by path, every export
// found by name, results and notifications through the exports only.

#include "TONIX.h"
#include "formats/Bitmap.h"
#include "platform/app/MessageQueue.h"
#include "support/TempDir.h"
#include "../ToneImages.h"
#include "support/NoDeadline.h"

#include <dlfcn.h>
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QTest>
#include <QWidget>

#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <thread>
#include <vector>

using namespace tone_test;
namespace fs = std::filesystem;

namespace {

fs::path LibraryPath()
{
    const char* bin = std::getenv("VARIR_BIN_DIR");
    return fs::path(bin ? bin : ".") / "libTONIX.so";
}

class Loaded {
public:
    explicit Loaded(const fs::path& file) : module_(dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL)) {}
    ~Loaded()
    {
        if (module_)
            dlclose(module_);
    }
    Loaded(const Loaded&) = delete;
    Loaded& operator=(const Loaded&) = delete;
    void* Symbol(const char* name) const { return module_ ? dlsym(module_, name) : nullptr; }
    bool IsLoaded() const { return module_ != nullptr; }

    template <class F>
    F* Function(const char* name) const
    {
        return reinterpret_cast<F*>(Symbol(name));
    }

private:
    void* module_;
};

TEST(TonixLibrary, ResolvesEveryExportOfTheOrdinalTableByName)
{
    Loaded lib(LibraryPath());
    ASSERT_TRUE(lib.IsLoaded()) << dlerror();
    std::set<int> ordinals;
    for (const TONIX_Ordinal& entry : TONIX_ORDINALS) {
        EXPECT_NE(lib.Symbol(entry.name), nullptr) << entry.name;
        EXPECT_TRUE(ordinals.insert(entry.ordinal).second) << entry.ordinal;
        EXPECT_GE(entry.ordinal, 2);
        EXPECT_LE(entry.ordinal, 38);
    }
    EXPECT_EQ(ordinals.size(), 32u);
    for (int unassigned : {1, 7, 8, 9, 10, 25})
        EXPECT_EQ(ordinals.count(unassigned), 0u);
    // The linked-in code stays inside; the platform layer is the shared
    // library beside it, not a copy of its own.
    EXPECT_EQ(lib.Symbol("_ZN4tone12CreateHandleEii"), nullptr);
    void* platform = lib.Symbol("_ZN3win23GetPrivateProfileStringEPKcS1_S1_PcjS1_");
    Dl_info where{};
    ASSERT_NE(platform, nullptr);
    ASSERT_NE(dladdr(platform, &where), 0);
    EXPECT_EQ(fs::path(where.dli_fname).filename(), "libvarir_platform.so");
}

TEST(TonixLibrary, ReadsTheSettingsFileBesideItself)
{
    // A copy of the library in a folder of its own, with its own settings.
    testing_support::TempDir dir;
    fs::copy_file(LibraryPath(), dir / "libTONIX.so");
    dir.write("TONIX.ini", "[WB]\nRGainBase=1.50\n[COLOR]\nHueBase=7.9\n[Y]\nContBase=oops\n");
    Loaded lib(dir / "libTONIX.so");
    ASSERT_TRUE(lib.IsLoaded()) << dlerror();
    auto init = lib.Function<decltype(TONIX_Init)>("TONIX_Init");
    auto reset = lib.Function<decltype(TONIX_Reset)>("TONIX_Reset");
    auto gains = lib.Function<decltype(TONIX_GetRGBGain)>("TONIX_GetRGBGain");
    auto chroma = lib.Function<decltype(TONIX_GetChroma)>("TONIX_GetChroma");
    auto brightCont = lib.Function<decltype(TONIX_GetBrightCont)>("TONIX_GetBrightCont");
    auto neutral = lib.Function<decltype(TONIX_IsInitParam)>("TONIX_IsInitParam");
    auto term = lib.Function<decltype(TONIX_Term)>("TONIX_Term");
    TONIX_HANDLE h = init(16, 8, 24);
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(neutral(h), 1);
    EXPECT_EQ(reset(h), 0);
    double r, g, b, c, hue, brightness, contrast;
    gains(h, &r, &g, &b);
    chroma(h, &c, &hue);
    brightCont(h, &brightness, &contrast);
    EXPECT_EQ(r, 1.5);
    EXPECT_EQ(g, 1.0);
    EXPECT_EQ(hue, 7.0);
    EXPECT_EQ(contrast, 1.0); // an unreadable base keeps its default
    EXPECT_EQ(neutral(h), 0);
    EXPECT_EQ(term(h), 0);
}

TEST(TonixExports, ResultsOfTheSettersAndGetters)
{
    EXPECT_EQ(TONIX_Init(16, 8, 8), nullptr);
    EXPECT_EQ(TONIX_Init(16, 8, 32), nullptr);
    EXPECT_EQ(TONIX_Init(0, 8, 24), nullptr);
    TONIX_HANDLE h = TONIX_Init(16, 8, 24);
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(TONIX_IsInitParam(h), 1);

    EXPECT_EQ(TONIX_SetRGBGain(h, 1.0, 256.0, 1.0), 2);
    EXPECT_EQ(TONIX_SetRGBGain(h, 255.0, 1.0, 1.0), 0);
    EXPECT_EQ(TONIX_SetBrightCont(h, -1.0, 0.0), 0);
    EXPECT_EQ(TONIX_SetBrightCont(h, 1.0, 255.0), 0);
    EXPECT_EQ(TONIX_SetBrightCont(h, 1.5, 1.0), 2);
    EXPECT_EQ(TONIX_SetEnhance(h, 3), 2);
    int16_t level = -5;
    EXPECT_EQ(TONIX_GetEnhance(h, &level), 0);
    EXPECT_EQ(level, 0);
    EXPECT_EQ(TONIX_SetGain(h, 12), 0);
    EXPECT_EQ(TONIX_SetGain(h, 5), 2);
    EXPECT_EQ(TONIX_SetGamma(h, 2, 1), 0);
    EXPECT_EQ(TONIX_SetGamma(h, 3, 1), 2);

    EXPECT_EQ(TONIX_SetLUT(h, 5, 10, 900, 0.5), 0);
    EXPECT_EQ(TONIX_SetLUT(h, 2, 0, 1024, 1.0), 2);
    int16_t kind = 0, lower = 0, upper = 0;
    double coefficient = 0;
    EXPECT_EQ(TONIX_GetLUT(h, &kind, &lower, &upper, &coefficient), 0);
    EXPECT_EQ(kind, 2);
    EXPECT_EQ(lower, 10);
    EXPECT_EQ(upper, 900);
    EXPECT_EQ(coefficient, 0.5);

    EXPECT_EQ(TONIX_Reset(h), 0);
    EXPECT_EQ(TONIX_IsInitParam(h), 1);
    EXPECT_EQ(TONIX_SetBitmapSize(h, 32, 8), 0);
    EXPECT_EQ(TONIX_SetBitmapSize(h, -1, 8), 2);
    EXPECT_EQ(TONIX_FilterDllMsg(nullptr), 0);

    // Handles the library does not hold are refused, not followed.
    int foreign = 0;
    auto* stranger = reinterpret_cast<TONIX_HANDLE>(&foreign);
    EXPECT_EQ(TONIX_SetRGBGain(stranger, 1, 1, 1), 1);
    EXPECT_EQ(TONIX_IsInitParam(stranger), 0);
    EXPECT_EQ(TONIX_Reset(nullptr), 1);
    EXPECT_EQ(TONIX_Term(nullptr), 0);
    EXPECT_EQ(TONIX_Term(h), 0);
    EXPECT_EQ(TONIX_Term(h), 1);
    EXPECT_EQ(TONIX_SetRGBGain(h, 1, 1, 1), 1);
}

// Every export given a terminated handle fails with 1, also after newer
// handles took over the memory of the old one.
TEST(TonixExports, ATerminatedHandleFailsForever)
{
    struct Call {
        const char* name;
        int32_t (*run)(TONIX_HANDLE);
    };
    const Call calls[] = {
        {"SetBitmapSize", [](TONIX_HANDLE h) { return TONIX_SetBitmapSize(h, 16, 8); }},
        {"SetGain", [](TONIX_HANDLE h) { return TONIX_SetGain(h, 12); }},
        {"SetRGBGain", [](TONIX_HANDLE h) { return TONIX_SetRGBGain(h, 1, 1, 1); }},
        {"SetEnhance", [](TONIX_HANDLE h) { return TONIX_SetEnhance(h, 0); }},
        {"SetGamma", [](TONIX_HANDLE h) { return TONIX_SetGamma(h, 2, 1); }},
        {"SetBrightCont", [](TONIX_HANDLE h) { return TONIX_SetBrightCont(h, 0, 1); }},
        {"SetChroma", [](TONIX_HANDLE h) { return TONIX_SetChroma(h, 1, 0); }},
        {"SetLUT", [](TONIX_HANDLE h) { return TONIX_SetLUT(h, 2, 0, 1023, 1.0); }},
        {"Reset", [](TONIX_HANDLE h) { return TONIX_Reset(h); }},
        {"GetEnhance",
         [](TONIX_HANDLE h) {
             int16_t level = 0;
             return TONIX_GetEnhance(h, &level);
         }},
        {"ConvertPtr",
         [](TONIX_HANDLE h) {
             std::vector<uint8_t> rows(16 * 3 * 8);
             return TONIX_ConvertPtr(h, rows.data(), rows.data());
         }},
        {"SetAllGUIShowStyle", [](TONIX_HANDLE h) { return TONIX_SetAllGUIShowStyle(h, TONIX_SW_HIDE); }},
        {"Term", [](TONIX_HANDLE h) { return TONIX_Term(h); }},
    };
    TONIX_HANDLE released = TONIX_Init(16, 8, 24);
    ASSERT_NE(released, nullptr);
    ASSERT_EQ(TONIX_Term(released), 0);
    std::vector<TONIX_HANDLE> newer;
    for (int round = 0; round < 8; ++round) {
        newer.push_back(TONIX_Init(16, 8, 24));
        ASSERT_NE(newer.back(), nullptr);
        EXPECT_NE(newer.back(), released);
        for (const Call& call : calls)
            EXPECT_EQ(call.run(released), 1) << call.name << " after " << round + 1 << " newer handles";
        EXPECT_EQ(TONIX_IsInitParam(released), 0);
    }
    for (TONIX_HANDLE h : newer)
        EXPECT_EQ(TONIX_Term(h), 0);
}

TEST(TonixExports, ConvertsBitmapsAndRawRows)
{
    const int w = 5;
    const int rows = 3;
    TONIX_HANDLE h = TONIX_Init(w, rows, 24);
    std::vector<uint8_t> dib = MakeDib(w, rows, [](int x, int) { return x == 0 ? Bgr{0, 0, 0} : Bgr{255, 255, 255}; });
    std::vector<uint8_t> out(dib.size(), padMarker);
    EXPECT_EQ(TONIX_ConvertPtr(h, dib.data(), out.data()), 0);
    EXPECT_EQ(PixelAt(out, w, 0, 0).g, 1);
    EXPECT_EQ(PixelAt(out, w, 4, 2).g, 254);
    EXPECT_EQ(out[Stride(w) - 1], padMarker);

    Bitmap src = ToBitmap(dib, w, rows);
    Bitmap dst(w, rows, 24);
    Bitmap small(w, rows - 1, 24);
    EXPECT_EQ(TONIX_Convert(h, &src, &dst), 0);
    const std::vector<uint8_t> converted = dst.toBottomUp();
    for (int y = 0; y < rows; ++y)
        for (int x = 0; x < w; ++x)
            EXPECT_EQ(PixelAt(converted, w, x, y).r, PixelAt(out, w, x, y).r) << x << "," << y;
    EXPECT_EQ(TONIX_Convert(h, &small, &dst), 3);
    EXPECT_EQ(TONIX_Convert(h, &src, &small), 4);
    EXPECT_EQ(TONIX_Convert(h, nullptr, &dst), 3);
    EXPECT_EQ(TONIX_SetFrameWB(h, &small), 3);
    EXPECT_EQ(TONIX_SetAreaWB(h, &src, 0, 0, 0, 0), 0);
    TONIX_Term(h);
}

TEST(TonixExports, ProfilesRoundTripAndReportFailures)
{
    testing_support::TempDir dir;
    const std::string path = (dir / "p.ini").string();
    TONIX_HANDLE a = TONIX_Init(4, 4, 24);
    TONIX_SetRGBGain(a, 1.5, 1.0, 0.5);
    TONIX_SetLUT(a, 2, 20, 800, 0.7);
    EXPECT_EQ(TONIX_WriteProfile(a, path.c_str()), 0);
    TONIX_HANDLE b = TONIX_Init(4, 4, 24);
    EXPECT_EQ(TONIX_ReadProfile(b, path.c_str()), 0);
    double r, g, bl;
    TONIX_GetRGBGain(b, &r, &g, &bl);
    EXPECT_EQ(r, 1.5);
    int16_t kind, lower, upper;
    double coefficient;
    TONIX_GetLUT(b, &kind, &lower, &upper, &coefficient);
    EXPECT_EQ(upper, 800);
    EXPECT_NE(TONIX_ReadProfile(b, (dir / "missing.ini").string().c_str()), 0);
    const std::string blocked = (dir.write("file", "x") / "p.ini").string();
    EXPECT_NE(TONIX_WriteProfile(a, blocked.c_str()), 0);
    EXPECT_NE(TONIX_ReadProfile(b, nullptr), 0);
    TONIX_Term(a);
    TONIX_Term(b);
}

TEST(TonixDialogs, ShowHideStylesAndNotificationsThroughTheExports)
{
    const int w = 8;
    const int rows = 4;
    TONIX_HANDLE h = TONIX_Init(w, rows, 24);
    Bitmap src = ToBitmap(RandomDib(w, rows, 4), w, rows);
    Bitmap dst(w, rows, 24);
    QWidget host;
    auto queue = std::make_shared<ui::MessageQueue>();
    const TONIX_WINDOW window{&host, queue};

    // Hiding a dialog that never showed does nothing.
    EXPECT_EQ(TONIX_ShowAllGUI(h, &src, &dst, &window, 8024, 8025, 8026, 0), 0);
    EXPECT_EQ(TONIX_GetAllGUIHandle(h), nullptr);
    EXPECT_EQ(TONIX_SetAllGUIShowStyle(h, TONIX_SW_HIDE), 0);
    EXPECT_EQ(TONIX_SetGUINotify(h, 0), 0);

    EXPECT_EQ(TONIX_ShowAllGUI(h, &src, &dst, &window, 8024, 8025, 8026, 1), 0);
    QWidget* dialog = TONIX_GetAllGUIHandle(h);
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->isVisible());
    auto messages = queue->Take();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].msg, 8024u);
    EXPECT_EQ(messages[0].lParam, reinterpret_cast<intptr_t>(&dst));

    EXPECT_EQ(TONIX_SetAllGUIShowStyle(h, TONIX_SW_HIDE), 0);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(TONIX_SetAllGUIShowStyle(h, TONIX_SW_HIDE), 2);
    EXPECT_EQ(TONIX_SetAllGUIShowStyle(h, TONIX_SW_SHOW), 2);
    EXPECT_TRUE(dialog->isVisible());

    // Showing again re-reads the handle into the same window.
    TONIX_SetRGBGain(h, 2.0, 1.0, 1.0);
    EXPECT_EQ(TONIX_ShowAllGUI(h, &src, &dst, &window, 8024, 8025, 8026, 1), 0);
    EXPECT_EQ(TONIX_GetAllGUIHandle(h), dialog);

    // With notification off, nothing is posted.
    queue->Take();
    EXPECT_EQ(TONIX_SetGUINotify(h, 0), 0);
    EXPECT_EQ(TONIX_ShowAllGUI(h, &src, &dst, &window, 8024, 8025, 8026, 1), 0);
    EXPECT_EQ(queue->Size(), 0u);

    EXPECT_EQ(TONIX_ShowAllGUI(h, &src, &dst, &window, 8024, 8025, 8026, 0), 0);
    EXPECT_EQ(TONIX_GetAllGUIHandle(h), nullptr);
    EXPECT_EQ(TONIX_Term(h), 0);
    QCoreApplication::processEvents();
}

TEST(TonixDialogs, ShowingFromAPlaybackThreadIsQueuedToTheInterfaceThread)
{
    TONIX_HANDLE h = TONIX_Init(4, 4, 24);
    Bitmap src = UniformBitmap(4, 4, {10, 20, 30});
    auto queue = std::make_shared<ui::MessageQueue>();
    const TONIX_WINDOW window{nullptr, queue};
    int32_t result = -9;
    std::thread player([&] { result = TONIX_ShowAllGUI(h, &src, nullptr, &window, 8024, 0, 0, 1); });
    player.join();
    EXPECT_EQ(result, 0);
    QTRY_VERIFY_WITH_TIMEOUT(TONIX_GetAllGUIHandle(h) != nullptr, testing_support::kNoDeadline);
    // Without a destination the dialog converts into a copy of its own.
    QTRY_COMPARE_WITH_TIMEOUT(queue->Size(), size_t{1}, testing_support::kNoDeadline);
    EXPECT_NE(queue->Take()[0].lParam, 0);
    std::thread closer([&] { TONIX_Term(h); });
    closer.join();
    QTRY_VERIFY_WITH_TIMEOUT(QApplication::topLevelWidgets().isEmpty() || [] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible())
                return false;
        return true;
    }(), testing_support::kNoDeadline);
}

TEST(TonixDialogs, ModalSettersRefuseToRunOffTheInterfaceThread)
{
    TONIX_HANDLE h = TONIX_Init(4, 4, 24);
    double r = 0, g = 0, b = 0;
    int32_t result = 0;
    std::thread worker([&] { result = TONIX_SetRGBGainGUI(h, nullptr, 0, &r, &g, &b); });
    worker.join();
    EXPECT_EQ(result, 1);
    EXPECT_EQ(TONIX_SetRGBGainGUI(h, nullptr, 0, nullptr, &g, &b), 1);
    TONIX_Term(h);
}

TEST(TonixDialogs, ACancelledModalSetterRestoresAndNotifiesOnceMore)
{
    TONIX_HANDLE h = TONIX_Init(4, 4, 24);
    TONIX_SetBrightCont(h, 0.2, 1.5);
    auto queue = std::make_shared<ui::MessageQueue>();
    const TONIX_WINDOW window{nullptr, queue};
    // Close the dialog once it runs: move the white point first, then cancel.
    QTimer::singleShot(0, [] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (auto* d = qobject_cast<QDialog*>(w); d && d->isVisible()) {
                auto* edit = d->findChildren<QLineEdit*>().at(1); // contrast
                edit->setText("300");
                QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
                edit->setFocus();
                QApplication::sendEvent(edit, &enter);
                d->reject();
            }
        }
    });
    double brightness = 0, contrast = 0;
    EXPECT_EQ(TONIX_SetBrightContGUI(h, &window, 0x8100, &brightness, &contrast), -1);
    EXPECT_EQ(brightness, 51 / 255.0); // before the dialog: offset / 255
    EXPECT_EQ(contrast, 1.5);
    double nowB = 0, nowC = 0;
    TONIX_GetBrightCont(h, &nowB, &nowC);
    EXPECT_EQ(nowB, 51 / 255.0);
    EXPECT_EQ(nowC, 1.5);
    // One message for the commit, one for the restore.
    EXPECT_EQ(queue->Take().size(), 2u);
    TONIX_Term(h);
}

// The dialog edits the handle's offset itself: it opens on the offset, what
// is typed becomes the offset, and OK reports it over 100.
TEST(TonixDialogs, AnAcceptedGainDialogWritesTheTypedNumberIntoTheOffset)
{
    TONIX_HANDLE h = TONIX_Init(4, 4, 24);
    TONIX_SetBrightCont(h, 0.2, 1.0);
    QString opened;
    QTimer::singleShot(0, [&opened] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (auto* d = qobject_cast<QDialog*>(w); d && d->isVisible()) {
                opened = d->findChildren<QLineEdit*>().at(0)->text();
                d->findChildren<QLineEdit*>().at(0)->setText("-30");
                d->findChildren<QPushButton*>().at(0)->click(); // OK commits it
            }
        }
    });
    double brightness = 0, contrast = 0;
    EXPECT_EQ(TONIX_SetBrightContGUI(h, nullptr, 0, &brightness, &contrast), 0);
    EXPECT_EQ(opened, "51"); // 0.2 of full scale is offset 51
    EXPECT_EQ(brightness, -30 / 100.0);
    EXPECT_EQ(contrast, 1.0);
    double nowB = 0, nowC = 0;
    TONIX_GetBrightCont(h, &nowB, &nowC);
    EXPECT_EQ(nowB, -30 / 255.0);
    TONIX_Term(h);
}

} // namespace
