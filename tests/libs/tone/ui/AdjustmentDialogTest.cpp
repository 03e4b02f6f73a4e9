#include "formats/Bitmap.h"
#include "libs/tone/ToneHandles.h"
#include "libs/tone/ui/DlgTONIX.h"
#include "libs/tone/ui/GamHistWnd.h"
#include "libs/tone/ui/RangeEdit.h"
#include "libs/tone/ui/ToneDialogObject.h"
#include "platform/app/MessageQueue.h"
#include "support/TempDir.h"
#include "../ToneImages.h"
#include "UiHelpers.h"
#include "support/NoDeadline.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QPointer>
#include <QPushButton>
#include <QSlider>
#include <QTest>

#include <thread>

using namespace tone;
using namespace tone_test;

namespace {

constexpr uint32_t converted = 8024;
constexpr uint32_t okMessage = 8025;
constexpr uint32_t cancelMessage = 8026;

class AdjustmentDialog : public testing::Test {
protected:
    void SetUp() override
    {
        SetCurrentToneSettings(ToneSettings{});
        const NewHandle made = CreateHandle(w, h);
        handleId = made.id;
        handle = made.context;
        auto created = std::make_unique<ToneDialogObject>(handle);
        object = created.get();
        handle->SetDialog(std::move(created));
        queue = std::make_shared<ui::MessageQueue>();
    }

    void TearDown() override
    {
        ReleaseHandle(handleId);
        handle.reset();
        QCoreApplication::processEvents();
    }

    CDlgTONIX* Open()
    {
        EXPECT_TRUE(object->Show(&source, &destination, nullptr, queue, converted, okMessage, cancelMessage));
        QCoreApplication::processEvents();
        return object->Window();
    }

    std::vector<uint32_t> Posted()
    {
        std::vector<uint32_t> ids;
        for (const auto& m : queue->Take())
            ids.push_back(m.msg);
        return ids;
    }

    static constexpr int w = 8;
    static constexpr int h = 6;
    std::shared_ptr<ToneContext> handle;
    HandleId handleId = 0;
    ToneDialogObject* object = nullptr;
    std::shared_ptr<ui::MessageQueue> queue;
    Bitmap source = ToBitmap(RandomDib(w, h, 9), w, h);
    Bitmap destination{w, h, 24};
};

TEST_F(AdjustmentDialog, OpensAtTheNeutralPositionsAndConvertsTheSource)
{
    CDlgTONIX* d = Open();
    ASSERT_NE(d, nullptr);
    EXPECT_TRUE(object->IsWindowOpen());
    for (auto i : {CDlgTONIX::Red, CDlgTONIX::Green, CDlgTONIX::Blue, CDlgTONIX::Chroma, CDlgTONIX::Hue,
                   CDlgTONIX::Brightness, CDlgTONIX::Contrast}) {
        EXPECT_EQ(d->Slider(i)->value(), 50) << i;
        EXPECT_EQ(d->Edit(i)->text(), "50") << i;
    }
    EXPECT_EQ(d->Slider(CDlgTONIX::Enhance)->value(), 0);
    EXPECT_TRUE(handle->IsInitParam());

    const auto messages = queue->Take();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].msg, converted);
    EXPECT_EQ(messages[0].lParam, reinterpret_cast<intptr_t>(&destination));
    Bitmap expected(w, h, 24);
    ToneContext reference(w, h);
    reference.Convert(source, expected);
    EXPECT_EQ(destination, expected);
    // The histogram of the converted picture arrives as a posted message.
    QTRY_COMPARE_WITH_TIMEOUT(d->Histogram()->Counts().samples, w * h, testing_support::kNoDeadline);
}

TEST_F(AdjustmentDialog, SlidersAndEditsDriveTheHandle)
{
    CDlgTONIX* d = Open();
    d->Slider(CDlgTONIX::Hue)->setValue(100);
    double chroma = 0, hue = 0;
    handle->GetChroma(chroma, hue);
    EXPECT_EQ(hue, 45.0);
    d->Slider(CDlgTONIX::Hue)->setValue(0);
    handle->GetChroma(chroma, hue);
    EXPECT_EQ(hue, -45.0);

    Type(d->Edit(CDlgTONIX::Red), "150");
    EXPECT_EQ(d->Slider(CDlgTONIX::Red)->value(), 100);
    EXPECT_EQ(d->Edit(CDlgTONIX::Red)->text(), "100");
    double r, g, b;
    handle->GetRGBGain(r, g, b);
    EXPECT_EQ(r, 2.0);

    Type(d->Edit(CDlgTONIX::Enhance), "7");
    EXPECT_EQ(d->Slider(CDlgTONIX::Enhance)->value(), 3);
    int16_t level = 0;
    handle->GetEnhance(level);
    EXPECT_EQ(level, 6);

    d->Slider(CDlgTONIX::Brightness)->setValue(75);
    double brightness, contrast;
    handle->GetBrightCont(brightness, contrast);
    EXPECT_EQ(brightness, 63 / 255.0); // 0.25 of full scale, in 1/255 steps
    // Every change converted the picture and told the caller.
    for (uint32_t id : Posted())
        EXPECT_EQ(id, converted);
}

TEST_F(AdjustmentDialog, WithoutNotifyChangesReachTheHandleButNothingIsPosted)
{
    CDlgTONIX* d = Open();
    queue->Take();
    object->State()->notify = false;
    const Bitmap before = destination;
    d->Slider(CDlgTONIX::Contrast)->setValue(80);
    double brightness, contrast;
    handle->GetBrightCont(brightness, contrast);
    EXPECT_DOUBLE_EQ(contrast, 1.6);
    EXPECT_EQ(queue->Size(), 0u);
    EXPECT_EQ(destination, before);
}

TEST_F(AdjustmentDialog, OriginalImageOnAndOffRestoresEverythingIncludingTheCurve)
{
    handle->SetLUT(30, 200, 0.6);
    handle->SetRGBGain(1.5, 0.75, 1.25);
    handle->SetEnhance(4);
    handle->SetChroma(1.5, 9);
    CDlgTONIX* d = Open();
    const ToneState mine = handle->State();

    d->OriginalButton()->setChecked(true);
    EXPECT_FALSE(d->Slider(CDlgTONIX::Red)->isEnabled());
    EXPECT_FALSE(d->Histogram()->isEnabled());
    EXPECT_TRUE(d->ResetButton()->isEnabled());
    EXPECT_EQ(handle->GetLUT(), (LutLevels{0, 255, 1.0f}));
    EXPECT_TRUE(handle->IsInitParam());

    d->OriginalButton()->setChecked(false);
    EXPECT_EQ(handle->State(), mine);
    EXPECT_EQ(d->Slider(CDlgTONIX::Red)->value(), 75);
    EXPECT_EQ(d->Slider(CDlgTONIX::Enhance)->value(), 2);
    EXPECT_TRUE(d->Slider(CDlgTONIX::Red)->isEnabled());
}

TEST_F(AdjustmentDialog, CancelRestoresTheOpeningStateAndTellsTheCaller)
{
    handle->SetLUT(10, 240, 1.2);
    CDlgTONIX* d = Open();
    const ToneState opening = handle->State();
    d->Slider(CDlgTONIX::Green)->setValue(90);
    d->Slider(CDlgTONIX::Enhance)->setValue(2);
    d->RevBox()->click();
    QCoreApplication::processEvents();
    EXPECT_NE(handle->State(), opening);
    queue->Take();

    d->CancelButton()->click();
    EXPECT_EQ(handle->State(), opening);
    const std::vector<uint32_t> ids = Posted();
    ASSERT_FALSE(ids.empty());
    EXPECT_EQ(ids.front(), cancelMessage);
    // The restored settings were converted once more for the caller.
    EXPECT_EQ(ids.back(), converted);
    EXPECT_FALSE(object->IsWindowOpen());
    QTRY_VERIFY_WITH_TIMEOUT(object->Window() == nullptr, testing_support::kNoDeadline);
}

TEST_F(AdjustmentDialog, CancelWhileComparingStillRestoresAndConverts)
{
    CDlgTONIX* d = Open();
    d->Slider(CDlgTONIX::Red)->setValue(80);
    const ToneState changed = handle->State();
    d->OriginalButton()->setChecked(true);
    queue->Take();
    d->CancelButton()->click();
    EXPECT_TRUE(handle->IsInitParam());
    EXPECT_NE(handle->State(), changed);
    EXPECT_EQ(Posted().back(), converted);
}

TEST_F(AdjustmentDialog, OkKeepsTheValuesAndClosingTheWindowCancels)
{
    CDlgTONIX* d = Open();
    d->Slider(CDlgTONIX::Blue)->setValue(20);
    queue->Take();
    d->OkButton()->click();
    EXPECT_EQ(Posted(), std::vector<uint32_t>{okMessage});
    double r, g, b;
    handle->GetRGBGain(r, g, b);
    EXPECT_DOUBLE_EQ(b, 0.4);
    EXPECT_FALSE(object->IsWindowOpen());

    CDlgTONIX* again = Open();
    ASSERT_NE(again, nullptr);
    again->Slider(CDlgTONIX::Blue)->setValue(70);
    queue->Take();
    again->close();
    handle->GetRGBGain(r, g, b);
    EXPECT_DOUBLE_EQ(b, 0.4);
    const std::vector<uint32_t> ids = Posted();
    ASSERT_FALSE(ids.empty());
    EXPECT_EQ(ids.front(), cancelMessage);
}

TEST_F(AdjustmentDialog, CurveHandlesDragWithinTheirLimits)
{
    CDlgTONIX* d = Open();
    CGamHistWnd* graph = d->Histogram();
    graph->repaint(); // places the handles
    const win::POINT end = graph->HandleCentre(GammaGraph::End);
    Drag(graph, QPoint(end.x, end.y), QPoint(end.x - 400, end.y));
    EXPECT_EQ(graph->upper, 1);
    EXPECT_EQ(graph->lower, 0);
    QCoreApplication::processEvents(); // the window hears of the curve as a posted message
    EXPECT_EQ(handle->GetLUT(), (LutLevels{0, 1, 1.0f}));

    graph->upper = 255;
    graph->BuildPreview();
    graph->repaint();
    const win::POINT middle = graph->HandleCentre(GammaGraph::Middle);
    Drag(graph, QPoint(middle.x, middle.y), QPoint(middle.x - 300, middle.y));
    EXPECT_FLOAT_EQ(graph->coefficient, 0.01f);
    graph->repaint();
    const win::POINT middle2 = graph->HandleCentre(GammaGraph::Middle);
    Drag(graph, QPoint(middle2.x, middle2.y), QPoint(middle2.x + 600, middle2.y));
    EXPECT_FLOAT_EQ(graph->coefficient, 8.0f);
    QCoreApplication::processEvents();
    EXPECT_FLOAT_EQ(handle->GetLUT().coefficient, 8.0f);

    // Inverting swaps the levels in the handle.
    d->RevBox()->click();
    EXPECT_EQ(handle->GetLUT(), (LutLevels{255, 0, 8.0f}));
}

TEST_F(AdjustmentDialog, FramesConvertedOnAnotherThreadReachTheHistogramByMessage)
{
    CDlgTONIX* d = Open();
    QTRY_COMPARE_WITH_TIMEOUT(d->Histogram()->Counts().samples, w * h, testing_support::kNoDeadline);
    Bitmap black = UniformBitmap(w, h, {0, 0, 0});
    Bitmap out(w, h, 24);
    std::thread worker([&] { handle->Convert(black, out); });
    worker.join();
    // Black lifts to 1 through the LUT ramp: every count at level 1.
    QTRY_COMPARE_WITH_TIMEOUT(d->Histogram()->Counts().red[1], w * h, testing_support::kNoDeadline);
    EXPECT_EQ(d->Histogram()->Counts().luminance[1], w * h);
}

TEST_F(AdjustmentDialog, ResetBecomesWhatOriginalImageReturnsTo)
{
    handle->SetRGBGain(1.5, 1.5, 1.5);
    CDlgTONIX* d = Open();
    d->OriginalButton()->setChecked(true);
    d->ResetButton()->click();
    QCoreApplication::processEvents();
    d->OriginalButton()->setChecked(false);
    EXPECT_TRUE(handle->IsInitParam());
    EXPECT_EQ(d->Slider(CDlgTONIX::Red)->value(), 50);
}

TEST_F(AdjustmentDialog, ProfilesLoadIntoTheOpenWindow)
{
    testing_support::TempDir dir;
    const std::string path = (dir / "look.ini").string();
    CDlgTONIX* d = Open();
    d->SetFileChooser([&](bool) { return path; });
    d->Slider(CDlgTONIX::Red)->setValue(90);
    d->SaveAsButton()->click();
    EXPECT_EQ(handle->ProfilePath(), path);
    d->Slider(CDlgTONIX::Red)->setValue(10);

    d->LoadButton()->click();
    QCoreApplication::processEvents();
    EXPECT_EQ(d->Slider(CDlgTONIX::Red)->value(), 90);
    double r, g, b;
    handle->GetRGBGain(r, g, b);
    EXPECT_DOUBLE_EQ(r, 1.8);

    d->SetFileChooser([](bool) { return std::string(); }); // cancelled
    d->Slider(CDlgTONIX::Red)->setValue(10);
    d->LoadButton()->click();
    QCoreApplication::processEvents();
    EXPECT_EQ(d->Slider(CDlgTONIX::Red)->value(), 10);
}

TEST_F(AdjustmentDialog, TheWindowGoesWithItsHandleAlsoFromAnotherThread)
{
    const QPointer<CDlgTONIX> window = Open();
    ASSERT_FALSE(window.isNull());
    std::thread worker([this] {
        ReleaseHandle(handleId);
        handle.reset();
    });
    worker.join();
    QTRY_VERIFY_WITH_TIMEOUT(window.isNull(), testing_support::kNoDeadline);
}

} // namespace
