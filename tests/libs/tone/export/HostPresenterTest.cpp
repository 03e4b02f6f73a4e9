// A library of ours loaded into a host shows its message boxes through the
// presenter the host installed: the platform state is one for the process.

#include "TONIX.h"
#include "platform/app/MessageBoxAnswers.h"
#include "platform/win/StringTable.h"
#include "support/TempDir.h"

#include <dlfcn.h>
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace fs = std::filesystem;

namespace {

TEST(TonixInAHost, TheToneDialogsValidationBoxReachesTheHostsPresenter)
{
    // A fresh copy of the library, loaded by path as a host loads it, so
    // nothing it uses can be the copy linked into this test.
    const char* bin = std::getenv("VARIR_BIN_DIR");
    testing_support::TempDir dir;
    fs::copy_file(fs::path(bin ? bin : ".") / "libTONIX.so", dir / "libTONIX.so");
    void* module = dlopen((dir / "libTONIX.so").c_str(), RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(module, nullptr) << dlerror();
    auto init = reinterpret_cast<decltype(TONIX_Init)*>(dlsym(module, "TONIX_Init"));
    auto gammaDialog = reinterpret_cast<decltype(TONIX_SetGammaGUI)*>(dlsym(module, "TONIX_SetGammaGUI"));
    auto term = reinterpret_cast<decltype(TONIX_Term)*>(dlsym(module, "TONIX_Term"));
    ASSERT_TRUE(init && gammaDialog && term);

    // The host's language setting reaches the library's texts too.
    win::SetStringLanguage(win::LANG_JAPANESE);
    ui::MessageBoxAnswers answers;
    TONIX_HANDLE h = init(4, 4, 24);
    ASSERT_NE(h, nullptr);
    bool dialogSeen = false;
    std::string title;
    // Once the dialog runs: an empty gamma value and OK, which the dialog
    // refuses with its box; then Cancel.
    QTimer::singleShot(0, [&] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            auto* d = qobject_cast<QDialog*>(w);
            if (!d || !d->isVisible())
                continue;
            dialogSeen = true;
            title = d->windowTitle().toStdString();
            d->findChildren<QLineEdit*>().at(2)->setText(""); // gamma
            d->findChildren<QPushButton*>().front()->click(); // OK
            EXPECT_TRUE(d->isVisible());
            d->reject();
        }
    });
    int16_t lower = 0, upper = 0;
    double coefficient = 0;
    EXPECT_EQ(gammaDialog(h, nullptr, 0, &lower, &upper, &coefficient), -1);
    EXPECT_TRUE(dialogSeen);
    std::string japanese, english;
    win::LoadStringText(win::LANG_JAPANESE, 61041, japanese);
    win::LoadStringText(win::LANG_ENGLISH_US, 61041, english);
    EXPECT_EQ(title, japanese);
    EXPECT_NE(title, english);
    ASSERT_EQ(answers.Asked().size(), 1u);
    // The dialog's text for a bad gamma value.
    EXPECT_EQ(answers.Asked()[0].text, win::LoadStringText(61047));
    EXPECT_FALSE(answers.Asked()[0].text.empty());
    EXPECT_EQ(term(h), 0);
    dlclose(module);
    win::SetStringLanguage(win::LANG_ENGLISH_US);
}

} // namespace
