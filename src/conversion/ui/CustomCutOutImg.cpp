#include "conversion/ui/CustomCutOutImg.h"

#include "conversion/ui/CutOutPreview.h"
#include "formats/Bitmap.h"
#include "overlay/SquareFrame.h"
#include "platform/app/MessageBox.h"
#include "platform/ui/StringText.h"
#include "platform/ui/UpDownArrows.h"
#include "strings/StringIds.h"

#include <QComboBox>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>

#include <array>

namespace conversion {

// The size list rebuilds itself around its drop-down: presets only while
// open, the current size again when closed without a choice.
class CutOutSizeCombo : public QComboBox {
public:
    using QComboBox::QComboBox;
    std::function<void()> beforePopup;
    std::function<void()> afterPopup;

    void showPopup() override
    {
        if (beforePopup)
            beforePopup();
        QComboBox::showPopup();
    }
    void hidePopup() override
    {
        QComboBox::hidePopup();
        if (afterPopup)
            afterPopup();
    }
};

namespace {

constexpr int kSide = kCutOutPreviewSide;
const QColor kBackground(192, 192, 192);

struct ColourPair {
    uint32_t frame, handle; // 0x00BBGGRR
};

constexpr uint32_t Rgb(uint32_t r, uint32_t g, uint32_t b) { return r | (g << 8) | (b << 16); }

constexpr std::array<ColourPair, 8> kColours{{
    {Rgb(255, 255, 255), Rgb(206, 206, 206)},
    {Rgb(0, 0, 255), Rgb(31, 31, 105)},
    {Rgb(0, 255, 0), Rgb(0, 189, 0)},
    {Rgb(0, 255, 255), Rgb(0, 174, 174)},
    {Rgb(235, 20, 0), Rgb(255, 100, 100)},
    {Rgb(255, 0, 255), Rgb(210, 0, 210)},
    {Rgb(255, 255, 0), Rgb(217, 217, 0)},
    {Rgb(0, 0, 0), Rgb(68, 68, 68)},
}};

const ColourPair& ColoursOf(int index)
{
    return kColours[index >= 0 && index < static_cast<int>(kColours.size()) ? static_cast<size_t>(index) : 0];
}

win::RECT Grow(const win::RECT& r, int by) { return {r.left - by, r.top - by, r.right + by, r.bottom + by}; }

bool IsLive(ShapeState s) { return s == ShapeState::Moving || s == ShapeState::Creating || s == ShapeState::Resizing; }

} // namespace

uint32_t CutOutFrameColour(int index) { return ColoursOf(index).frame; }
uint32_t CutOutHandleColour(int index) { return ColoursOf(index).handle; }

CCustomCutOutImg::CCustomCutOutImg(FrameRead read, win::SIZE cutSize, win::POINT imageOffset, int resize,
                                   int colourIndex, int binning, const CutOutDlgView& view, QWidget* parent)
    : CCustomCutOutImg(StandardCutOutLimits(), std::move(read), cutSize, imageOffset, resize, colourIndex, binning,
                       view, parent)
{
}

CCustomCutOutImg::CCustomCutOutImg(const CutOutLimits& limits, FrameRead read, win::SIZE cutSize,
                                   win::POINT imageOffset, int resize, int colourIndex, int binning,
                                   const CutOutDlgView& view, QWidget* parent)
    : QDialog(parent), geometry_(limits, 0, 0, cutSize, imageOffset, resize, binning), read_(std::move(read)),
      view_(view), colourIndex_(colourIndex)
{
    setWindowTitle(ui::StringText(uitext::Cutout));
    // The frame follows the pointer with no button down too (hover, cursor).
    setMouseTracking(true);
    BuildControls();
    InitBinningButtons();
    LayoutControls();
    LoadPreviewImage();
    geometry_.InitCutRect(imageOffset);
    UpdateEdits(true);
    InitBinningButtons();
    ApplyColours();
}

CCustomCutOutImg::~CCustomCutOutImg()
{
    // The children go after this part of the object: their focus and popup
    // notices must not reach it.
    for (QLineEdit* edit : {xEdit_, yEdit_, widthEdit_, heightEdit_})
        edit->removeEventFilter(this);
    sizeList_->beforePopup = nullptr;
    sizeList_->afterPopup = nullptr;
}

CCustomCutOutImgPz::CCustomCutOutImgPz(FrameRead read, win::SIZE cutSize, win::POINT imageOffset, int resize,
                                       int colourIndex, int binning, const CutOutDlgView& view, QWidget* parent)
    : CCustomCutOutImg(PzCutOutLimits(), std::move(read), cutSize, imageOffset, resize, colourIndex, binning, view,
                       parent)
{
}

QWidget* CCustomCutOutImg::Control(int id) const
{
    return findChild<QWidget*>(QString::number(id));
}

void CCustomCutOutImg::BuildControls()
{
    const auto named = [](QWidget* w, int id) {
        w->setObjectName(QString::number(id));
        return w;
    };
    const auto label = [&](const QString& text, int id = -1) {
        auto* l = new QLabel(text, this);
        if (id >= 0)
            named(l, id);
        return l;
    };
    const auto edit = [&](int id) {
        auto* e = new QLineEdit(this);
        named(e, id);
        e->installEventFilter(this);
        return e;
    };
    const auto spin = [&](int id, QLineEdit* buddy, auto step) {
        auto* s = new ui::UpDownArrows(this);
        named(s, id);
        s->SetBuddyEdit(buddy);
        connect(s, &ui::UpDownArrows::arrowed, this, step);
        return s;
    };
    const auto button = [&](const QString& text, int id) {
        auto* b = new QPushButton(text, this);
        named(b, id);
        b->setAutoDefault(false);
        return b;
    };
    label(ui::StringText(uitext::DisplayMagnification), 1866);
    zoomText_ = label(QString(), kZoomText);
    connect(button(tr("+"), kZoomIn), &QPushButton::clicked, this, [this] { Zoom(true); });
    connect(button(tr("-"), kZoomOut), &QPushButton::clicked, this, [this] { Zoom(false); });
    label(ui::StringText(uitext::Centering), 1877);
    connect(button(tr("C"), kCentre), &QPushButton::clicked, this, [this] { Centre(); });
    label(ui::StringText(uitext::CutoutPosition), 1867);
    label(tr("X"), 1257);
    xEdit_ = edit(kXEdit);
    spin(kXSpin, xEdit_, [this](int up) { StepPosition(kXEdit, up); });
    label(tr("Y"), 1259);
    yEdit_ = edit(kYEdit);
    spin(kYSpin, yEdit_, [this](int up) { StepPosition(kYEdit, up); });
    label(ui::StringText(uitext::ConversionImageSize), 1868);
    sizeList_ = new CutOutSizeCombo(this);
    named(sizeList_, kSizeList);
    sizeList_->beforePopup = [this] { OnSizePopup(); };
    sizeList_->afterPopup = [this] { OnSizePopupClosed(); };
    connect(sizeList_, &QComboBox::activated, this, [this](int index) { OnSizeChosen(index); });
    label(ui::StringText(uitext::Width), 1871);
    widthEdit_ = edit(kWidthEdit);
    spin(kWidthSpin, widthEdit_, [this](int up) { StepSize(kWidthEdit, up); });
    label(ui::StringText(uitext::Height), 1870);
    heightEdit_ = edit(kHeightEdit);
    spin(kHeightSpin, heightEdit_, [this](int up) { StepSize(kHeightEdit, up); });
    label(ui::StringText(uitext::Resize), 1873);
    const auto radio = [&](const QString& text, int id, auto pick) {
        auto* r = new QRadioButton(text, this);
        named(r, id);
        connect(r, &QRadioButton::clicked, this, pick);
        return r;
    };
    resize1_ = radio(tr("1/1"), kResize1, [this] { SetResize(100); });
    resize2_ = radio(tr("1/2"), kResize2, [this] { SetResize(50); });
    binningLabel_ = label(ui::StringText(uitext::Binning), kBinningLabel);
    binningOff_ = radio(tr("OFF"), kBinningOff, [this] { SetBinning(0); });
    binningOn_ = radio(tr("ON"), kBinningOn, [this] { SetBinning(1); });
    binningType1_ = radio(tr("TYPE1"), kBinningType1, [this] { SetBinning(2); });
    // The dialog checks the buttons itself: the resize pair and the binning
    // three are two groups on one parent.
    for (QRadioButton* r : {resize1_, resize2_, binningOff_, binningOn_, binningType1_})
        r->setAutoExclusive(false);
    ok_ = button(tr("OK"), kOk);
    ok_->setDefault(true);
    ok_->setAutoDefault(true);
    cancel_ = button(ui::StringText(uitext::Cancel), kCancel);
    connect(ok_, &QPushButton::clicked, this, &CCustomCutOutImg::accept);
    connect(cancel_, &QPushButton::clicked, this, &CCustomCutOutImg::reject);
}

void CCustomCutOutImg::LayoutControls()
{
    setFixedSize(kSide + 170, kSide + 33);
    const auto place = [&](int id, int x, int y, int w, int h) {
        if (QWidget* c = Control(id))
            c->setGeometry(x, y, w, h);
    };
    const int x0 = kSide;
    place(1866, x0 + 2, 5, 160, 19);
    place(kZoomText, x0 + 44, 26, 40, 19);
    place(kZoomOut, x0 + 44 + 40 + 2, 26, 24, 19);
    place(kZoomIn, x0 + 44 + 40 + 2 + 24 + 2, 26, 24, 19);
    place(1877, x0 + 2, 68, 160, 19);
    place(kCentre, x0 + 44, 89, 24, 19);
    place(1867, x0 + 2, 131, 160, 19);
    struct Row {
        int label, edit, spin, y;
    };
    for (const Row& row : {Row{1257, kXEdit, kXSpin, 152}, Row{1259, kYEdit, kYSpin, 173},
                           Row{1871, kWidthEdit, kWidthSpin, 278}, Row{1870, kHeightEdit, kHeightSpin, 299}}) {
        place(row.label, x0 + 6, row.y, 38, 19);
        place(row.edit, x0 + 44, row.y, 60, 19);
        place(row.spin, x0 + 44 + 60 - 2, row.y, 16, 19);
    }
    place(1868, x0 + 2, 215, 160, 19);
    place(kSizeList, x0 + 44, 236, 110, 22);
    place(1873, x0 + 2, 341, 160, 19);
    place(kResize1, x0 + 44, 362, 70, 19);
    place(kResize2, x0 + 44, 383, 70, 19);
    place(kBinningLabel, x0 + 2, 425, 160, 19);
    place(kBinningOff, x0 + 44, 446, 70, 19);
    place(kBinningOn, x0 + 44, 467, 70, 19);
    place(kBinningType1, x0 + 44, 488, 70, 19);
    int okY = 528;
    if (!view_.binningShown) {
        for (QWidget* w : std::initializer_list<QWidget*>{binningLabel_, binningOff_, binningOn_, binningType1_})
            w->hide();
        okY = 488;
    }
    place(kOk, x0 + 44, okY, 75, 21);
    place(kCancel, x0 + 44, okY + 21, 75, 21);
    zoomText_->setText(QString::number(geometry_.Zoom()));
    FillSizeList(true);
    sizeList_->setCurrentIndex(0);
}

void CCustomCutOutImg::InitBinningButtons()
{
    const int mode = geometry_.Binning();
    binningOn_->setChecked(mode == 1);
    binningType1_->setChecked(mode == 2);
    binningOff_->setChecked(mode != 1 && mode != 2);
    const bool available = mode != -1;
    binningOff_->setEnabled(available);
    binningOn_->setEnabled(available);
    binningType1_->setEnabled(available && !view_.monochrome);
}

void CCustomCutOutImg::LoadPreviewImage()
{
    if (!read_)
        return;
    frame_.reset();
    std::shared_ptr<const Bitmap> frame = read_();
    if (!frame || frame->isNull()) {
        // The preview stays empty; every control keeps working on a 0 x 0 image.
        ui::MessageBox(IDS_NO_RESOURCE, ui::MB_OK);
        return;
    }
    frame_ = std::move(frame);
    geometry_.SetImageSize(frame_->width(), frame_->height());
}

void CCustomCutOutImg::UpdateEdits(bool atStart)
{
    const win::POINT at = geometry_.GetCutPosition();
    SetEditValue(kXEdit, at.x);
    SetEditValue(kYEdit, at.y);
    SetEditValue(kWidthEdit, geometry_.CutSize().cx);
    SetEditValue(kHeightEdit, geometry_.CutSize().cy);
    if (geometry_.Resize() == 100 || geometry_.Resize() == 50) {
        resize1_->setChecked(geometry_.Resize() == 100);
        resize2_->setChecked(geometry_.Resize() == 50);
    }
    if (!atStart)
        RefreshSizeCombo();
}

void CCustomCutOutImg::FillSizeList(bool withCurrent)
{
    const QSignalBlocker quiet(sizeList_);
    sizeList_->clear();
    if (withCurrent)
        sizeList_->addItem(
            QString::fromStdString(CutOutSizeText(geometry_.CutSize().cx, geometry_.CutSize().cy)));
    std::vector<std::string> presets;
    GetSizePresets(presets);
    for (const std::string& preset : presets)
        sizeList_->addItem(QString::fromStdString(preset));
}

void CCustomCutOutImg::RefreshSizeCombo()
{
    int w = 0, h = 0;
    if (sizeList_->currentIndex() < 0 || !ParseCutOutSizeText(sizeList_->currentText().toStdString(), w, h))
        return;
    if (win::SIZE{w, h} == geometry_.CutSize())
        return;
    FillSizeList(true);
    sizeList_->setCurrentIndex(0);
}

void CCustomCutOutImg::OnSizePopup()
{
    const QString before = sizeList_->currentIndex() >= 0 ? sizeList_->currentText() : QString();
    FillSizeList(false);
    int select = -1;
    for (int i = 0; i < sizeList_->count(); ++i)
        if (sizeList_->itemText(i) == before)
            select = i;
    const QSignalBlocker quiet(sizeList_);
    sizeList_->setCurrentIndex(select);
}

void CCustomCutOutImg::OnSizePopupClosed()
{
    if (sizeList_->currentIndex() >= 0)
        return;
    const std::string current = CutOutSizeText(geometry_.CutSize().cx, geometry_.CutSize().cy);
    std::vector<std::string> presets;
    GetSizePresets(presets);
    FillSizeList(std::find(presets.begin(), presets.end(), current) == presets.end());
    const QSignalBlocker quiet(sizeList_);
    sizeList_->setCurrentIndex(sizeList_->findText(QString::fromStdString(current)));
}

void CCustomCutOutImg::OnSizeChosen(int index)
{
    int w = 0, h = 0;
    if (index < 0 || !ParseCutOutSizeText(sizeList_->itemText(index).toStdString(), w, h))
        return;
    SetEditValue(kWidthEdit, geometry_.SetCutWidth(w));
    SetEditValue(kHeightEdit, geometry_.SetCutHeight(h));
    SetEditValue(kXEdit, geometry_.SetCutX(EditValue(kXEdit)));
    SetEditValue(kYEdit, geometry_.SetCutY(EditValue(kYEdit)));
    FrameGetsRect();
    FullRedraw();
}

int CCustomCutOutImg::EditValue(int id) const
{
    const auto* edit = qobject_cast<const QLineEdit*>(Control(id));
    return edit ? edit->text().trimmed().toInt() : 0;
}

void CCustomCutOutImg::SetEditValue(int id, int value)
{
    if (auto* edit = qobject_cast<QLineEdit*>(Control(id)))
        edit->setText(QString::number(value));
}

void CCustomCutOutImg::ApplyEdit(int id)
{
    switch (id) {
    case kXEdit: SetEditValue(kXEdit, geometry_.SetCutX(EditValue(kXEdit))); break;
    case kYEdit: SetEditValue(kYEdit, geometry_.SetCutY(EditValue(kYEdit))); break;
    case kWidthEdit:
        SetEditValue(kWidthEdit, geometry_.SetCutWidth(geometry_.ClampCutWidth(EditValue(kWidthEdit))));
        SetEditValue(kXEdit, geometry_.SetCutX(EditValue(kXEdit)));
        break;
    case kHeightEdit:
        SetEditValue(kHeightEdit, geometry_.SetCutHeight(geometry_.ClampCutHeight(EditValue(kHeightEdit))));
        SetEditValue(kYEdit, geometry_.SetCutY(EditValue(kYEdit)));
        break;
    default: return;
    }
    FrameGetsRect();
    FullRedraw();
    if (id == kWidthEdit || id == kHeightEdit)
        RefreshSizeCombo();
}

void CCustomCutOutImg::StepPosition(int id, int up)
{
    SetEditValue(id, EditValue(id) + up * geometry_.PositionStep());
    ApplyEdit(id);
}

void CCustomCutOutImg::StepSize(int id, int up)
{
    int v = EditValue(id);
    if (id == kWidthEdit && v < GetMinCutWidth())
        v = GetMinCutWidth();
    else if (id == kWidthEdit && v > GetMaxCutWidth())
        v = GetMaxCutWidth();
    else
        v += 4 * up;
    SetEditValue(id, v);
    ApplyEdit(id);
}

bool CCustomCutOutImg::eventFilter(QObject* watched, QEvent* event)
{
    const int id = watched->objectName().toInt();
    const bool edit = id == kXEdit || id == kYEdit || id == kWidthEdit || id == kHeightEdit;
    if (edit && event->type() == QEvent::FocusOut) {
        ApplyEdit(id);
    } else if (edit && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            // Enter in an edit applies it; the dialog stays open.
            ApplyEdit(id);
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void CCustomCutOutImg::Zoom(bool in)
{
    if (in)
        geometry_.ZoomIn();
    else
        geometry_.ZoomOut();
    zoomText_->setText(QString::number(geometry_.Zoom()));
    UpdateEdits(false);
    FullRedraw();
}

void CCustomCutOutImg::Centre()
{
    geometry_.CentreCut();
    FrameGetsRect();
    UpdateEdits(false);
    FullRedraw();
}

void CCustomCutOutImg::SetResize(int resize)
{
    geometry_.SetResize(resize);
    FrameGetsRect();
    UpdateEdits(false);
    FullRedraw();
}

void CCustomCutOutImg::SetBinning(int mode)
{
    geometry_.SetBinning(mode);
    InitBinningButtons();
    FrameGetsRect();
    UpdateEdits(false);
    FullRedraw();
}

void CCustomCutOutImg::FrameGetsRect()
{
    if (shape_)
        shape_->SetRect(geometry_.OutputToFrameSpace(geometry_.CutRect()));
}

void CCustomCutOutImg::ApplyColours()
{
    frameColour_ = CutOutFrameColour(colourIndex_);
    handleColour_ = CutOutHandleColour(colourIndex_);
}

void CCustomCutOutImg::FullRedraw() { update(0, 0, kSide, kSide); }

void CCustomCutOutImg::accept()
{
    geometry_.RoundSizeUpTo4();
    QDialog::accept();
}

void CCustomCutOutImg::paintEvent(QPaintEvent*)
{
    const int scale = geometry_.GetEffectiveScale();
    if (frame_ && (previewZoom_ != geometry_.Zoom() || previewScale_ != scale)) {
        preview_ = MakeCutOutPreview(*frame_, geometry_.PreviewSourceRect(), kSide, view_.flipTopBottom,
                                     view_.flipLeftRight, kBackground);
        previewZoom_ = geometry_.Zoom();
        previewScale_ = scale;
    }
    QPainter painter(this);
    painter.setClipRect(0, 0, kSide, kSide);
    if (frame_)
        painter.drawImage(0, 0, preview_);
    else
        painter.fillRect(0, 0, kSide, kSide, kBackground);
    UpdateFrame(painter);
}

void CCustomCutOutImg::UpdateFrame(QPainter& painter)
{
    if (!shape_) {
        shape_ = CreateShapeFrame(0, {0, 0}, {GetFrameSpaceWidth(), GetFrameSpaceHeight()});
        shape_->dragSize = view_.dragSize;
        shape_->minSideSize = view_.miniSideSize;
        shape_->dragPosEx = view_.dragPosEx;
        shape_->moveAddSize = view_.moveAddSize;
        shape_->HandleEvent(ShapeEvent::Arm, {0, 0});
        shape_->SetState(ShapeState::Idle);
        shape_->SetRect(geometry_.OutputToFrameSpace(geometry_.CutRect()));
    }
    win::RECT r, o{0, 0, 0, 0};
    if (IsLive(shape_->state)) {
        shape_->GetDragRect(r);
        shape_->GetRect(o);
    } else {
        shape_->GetRect(r);
    }
    DrawFrame(painter, r, o);
}

void CCustomCutOutImg::DrawFrame(QPainter& painter, const win::RECT& r, const win::RECT& o)
{
    const bool tracking = shape_->IsDragging();
    const int e = static_cast<int>(geometry_.Zoom() / 100.0 + 0.99);
    const auto shown = [&](const win::RECT& frameRect) {
        const win::RECT out = geometry_.FrameSpaceToOutput(frameRect);
        return Grow(geometry_.OutputToPreview(Grow(out, -1)), e);
    };
    const win::RECT rp = shown(r);
    const win::RECT hr = shape_->HandlesOffset() ? Grow(rp, shape_->dragSize) : rp;
    std::vector<win::POINT> points;
    for (int i = 1; i <= 8; ++i) {
        win::POINT p;
        if (!shape_->GetHandlePoint(i, p)) {
            points.push_back(p);
            continue;
        }
        const int mx = (hr.left + hr.right) / 2, my = (hr.top + hr.bottom) / 2;
        p.x = (i == 1 || i == 4 || i == 8) ? hr.left : (i == 2 || i == 3 || i == 6) ? hr.right : mx;
        p.y = (i == 1 || i == 2 || i == 5) ? hr.top : (i == 3 || i == 4 || i == 7) ? hr.bottom : my;
        points.push_back(p);
    }
    SquareFrame::DrawOutline(painter, rp, Qt::SolidLine, frameColour_);
    if (!tracking) {
        std::vector<win::POINT> set;
        for (const win::POINT& p : points)
            if (!IsUnsetPoint(p))
                set.push_back(p);
        shape_->DrawHandles(painter, set, Qt::SolidLine, handleColour_, frameColour_);
    }
    if (!(o == win::RECT{0, 0, 0, 0}) && !IsUnsetRect(o)) {
        painter.setBackgroundMode(Qt::TransparentMode);
        SquareFrame::DrawOutline(painter, shown(o), Qt::DotLine, frameColour_);
    }
    shape_->screenRect = rp;
    shape_->screenHandles = points;
}

void CCustomCutOutImg::mousePressEvent(QMouseEvent* event)
{
    const QPoint at = event->position().toPoint();
    if (event->button() == Qt::RightButton) {
        if (!captured_) {
            colourIndex_ = colourIndex_ >= 0 && colourIndex_ < 7 ? colourIndex_ + 1 : 0;
            ApplyColours();
            FullRedraw();
        }
        return;
    }
    if (event->button() != Qt::LeftButton || at.x() < 0 || at.y() < 0 || at.x() >= kSide || at.y() >= kSide)
        return;
    captured_ = true;
    if (!shape_)
        return;
    const win::POINT p = geometry_.FrameSpacePoint({at.x(), at.y()});
    shape_->screenPoint = {at.x(), at.y()};
    if (shape_->IsOutside(p)) {
        // A press away from the frame draws a new rectangle from there.
        shape_ = CreateShapeFrame(0, {0, 0}, {GetFrameSpaceWidth(), GetFrameSpaceHeight()});
        shape_->dragSize = view_.dragSize;
        shape_->minSideSize = view_.miniSideSize;
        shape_->dragPosEx = view_.dragPosEx;
        shape_->moveAddSize = view_.moveAddSize;
        shape_->HandleEvent(ShapeEvent::Arm, p);
        shape_->HandleEvent(ShapeEvent::Press, p);
        shape_->HandleEvent(ShapeEvent::Move, p);
    } else {
        shape_->HandleEvent(ShapeEvent::Press, p);
    }
    const win::RECT cut = geometry_.CutRect();
    const win::RECT image = Grow(geometry_.ImageRect(), 1);
    const bool inside = cut.left >= image.left && cut.right <= image.right && cut.top >= image.top &&
                        cut.bottom <= image.bottom;
    if (!narrowed_ && inside) {
        // A cut-out inside the image stays inside it for this drag.
        narrowed_ = true;
        const win::RECT shownImage = geometry_.ImageRectInPreview();
        shape_->SetBounds(geometry_.FrameSpacePoint({shownImage.left, shownImage.top}),
                          geometry_.FrameSpacePoint({shownImage.right, shownImage.bottom}));
    }
    FullRedraw();
}

void CCustomCutOutImg::mouseMoveEvent(QMouseEvent* event)
{
    if (!shape_)
        return;
    const QPoint at = event->position().toPoint();
    shape_->screenPoint = {at.x(), at.y()};
    shape_->HandleEvent(ShapeEvent::Move, geometry_.FrameSpacePoint({at.x(), at.y()}));
    UpdateCursor();
    if (shape_->IsDragging())
        FullRedraw();
}

void CCustomCutOutImg::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    if (captured_ && shape_) {
        const QPoint at = event->position().toPoint();
        shape_->HandleEvent(ShapeEvent::Release, geometry_.FrameSpacePoint({at.x(), at.y()}));
        win::RECT r;
        shape_->GetRect(r);
        if (!geometry_.NormalizeFrameRect(r)) {
            shape_->SetRect(r);
            shape_->GetRect(r);
        }
        if (narrowed_) {
            narrowed_ = false;
            shape_->SetBounds({0, 0}, {GetFrameSpaceWidth(), GetFrameSpaceHeight()});
        }
        geometry_.SetCutRect(geometry_.FrameSpaceToOutput(r));
        geometry_.KeepCutInsideImage();
        FrameGetsRect();
        UpdateEdits(false);
        FullRedraw();
    }
    captured_ = false;
}

void CCustomCutOutImg::UpdateCursor()
{
    if (!captured_ && (shape_->screenPoint.x < 0 || shape_->screenPoint.y < 0 || shape_->screenPoint.x >= kSide ||
                       shape_->screenPoint.y >= kSide)) {
        unsetCursor();
        return;
    }
    if (shape_->vertexInvalid) {
        setCursor(Qt::ForbiddenCursor);
        return;
    }
    switch (shape_->hitCode) {
    case 0: setCursor(Qt::SizeAllCursor); break;
    case 1:
    case 3: setCursor(Qt::SizeFDiagCursor); break;
    case 2:
    case 4: setCursor(Qt::SizeBDiagCursor); break;
    case 5:
    case 7: setCursor(Qt::SizeVerCursor); break;
    case 6:
    case 8: setCursor(Qt::SizeHorCursor); break;
    case -1: setCursor(Qt::ArrowCursor); break;
    default: break;
    }
}

} // namespace conversion
