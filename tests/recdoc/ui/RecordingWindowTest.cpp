// The window of a recording in the whole program: each image-quality
// command shows the frame as the converter stand-in renders that setting,
// the menu ticks follow the files, the luminance table's file dialogs ask
// before replacing and refuse bad files, the white-balance dialog applies
// typed gains, and a sample area picked on the zoomed, turned picture
// reaches the files in file pixels.

#include "app/ui/RunningProgram.h"

#include "TvrsFixtures.h"
#include "controls/ui/FileDlg2.h"
#include "docview/FrameCommandIds.h"
#include "docview/ui/BarControls.h"
#include "docview/ui/ToolBarkt.h"
#include "conversion/ui/CustomCutOutImg.h"
#include "conversion/ui/TvrsParamSave.h"
#include "recdoc/ui/CutOutSettings.h"
#include "outside/tvrs/ConverterClass.h"
#include "outside/tvrs/Render.h"
#include "platform/app/CommandRoute.h"
#include "platform/app/CommandUpdate.h"
#include "platform/app/MessageBoxAnswers.h"
#include "recdoc/TvrsDoc.h"
#include "recdoc/ui/CustomWBDlg.h"
#include "recdoc/ui/ImageQualityCommandIds.h"
#include "recdoc/ui/TvrsChildFrame.h"
#include "recdoc/ui/TvrsView.h"
#include "recfile/TvrsConverter.h"
#include "strings/StringIds.h"

#include <gtest/gtest.h>

#include <filesystem>

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>

namespace {

using program_test::RunningProgram;

// The shown picture's pixel bytes, rows top-down.
struct Picture {
    int width = 0, height = 0, bytesPerPixel = 1;
    std::vector<uint8_t> bytes;
    friend bool operator==(const Picture&, const Picture&) = default;
};

Picture PictureOf(const Bitmap& b)
{
    Picture p{b.width(), b.height(), b.bitCount() / 8, {}};
    for (int y = 0; y < b.height(); ++y)
        p.bytes.insert(p.bytes.end(), b.row(y), b.row(y) + b.width() * p.bytesPerPixel);
    return p;
}

// What the stand-in delivers for a stored frame under the settings, rows
// top-down as the document shows them.
Picture Rendered(const Picture& stored, tvrs::PixelFormat format, const tvrs::RenderSettings& settings)
{
    tvrs::Renderer renderer;
    renderer.SetSettings(settings);
    const auto w = static_cast<uint32_t>(stored.width), h = static_cast<uint32_t>(stored.height);
    const tvrs::RenderGeometry g = tvrs::GeometryOf(settings, format, w, h);
    std::vector<std::byte> out(g.TotalBytes());
    std::vector<std::byte> frame(stored.bytes.size());
    std::memcpy(frame.data(), stored.bytes.data(), frame.size());
    EXPECT_EQ(renderer.Render(frame, format, w, h, out), g.TotalBytes());
    Picture p{g.width, g.height, g.bitCount / 8, {}};
    for (int y = 0; y < g.height; ++y) {
        const auto* row = reinterpret_cast<const uint8_t*>(out.data()) + 40 + g.paletteBytes +
                          g.stride * static_cast<size_t>(g.height - 1 - y);
        p.bytes.insert(p.bytes.end(), row, row + g.width * p.bytesPerPixel);
    }
    return p;
}

// Runs act on the modal dialog once it shows.
void WhenModal(std::function<void(QWidget&)> act)
{
    QTimer::singleShot(0, [act] {
        QWidget* dialog = QApplication::activeModalWidget();
        ASSERT_NE(dialog, nullptr);
        act(*dialog);
    });
}

void ChooseFile(QWidget& dialog, const std::string& path)
{
    auto* files = dynamic_cast<CFileDlg2*>(&dialog);
    ASSERT_NE(files, nullptr);
    files->findChild<QLineEdit*>("fileNameEdit")->setText(QString::fromStdString(path));
    QMetaObject::invokeMethod(files, "accept");
}

class RecordingWindow : public ::testing::Test {
protected:
    static void SetUpTestSuite() { ASSERT_EQ(tvrs::RegisterConverterClass(), com::S_OK); }
    static void TearDownTestSuite() { tvrs::UnregisterConverterClass(); }

    void Open(tvrs::PixelFormat format = tvrs::PixelFormat::Mono8)
    {
        ASSERT_TRUE(program_.Started());
        options_.format = format;
        const std::string path = program_.Path("rec.tvr");
        ASSERT_FALSE(tvrsfix::WriteRecording(path, options_).empty());
        ASSERT_TRUE(program_.Documents().OpenDocumentFile(path));
        frame_ = program_.ActiveFrame();
        ASSERT_NE(frame_, nullptr);
        part_ = CTvrsChildFrame::Of(frame_);
        ASSERT_NE(part_, nullptr) << "a recording opens in the recorded-data window";
        doc_ = &part_->Doc();
        view_ = part_->View();
        ASSERT_NE(view_, nullptr);
        // A frame with the blob in it.
        doc_->SetCurFrame(BlockFrame(0, 3));
        QCoreApplication::processEvents();
        stored_ = Shown();
    }
    Picture Shown() const
    {
        const std::shared_ptr<const Bitmap> b = doc_->GetBitmap();
        return b ? PictureOf(*b) : Picture{};
    }
    bool Command(uint32_t id)
    {
        const bool ran = program_.Command(id);
        QCoreApplication::processEvents();
        return ran;
    }
    int Check(uint32_t id) { return program_.MainFrame().Router().Query(id).Check().value_or(-1); }
    bool Enabled(uint32_t id) { return program_.MainFrame().Router().Query(id).Enabled().value_or(false); }
    CTvrsConverter& Converter() const { return *doc_->FileSet().GetCurrentConverter(); }

    ui::MessageBoxAnswers boxes_;
    RunningProgram program_;
    tvrsfix::Options options_;
    DocChildFrame* frame_ = nullptr;
    CTvrsChildFrame* part_ = nullptr;
    CTvrsDoc* doc_ = nullptr;
    CTvrsView* view_ = nullptr;
    Picture stored_;
};

// ---- each command shows the frame with its setting ----

struct RenderCase {
    const char* name;
    uint32_t command;
    tvrs::PixelFormat format;
    std::function<void(tvrs::RenderSettings&)> setting;
};

class ImageQualityCommand : public RecordingWindow, public ::testing::WithParamInterface<RenderCase> {};

TEST_P(ImageQualityCommand, ShowsTheFrameAsTheConverterRendersTheSetting)
{
    const RenderCase& c = GetParam();
    Open(c.format);
    ASSERT_EQ(Rendered(stored_, c.format, {}), stored_) << "the default settings show the stored frame";
    tvrs::RenderSettings s;
    c.setting(s);
    const Picture expected = Rendered(stored_, c.format, s);
    ASSERT_NE(expected, stored_) << "the setting changes the picture";

    ASSERT_TRUE(Enabled(c.command));
    ASSERT_TRUE(Command(c.command));
    EXPECT_EQ(Shown(), expected);
    EXPECT_EQ(Check(c.command), 1) << "the item is ticked for the file's value";
    EXPECT_EQ(doc_->GetCurFrame(), BlockFrame(0, 3)) << "the same frame, shown again";
}

const RenderCase kRenderCases[] = {
    {"GainSixDb", kCmdGain6, tvrs::PixelFormat::Mono8, [](tvrs::RenderSettings& s) { s.gain = 6; }},
    {"GainTwelveDb", kCmdGain12, tvrs::PixelFormat::Mono8, [](tvrs::RenderSettings& s) { s.gain = 12; }},
    {"GammaLow", kCmdGammaLow, tvrs::PixelFormat::Mono8, [](tvrs::RenderSettings& s) { s.gamma = 2; }},
    {"GammaNormal", kCmdGammaNormal, tvrs::PixelFormat::Mono8, [](tvrs::RenderSettings& s) { s.gamma = 4; }},
    {"ChromaFiftyPercent", kCmdChroma50, tvrs::PixelFormat::Bgr24, [](tvrs::RenderSettings& s) { s.chroma = 50; }},
    {"ChromaTwoHundredPercent", kCmdChroma200, tvrs::PixelFormat::Bgr24,
     [](tvrs::RenderSettings& s) { s.chroma = 200; }},
    {"RotateNinety", kCmdRotate90, tvrs::PixelFormat::Mono8, [](tvrs::RenderSettings& s) { s.angle = 90; }},
    {"RotateHalfTurn", kCmdRotate180, tvrs::PixelFormat::Bgr24, [](tvrs::RenderSettings& s) { s.angle = 180; }},
    {"RotateTwoSeventy", kCmdRotate270, tvrs::PixelFormat::Mono8, [](tvrs::RenderSettings& s) { s.angle = 270; }},
};

INSTANTIATE_TEST_SUITE_P(Settings, ImageQualityCommand, ::testing::ValuesIn(kRenderCases),
                         [](const ::testing::TestParamInfo<RenderCase>& info) { return std::string(info.param.name); });

// The menu bar of a recording's window offers the image-quality menu, and its
// items work from the keyboard: Alt+I, then "m" for Gamma, then NORMAL.
TEST_F(RecordingWindow, ImageQualityMenuWorksFromTheKeyboard)
{
    Open(tvrs::PixelFormat::Bgr24);
    program_.MainFrame().show();
    program_.MainFrame().activateWindow();
    QCoreApplication::processEvents();
    program_.Screenshot("recframe-1-opened");
    QMenu* menu = nullptr;
    for (QAction* action : program_.MainFrame().menuBar()->actions())
        if (action->text() == QStringLiteral("&ImageQuality"))
            menu = action->menu();
    ASSERT_NE(menu, nullptr) << "the recording's window has the ImageQuality menu";

    tvrs::RenderSettings s;
    s.gamma = 4;
    const Picture expected = Rendered(stored_, tvrs::PixelFormat::Bgr24, s);
    QTimer::singleShot(0, [menu] {
        QTest::keyClick(menu, Qt::Key_M);
        QTimer::singleShot(0, [] {
            auto* gamma = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            ASSERT_NE(gamma, nullptr);
            ASSERT_EQ(gamma->title(), QStringLiteral("Ga&mma"));
            // Down from the highlighted item until NORMAL, then Return.
            for (int i = 0; i < 4 && !(gamma->activeAction() && gamma->activeAction()->text() == "NORMAL"); ++i)
                QTest::keyClick(gamma, Qt::Key_Down);
            QTest::keyClick(gamma, Qt::Key_Return);
        });
    });
    menu->exec(QPoint(0, 0));
    QCoreApplication::processEvents();
    EXPECT_EQ(Shown(), expected) << "Gamma NORMAL chosen by keys";
    program_.Screenshot("recframe-2-gamma-normal");
    ASSERT_TRUE(Command(kCmdRotate90));
    program_.Screenshot("recframe-3-rotated-90");
    EXPECT_EQ(Shown().width, stored_.height);
}

// The font sizes go through the window's font-size operations: the size
// reaches the document, its item is ticked, and the submenu's entry is
// served with its first item.
TEST_F(RecordingWindow, FontSizeItemsTickTheDocumentsSizeAndServeTheirSubmenu)
{
    Open();
    const struct {
        uint32_t command;
        int type;
    } sizes[] = {{kCmdFontExtraLarge, 3}, {kCmdFontSmall, 0}, {kCmdFontLarge, 2}};
    for (const auto& size : sizes) {
        ASSERT_TRUE(Command(size.command)) << size.command;
        EXPECT_EQ(doc_->GetSiFontSizeType(), size.type) << size.command;
        EXPECT_EQ(Check(size.command), 1) << size.command;
        EXPECT_EQ(Check(kCmdFontMiddle), 0) << size.command;
    }
    ui::CommandUpdate popup(kCmdFontSmall, true, true);
    program_.MainFrame().Router().Route().Update(popup);
    EXPECT_EQ(popup.PopupEnabled(), std::optional<bool>(true)) << "an idle recording's FontSize submenu is enabled";
    ui::CommandUpdate gamma(kCmdGammaOff, true, true);
    program_.MainFrame().Router().Route().Update(gamma);
    EXPECT_EQ(gamma.PopupEnabled(), std::optional<bool>(true));
}

TEST_F(RecordingWindow, SettingsTheStandInKeepsReachTheFilesAndTheTicks)
{
    Open();
    struct Kept {
        uint32_t command;
        std::function<int()> read;
        int expected;
    };
    const Kept kept[] = {
        {kCmdEnhanceHigh, [this] { return Converter().GetEnhance(); }, 6},
        {kCmdKneeOn, [this] { return Converter().GetKnee(); }, 1},
        {kCmdLowPassOff, [this] { return Converter().GetLowPassFilter(); }, 0},
        {kCmdLowPassOn, [this] { return Converter().GetLowPassFilter(); }, 1},
    };
    for (const Kept& k : kept) {
        ASSERT_TRUE(Command(k.command)) << k.command;
        EXPECT_EQ(k.read(), k.expected) << k.command;
        EXPECT_EQ(Check(k.command), 1) << k.command;
    }
    EXPECT_EQ(Check(kCmdEnhanceOff), 0);
    EXPECT_EQ(Check(kCmdKneeOff), 0);
}

TEST_F(RecordingWindow, MirroredRotationSendsTheOtherTurnAndTicksTheChosenOne)
{
    Open();
    ASSERT_TRUE(Command(kCmdLeftRight));
    Picture mirrored = stored_;
    for (int y = 0; y < stored_.height; ++y)
        for (int x = 0; x < stored_.width; ++x)
            mirrored.bytes[static_cast<size_t>(y * stored_.width + x)] =
                stored_.bytes[static_cast<size_t>(y * stored_.width + stored_.width - 1 - x)];
    EXPECT_EQ(Shown(), mirrored);
    EXPECT_EQ(Check(kCmdLeftRight), 1);

    ASSERT_TRUE(Command(kCmdRotate90));
    EXPECT_EQ(Converter().GetConvertAngle(), 270) << "a mirrored picture turns the other way";
    EXPECT_EQ(Check(kCmdRotate90), 1);
    EXPECT_EQ(Check(kCmdRotate270), 0);
    EXPECT_EQ(Shown().width, stored_.height);

    // Mirroring back keeps the chosen turn on the screen.
    ASSERT_TRUE(Command(kCmdLeftRight));
    EXPECT_EQ(Converter().GetConvertAngle(), 90);
    EXPECT_EQ(Check(kCmdRotate90), 1);
}

TEST_F(RecordingWindow, BarEditsAreLimitedAndShownAgain)
{
    Open();
    frame_->CommitBarEdit(kCtlBrightnessEdit, "250");
    EXPECT_EQ(Converter().GetBrightness(), 1024);
    tvrs::RenderSettings s;
    s.brightness = 1024;
    EXPECT_EQ(Shown(), Rendered(stored_, tvrs::PixelFormat::Mono8, s));
    frame_->CommitBarEdit(kCtlBrightnessEdit, "-37");
    EXPECT_EQ(Converter().GetBrightness(), -378);
    frame_->CommitBarEdit(kCtlContrastEdit, "7000");
    EXPECT_EQ(Converter().GetContrast(), 6400);
    frame_->CommitBarEdit(kCtlChromaEdit, "-5");
    EXPECT_EQ(Converter().GetChroma(), 0);
}

TEST_F(RecordingWindow, ResetOpensWithTheDefaultsAndKeepsThePosition)
{
    Open();
    ASSERT_TRUE(Command(kCmdGammaLow));
    ASSERT_TRUE(Command(kCmdGain12));
    ASSERT_NE(Shown(), stored_);
    ASSERT_TRUE(Command(kCmdResetImageQuality));
    EXPECT_EQ(Converter().GetGamma(), 0);
    EXPECT_EQ(Converter().GetGain(), 0);
    EXPECT_EQ(doc_->GetCurFrame(), BlockFrame(0, 3));
    EXPECT_EQ(Shown(), stored_);
    EXPECT_EQ(Check(kCmdGammaOff), 1);
    EXPECT_TRUE(boxes_.Asked().empty()) << boxes_.Asked().front().text;
}

TEST_F(RecordingWindow, CutoutPutsThePictureInTheWindowAndBack)
{
    Open();
    // The dialog offers the stored window, the picture centred in it.
    WhenModal([](QWidget& dialog) {
        ASSERT_NE(dynamic_cast<conversion::CCustomCutOutImg*>(&dialog), nullptr);
        QMetaObject::invokeMethod(&dialog, "accept");
    });
    ASSERT_TRUE(Command(kCmdCutoutOn));
    EXPECT_TRUE(doc_->GetCutoutSettings().cutoutOn);
    EXPECT_EQ(Shown().width, 640);
    EXPECT_EQ(Shown().height, 480);
    EXPECT_EQ(Check(kCmdCutoutOn), 1);
    ASSERT_TRUE(Command(kCmdCutoutOff));
    EXPECT_FALSE(doc_->GetCutoutSettings().cutoutOn);
    EXPECT_EQ(Shown(), stored_);
}

// Types the cut-out into the dialog, then OK or Cancel.
void ChooseCutOut(QWidget& dialog, int x, int y, int width, int height, bool ok)
{
    auto* cut = dynamic_cast<conversion::CCustomCutOutImg*>(&dialog);
    ASSERT_NE(cut, nullptr);
    using C = conversion::CCustomCutOutImg;
    for (const auto& [id, value] : {std::pair{C::kWidthEdit, width}, std::pair{C::kHeightEdit, height},
                                    std::pair{C::kXEdit, x}, std::pair{C::kYEdit, y}}) {
        auto* edit = qobject_cast<QLineEdit*>(cut->Control(id));
        ASSERT_NE(edit, nullptr);
        edit->setFocus();
        edit->selectAll();
        QTest::keyClicks(edit, QString::number(value));
        QTest::keyClick(edit, Qt::Key_Return);
    }
    QTest::mouseClick(cut->Control(ok ? C::kOk : C::kCancel), Qt::LeftButton);
}

TEST_F(RecordingWindow, CutoutDialogChoosesTheAreaAndCancelChangesNothing)
{
    options_.width = 640;
    options_.height = 480;
    Open();
    // X from the left, Y up from the bottom: the top-left at (100, 60).
    WhenModal([](QWidget& dialog) { ChooseCutOut(dialog, 100, 180, 320, 240, true); });
    ASSERT_TRUE(Command(kCmdCutoutOn));
    const Picture cut = Shown();
    ASSERT_EQ(cut.width, 320);
    ASSERT_EQ(cut.height, 240);
    for (const auto& [x, y] : {std::pair{0, 0}, std::pair{319, 0}, std::pair{0, 239}, std::pair{160, 120}})
        EXPECT_EQ(cut.bytes[static_cast<size_t>(y * 320 + x)], stored_.bytes[static_cast<size_t>((y + 60) * 640 + x + 100)])
            << x << ", " << y;
    EXPECT_EQ(Check(kCmdCutoutOn), 1);

    // Cancel, having typed another area: the same picture and settings.
    const CutoutSettings before = doc_->GetCutoutSettings();
    WhenModal([](QWidget& dialog) { ChooseCutOut(dialog, 0, 0, 640, 480, false); });
    ASSERT_TRUE(Command(kCmdCutoutOn));
    EXPECT_EQ(Shown(), cut);
    EXPECT_EQ(doc_->GetCutoutSettings().windowWidth, before.windowWidth);
    EXPECT_EQ(doc_->GetCutoutOffset(), (CutPoint{-100, -60}));
}

TEST_F(RecordingWindow, PzRecordingGetsTheWiderDialogAndTheColourIsKept)
{
    options_.cameraType = "pz5";
    Open();
    const int colour = CutOutSettings().GetCutOutDlgSettings().colourIndex;
    bool pz = false;
    WhenModal([&pz](QWidget& dialog) {
        pz = dynamic_cast<conversion::CCustomCutOutImgPz*>(&dialog) != nullptr;
        auto* cut = dynamic_cast<conversion::CCustomCutOutImg*>(&dialog);
        ASSERT_NE(cut, nullptr);
        EXPECT_EQ(qobject_cast<QLabel*>(cut->Control(conversion::CCustomCutOutImg::kZoomText))->text(), "25");
        QTest::mouseClick(cut, Qt::RightButton, {}, QPoint(10, 10));
        QMetaObject::invokeMethod(cut, "accept");
    });
    ASSERT_TRUE(Command(kCmdCutoutOn));
    EXPECT_TRUE(pz);
    EXPECT_EQ(CutOutSettings().GetCutOutDlgSettings().colourIndex, colour + 1);
    CutOutSettings().SetCutRectColour(colour);
}

TEST_F(RecordingWindow, ConvertOpensTheConversionSaveDialog)
{
    Open();
    bool shown = false;
    WhenModal([&shown](QWidget& dialog) {
        shown = dynamic_cast<CFileDlg2*>(&dialog) != nullptr;
        QMetaObject::invokeMethod(&dialog, "reject");
    });
    ASSERT_TRUE(Command(kCmdConvertImageFormat));
    EXPECT_TRUE(shown);
}

// ---- the luminance table's files ----

TEST_F(RecordingWindow, LutSaveAsksBeforeReplacingAFile)
{
    Open();
    const std::string path = program_.Path("table.txt");
    program_.Folder().write("table.txt", "keep");
    ASSERT_TRUE(Enabled(kCmdLutSave));

    boxes_.Push(ui::IDNO);
    WhenModal([&](QWidget& d) { ChooseFile(d, path); });
    ASSERT_TRUE(Command(kCmdLutSave));
    ASSERT_EQ(boxes_.Asked().size(), 1u);
    EXPECT_NE(boxes_.Asked().back().text.find("table.txt"), std::string::npos);
    EXPECT_EQ(testing_support::TempDir::read(path), "keep") << "declined: the file stays";

    boxes_.Push(ui::IDYES);
    WhenModal([&](QWidget& d) { ChooseFile(d, path); });
    ASSERT_TRUE(Command(kCmdLutSave));
    EXPECT_EQ(testing_support::TempDir::read(path).rfind("4096", 0), 0u) << "replaced by the table";
}

TEST_F(RecordingWindow, LutLoadRefusesAnEntryOutOfRange)
{
    Open();
    doc_->SetLuminanceEncodingText("TABLE");
    std::string text = "4096\n";
    for (int i = 0; i < 4095; ++i)
        text += "7\n";
    text += "70000\n";
    program_.Folder().write("bad.txt", text);
    const Picture before = Shown();

    WhenModal([&](QWidget& d) { ChooseFile(d, program_.Path("bad.txt")); });
    ASSERT_TRUE(Command(kCmdLutLoad));
    ASSERT_EQ(boxes_.Asked().size(), 1u);
    EXPECT_EQ(boxes_.Asked().back().text, win::FormatString(win::LoadStringText(IDS_LUT_RANGE).c_str(), 4097));
    EXPECT_EQ(Shown(), before) << "the converter keeps its table";
}

// ---- conversion parameter files ----

TEST_F(RecordingWindow, ConversionSettingsSavedResetAndLoadedComeBack)
{
    Open();
    ASSERT_TRUE(Command(kCmdGammaLow));
    ASSERT_TRUE(Command(kCmdGain12));
    ASSERT_NE(Shown(), stored_);
    const std::string path = program_.Path("settings.fcv");
    ASSERT_TRUE(Enabled(kCmdSaveConvParam));
    WhenModal([&](QWidget& d) { ChooseFile(d, path); });
    ASSERT_TRUE(Command(kCmdSaveConvParam));
    ASSERT_TRUE(std::filesystem::exists(path));

    ASSERT_TRUE(Command(kCmdResetImageQuality));
    ASSERT_EQ(Shown(), stored_);
    WhenModal([&](QWidget& d) { ChooseFile(d, path); });
    ASSERT_TRUE(Command(kCmdLoadConvParam));
    EXPECT_EQ(Converter().GetGamma(), 2);
    EXPECT_EQ(Converter().GetGain(), 12);
    EXPECT_EQ(Check(kCmdGammaLow), 1);
    EXPECT_TRUE(boxes_.Asked().empty()) << boxes_.Asked().front().text;
}

TEST_F(RecordingWindow, TheSaveBoxDecidesWhetherTheRangeIsSavedAndIsKept)
{
    Open();
    struct Case {
        const char* name;
        bool rangeBox;
        int applyAvi2;
        const char* aviType;
    };
    for (const Case c : {Case{"range, AVI-2", true, 1, "AVI_CONV_TYPE=2"}, Case{"no range, AVI-1", false, 0,
                                                                                    "AVI_CONV_TYPE=1"}}) {
        program_.App().Settings().conversion.saveRange = c.rangeBox ? 0 : 1;
        program_.App().Settings().conversion.applyAvi2 = c.applyAvi2;
        const std::string path = program_.Path(std::string(c.name) + ".fcv");
        bool offered = false;
        WhenModal([&](QWidget& d) {
            auto* box = d.findChild<QCheckBox*>(QString::number(conversion::CTvrsParamSave::kRangeBoxId));
            offered = box != nullptr;
            if (box)
                box->setChecked(c.rangeBox);
            ChooseFile(d, path);
        });
        ASSERT_TRUE(Command(kCmdSaveConvParam)) << c.name;
        EXPECT_TRUE(offered) << c.name;
        const std::string text = testing_support::TempDir::read(path);
        EXPECT_EQ(text.find("BEGIN_") != std::string::npos, c.rangeBox) << c.name;
        EXPECT_EQ(text.find("END_FRAME") != std::string::npos, c.rangeBox) << c.name;
        EXPECT_NE(text.find(c.aviType), std::string::npos) << c.name;
        EXPECT_EQ(program_.App().Settings().conversion.saveRange, c.rangeBox ? 1 : 0) << "the box's choice is kept";
    }
    EXPECT_TRUE(boxes_.Asked().empty()) << boxes_.Asked().front().text;
}

TEST_F(RecordingWindow, AFileWithoutConversionSettingsChangesNothing)
{
    Open();
    program_.Folder().write("other.fcv", "not a parameter file");
    const Picture before = Shown();
    WhenModal([&](QWidget& d) { ChooseFile(d, program_.Path("other.fcv")); });
    ASSERT_TRUE(Command(kCmdLoadConvParam));
    EXPECT_EQ(Shown(), before);
    EXPECT_EQ(doc_->GetCurFrame(), BlockFrame(0, 3));
    EXPECT_TRUE(boxes_.Asked().empty()) << boxes_.Asked().front().text;
}

// ---- white balance ----

TEST_F(RecordingWindow, MonochromeRecordingHasNoWhiteBalance)
{
    Open();
    EXPECT_FALSE(Enabled(kCmdWbCustomSetup));
    EXPECT_FALSE(Enabled(kCmdChroma50));
    EXPECT_FALSE(Enabled(kCmdRgbMatrixOn));
    EXPECT_TRUE(Enabled(kCmdGammaLow));
}

// Each activation of the window gives the playback bar's slider the value
// of the recording's conversion method and renews the warning of a
// recording whose IRIG lock and Event2 states cannot be shown.
TEST_F(RecordingWindow, ActivationTellsTheSliderTheMethodAndRenewsTheIrigWarning)
{
    const TvrsOpenOptions before = CTvrsDoc::GetOpenOptions();
    struct Case {
        int32_t method;
        int32_t slider;
    };
    for (const Case c : {Case{2, 200}, Case{4, 0}}) {
        TvrsOpenOptions options = before;
        options.convertType = c.method;
        options.irigLockEvent2 = true;
        CTvrsDoc::SetOpenOptions(options);
        // A frame-time model's recording without its frame times.
        options_.cameraType = "bz8";
        options_.properties[167] = "0";
        Open();
        ASSERT_EQ(doc_->ConversionMethod(), c.method);
        CToolBarkt* toolbar = frame_->GetMainPlayToolBar();
        ASSERT_NE(toolbar, nullptr);
        const std::string warning = doc_->GetWarningText();
        ASSERT_FALSE(warning.empty()) << "the recording has no time stamps to show the states with";
        doc_->SetWarningText("");
        QMdiArea* area = program_.MainFrame().MdiArea();
        area->setActiveSubWindow(nullptr);
        QCoreApplication::processEvents();
        EXPECT_EQ(toolbar->GetSliderParam8(), 200) << "method " << c.method << ", inactive";
        EXPECT_EQ(doc_->GetWarningText(), "") << "no warning for an inactive window";
        area->setActiveSubWindow(frame_);
        QCoreApplication::processEvents();
        EXPECT_EQ(toolbar->GetSliderParam8(), c.slider) << "method " << c.method;
        EXPECT_EQ(doc_->GetWarningText(), warning) << "method " << c.method;
        frame_->close();
        QCoreApplication::processEvents();
    }
    CTvrsDoc::SetOpenOptions(before);
}

// The RGB matrix changes what the automatic white balance computes: with
// AUTO chosen the image-quality controls (the white-balance dialog's gains
// among them) are read from the files again, with any other mode they are
// left as they are.
TEST_F(RecordingWindow, RgbMatrixRefreshesTheControlsUnderAutomaticWhiteBalanceOnly)
{
    Open(tvrs::PixelFormat::Bgr24);
    CCustomWBDlg* dialog = part_->WhiteBalanceDialog();
    ASSERT_NE(dialog, nullptr);
    struct Case {
        uint32_t wbItem;
        bool refreshed;
    };
    for (const Case c : {Case{kCmdWbFirst + static_cast<uint32_t>(kWbItemAutoSelect), true},
                         Case{kCmdWbFirst + static_cast<uint32_t>(kWbItemCustomSelect), false}}) {
        ASSERT_TRUE(Command(c.wbItem));
        for (const uint32_t matrix : {kCmdRgbMatrixOff, kCmdRgbMatrixOn}) {
            dialog->editR->setText(QStringLiteral("stale"));
            ASSERT_TRUE(Command(matrix));
            EXPECT_EQ(dialog->editR->text() != QStringLiteral("stale"), c.refreshed)
                << "item " << c.wbItem << ", matrix " << matrix;
        }
    }
}

TEST_F(RecordingWindow, CustomSetupAppliesTypedGainsAndRefusesMoreThanEight)
{
    Open(tvrs::PixelFormat::Bgr24);
    ASSERT_TRUE(Command(kCmdWbCustomSetup));
    CCustomWBDlg* dialog = part_->WhiteBalanceDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(doc_->WbSetupMode(), 1);
    EXPECT_FALSE(dialog->editR->isReadOnly());
    EXPECT_EQ(Check(kCmdWbCustomSetup), 1);
    EXPECT_FALSE(Enabled(kCmdKneeOn)) << "no knee while the white balance is set up";

    dialog->editR->setText("8.5");
    const Picture before = Shown();
    dialog->applyButton->click();
    ASSERT_EQ(boxes_.Asked().size(), 1u);
    EXPECT_EQ(boxes_.Asked().back().text, win::LoadStringText(IDS_WB_GAIN_RANGE));
    EXPECT_EQ(Shown(), before);

    dialog->editR->setText("2");
    dialog->editG->setText("1");
    dialog->editB->setText("0.5");
    dialog->applyButton->click();
    EXPECT_DOUBLE_EQ(Converter().GetWbYRGain(), 2.0);
    EXPECT_DOUBLE_EQ(Converter().GetWbYBGain(), 0.5);
    EXPECT_EQ(dialog->editR->text(), QStringLiteral("2.000000"));
    EXPECT_EQ(dialog->editB->text(), QStringLiteral("0.500000"));

    // Another white balance ends the setup.
    ASSERT_TRUE(Command(kCmdWbFirst + static_cast<uint32_t>(kWbItemReg)));
    EXPECT_EQ(doc_->WbSetupMode(), 0);
    EXPECT_TRUE(dialog->editR->isReadOnly());
    EXPECT_EQ(Check(kCmdWbFirst + static_cast<uint32_t>(kWbItemReg)), 1);
}

TEST_F(RecordingWindow, AutoWhiteBalanceSamplesOnceAndAsksBeforeResampling)
{
    Open(tvrs::PixelFormat::Bgr24);
    const BlockFrame first = doc_->GetFirstFrame();
    ASSERT_EQ(doc_->AwbSample().frame, INT32_MIN);
    ASSERT_TRUE(Command(kCmdWbFirst + static_cast<uint32_t>(kWbItemAutoSelect)));
    EXPECT_EQ(doc_->AwbSample(), first) << "never sampled: the first frame is the sample";
    EXPECT_EQ(doc_->GetCurFrame(), BlockFrame(0, 3)) << "the current frame stays shown";
    EXPECT_EQ(Converter().GetWhiteBalance(), kWbModeAuto);
    EXPECT_TRUE(boxes_.Asked().empty());

    doc_->SetCurFrame(BlockFrame(1, 2));
    boxes_.Push(ui::IDCANCEL);
    ASSERT_TRUE(Command(kCmdWbAutoSetup));
    ASSERT_EQ(boxes_.Asked().size(), 1u);
    EXPECT_EQ(boxes_.Asked().back().text, win::LoadStringText(IDS_AWB_QUESTION));
    EXPECT_EQ(doc_->AwbSample(), first) << "cancelled: the former sample comes back";
    EXPECT_EQ(doc_->GetCurFrame(), BlockFrame(1, 2));

    boxes_.Push(ui::IDOK);
    ASSERT_TRUE(Command(kCmdWbAutoSetup));
    EXPECT_EQ(doc_->AwbSample(), BlockFrame(1, 2)) << "confirmed: the current frame is the sample";
    EXPECT_EQ(Converter().GetWhiteBalance(), kWbModeAuto);
}

TEST_F(RecordingWindow, GainEditTakesOnlyTheCharactersOfANumber)
{
    Open();
    CCustomWBDlg* dialog = part_->WhiteBalanceDialog();
    ASSERT_NE(dialog, nullptr);
    dialog->editR->setReadOnly(false);
    dialog->editR->clear();
    QTest::keyClicks(dialog->editR, "1a-.5x123456789");
    EXPECT_EQ(dialog->editR->text(), QStringLiteral("1.512345")) << "letters and '-' refused, 8 at most";
}

struct PickCase {
    const char* name;
    uint32_t rotate;       // rotation command
    int zoom;              // the view's zoom in percent
    CutPoint from, to;     // image points of press and release
    WbSampleArea expected; // file pixels
};

class WbAreaPicking : public RecordingWindow, public ::testing::WithParamInterface<PickCase> {};

TEST_P(WbAreaPicking, ReachesTheFilesInFilePixels)
{
    const PickCase& c = GetParam();
    Open(tvrs::PixelFormat::Bgr24); // a monochrome file has no white balance
    ASSERT_TRUE(Command(c.rotate));
    ASSERT_TRUE(Command(kCmdWbCustomSetup));
    view_->SetZoom(c.zoom, 100, true);
    QCoreApplication::processEvents();
    const auto client = [this](CutPoint p) {
        const win::POINT at = view_->Control().ImageToClient({p.x, p.y}, true);
        return QPoint(at.x, at.y);
    };
    QTest::mousePress(view_->viewport(), Qt::LeftButton, {}, client(c.from));
    QTest::mouseMove(view_->viewport(), client(c.to));
    QTest::mouseRelease(view_->viewport(), Qt::LeftButton, {}, client(c.to));
    QCoreApplication::processEvents();

    int16_t x = -1, y = -1, w = -1, h = -1;
    Converter().GetAwbSamplePos(&x, &y);
    Converter().GetAwbSampleSize(&w, &h);
    EXPECT_EQ((WbSampleArea{x, y, w, h}), c.expected);
    EXPECT_EQ(Converter().GetWhiteBalance(), 0) << "custom";
    EXPECT_TRUE(boxes_.Asked().empty());
}

// The fixture's picture is 64 x 48.
const PickCase kPickCases[] = {
    {"PlainClickPicksOnePixel", kCmdRotate0, 100, {5, 7}, {5, 7}, {5, 7, 1, 1}},
    {"DragAtDoubleZoom", kCmdRotate0, 200, {2, 3}, {11, 12}, {2, 3, 10, 10}},
    {"RightToLeftDragIsTheSameArea", kCmdRotate0, 200, {11, 12}, {2, 3}, {2, 3, 10, 10}},
    {"HalfTurnAtHalfZoom", kCmdRotate180, 50, {0, 0}, {8, 8}, {55, 39, 9, 9}},
    {"QuarterTurnAtDoubleZoom", kCmdRotate90, 200, {0, 0}, {9, 4}, {0, 38, 5, 10}},
};

INSTANTIATE_TEST_SUITE_P(Views, WbAreaPicking, ::testing::ValuesIn(kPickCases),
                         [](const ::testing::TestParamInfo<PickCase>& info) { return std::string(info.param.name); });

TEST_F(RecordingWindow, DeactivationEndsTheSetupAndDropsTheDialog)
{
    Open(tvrs::PixelFormat::Bgr24);
    ASSERT_TRUE(Command(kCmdWbCustomSetup));
    frame_->UpdateMainFrameBars(false);
    EXPECT_EQ(part_->WhiteBalanceDialog(), nullptr);
    EXPECT_EQ(doc_->WbSetupMode(), 0);
    frame_->UpdateMainFrameBars(true);
    ASSERT_NE(part_->WhiteBalanceDialog(), nullptr);
    EXPECT_FALSE(part_->WhiteBalanceDialog()->isVisible()) << "made again, hidden";
}

} // namespace
