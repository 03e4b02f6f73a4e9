#include "overlay/ui/ImageMeasurementTrackParamDlg.h"

#include "foundation/TextFormat.h"
#include "overlay/BitmapHelpers.h"
#include "overlay/IMTrackList.h"
#include "overlay/MeasureDocument.h"
#include "overlay/MeasurementHost.h"
#include "overlay/MeasurementOptions.h"
#include "overlay/RectHelpers.h"
#include "platform/ui/UpDownArrows.h"
#include "platform/win/Format.h"
#include "platform/ui/StringText.h"
#include "strings/StringIds.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {

// The whole text is a number (an empty text is 0) within [low, high].
bool Accepts(const QString& text, int low, int high)
{
    if (text.isEmpty())
        return low <= 0 && 0 <= high;
    bool ok = false;
    const int value = text.toInt(&ok);
    return ok && value >= low && value <= high;
}

int Number(const QLineEdit* edit) { return CStringToLong(edit->text().toStdString()); }

} // namespace

CImageMeasurementTrackParamDlg::CImageMeasurementTrackParamDlg(QWidget* parent) : CImageMeasurementTabDlg(parent)
{
    setWindowTitle(ui::StringText(measure::text::PageTrackParams));
    auto* layout = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    top->addWidget(new QLabel(ui::StringText(measure::text::TrackPoint), this));
    points_ = new QComboBox(this);
    points_->setObjectName(QStringLiteral("2646"));
    points_->setMaxVisibleItems(6);
    top->addWidget(points_, 1);
    layout->addLayout(top);

    // Each edit with its arrows: a step goes through the edit's text, so it
    // is checked and applied as a typed number is.
    const auto makeEdit = [this](Field& field, int id, int spinId, int low, int high) {
        field.box = new QWidget(this);
        auto* row = new QHBoxLayout(field.box);
        row->setContentsMargins(0, 0, 0, 0);
        row->setSpacing(0);
        field.edit = new QLineEdit(field.box);
        field.edit->setObjectName(QString::number(id));
        field.edit->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), field.edit));
        field.low = low;
        field.high = high;
        connect(field.edit, &QLineEdit::textChanged, this, [this, &field] { OnEdited(field); });
        auto* arrows = new ui::UpDownArrows(field.box);
        arrows->setObjectName(QString::number(spinId));
        arrows->SetBuddyEdit(field.edit);
        connect(arrows, &ui::UpDownArrows::arrowed, this, [&field](int up) {
            const int value = std::clamp(Number(field.edit) + up, field.low, field.high);
            field.edit->setText(QString::number(value));
        });
        row->addWidget(field.edit);
        row->addWidget(arrows);
    };
    makeEdit(width_, 1765, 2649, 1, 128);
    makeEdit(height_, 1766, 1131, 1, 128);
    makeEdit(interval_, 1768, 1133, 1, 1000);
    makeEdit(searchW_, 1769, 1134, 1, 1000);
    makeEdit(searchH_, 1770, 1135, 1, 1000);
    makeEdit(threshold_, 1767, 1132, 0, 100);

    auto* templ = new QGroupBox(ui::StringText(measure::text::TemplateSize), this);
    auto* tg = new QGridLayout(templ);
    tg->addWidget(new QLabel(ui::StringText(measure::text::Width), templ), 0, 0);
    tg->addWidget(width_.box, 0, 1);
    tg->addWidget(new QLabel(ui::StringText(measure::text::Height), templ), 0, 2);
    tg->addWidget(height_.box, 0, 3);
    tg->addWidget(new QLabel(ui::StringText(measure::text::Pixel), templ), 0, 4);
    square_ = new QCheckBox(ui::StringText(measure::text::KeepsSquare), templ);
    square_->setObjectName(QStringLiteral("2652"));
    tg->addWidget(square_, 1, 0, 1, 3);
    layout->addWidget(templ);

    auto* upd = new QGroupBox(ui::StringText(measure::text::UpdateTemplate), this);
    auto* ug = new QGridLayout(upd);
    update_ = new QRadioButton(ui::StringText(measure::text::Update), upd);
    update_->setObjectName(QStringLiteral("2655"));
    noUpdate_ = new QRadioButton(ui::StringText(measure::text::NotUpdate), upd);
    noUpdate_->setObjectName(QStringLiteral("2657"));
    ug->addWidget(update_, 0, 0);
    ug->addWidget(new QLabel(ui::StringText(measure::text::UpdateEvery), upd), 0, 1);
    ug->addWidget(interval_.box, 0, 2);
    ug->addWidget(noUpdate_, 1, 0);
    ug->addWidget(new QLabel(ui::StringText(measure::text::UseFirstFrame), upd), 1, 1, 1, 2);
    layout->addWidget(upd);

    auto* search = new QGroupBox(ui::StringText(measure::text::SearchArea), this);
    auto* sg = new QGridLayout(search);
    sg->addWidget(new QLabel(ui::StringText(measure::text::WidthPercent), search), 0, 0);
    sg->addWidget(searchW_.box, 0, 1);
    sg->addWidget(new QLabel(ui::StringText(measure::text::HeightPercent), search), 0, 2);
    sg->addWidget(searchH_.box, 0, 3);
    sameRate_ = new QCheckBox(ui::StringText(measure::text::KeepsSameRate), search);
    sameRate_->setObjectName(QStringLiteral("1934"));
    sg->addWidget(sameRate_, 1, 0, 1, 3);
    layout->addWidget(search);

    auto* th = new QHBoxLayout;
    th->addWidget(new QLabel(ui::StringText(measure::text::UnderThreshold), this));
    th->addWidget(threshold_.edit);
    confirm_ = new QCheckBox(ui::StringText(measure::text::ConfirmStop), this);
    confirm_->setObjectName(QStringLiteral("1935"));
    th->addWidget(confirm_);
    layout->addLayout(th);
    layout->addStretch();

    connect(points_, &QComboBox::activated, this, [this] {
        if (IMTrackList* list = GetTrackList())
            list->selectedId = GetSelectedTrackPointId();
        LoadParams();
        Redraw();
        emit selectionChanged();
    });
    connect(square_, &QCheckBox::toggled, this, [this](bool on) {
        if (!initialised_ || writing_)
            return;
        if (on)
            height_.edit->setText(width_.edit->text());
        ApplyParams();
    });
    connect(sameRate_, &QCheckBox::toggled, this, [this](bool on) {
        if (!initialised_ || writing_)
            return;
        if (on)
            searchH_.edit->setText(searchW_.edit->text());
        ApplyParams();
    });
    for (QAbstractButton* b : std::initializer_list<QAbstractButton*>{update_, noUpdate_, confirm_})
        connect(b, &QAbstractButton::clicked, this, [this] {
            if (initialised_ && !writing_)
                ApplyParams();
        });

    LoadParams();
    FillTrackPointList();
    initialised_ = true;
}

void CImageMeasurementTrackParamDlg::WriteFields(int w, int h, bool square, bool update, int interval, int sw, int sh,
                                                 bool sameRate, int threshold, bool confirm)
{
    writing_ = true;
    const auto set = [](Field& f, int v) {
        f.edit->setText(QString::number(v));
        f.accepted = f.edit->text();
    };
    set(width_, w);
    set(height_, h);
    set(interval_, interval);
    set(searchW_, sw);
    set(searchH_, sh);
    set(threshold_, threshold);
    square_->setChecked(square);
    (update ? update_ : noUpdate_)->setChecked(true);
    sameRate_->setChecked(sameRate);
    confirm_->setChecked(confirm);
    writing_ = false;
}

void CImageMeasurementTrackParamDlg::FillTrackPointList()
{
    points_->clear();
    points_->addItem(QString::fromStdString(LoadResString(measure::IDS_TRACK_DEFAULT)));
    const IMTrackList* list = GetTrackList();
    if (!list)
        return;
    int select = 0;
    for (int i = 0; i < list->GetCount(); ++i) {
        const IMPointData* p = list->GetAt(i);
        if (!p || p->type != IMPointTrack)
            continue;
        points_->addItem(QString::fromStdString(win::FormatString("%d: %s", p->id, p->name.c_str())));
        if (p->id == list->selectedId)
            select = points_->count() - 1;
    }
    points_->setCurrentIndex(select);
    LoadParams();
}

int32_t CImageMeasurementTrackParamDlg::GetSelectedTrackPointId() const
{
    const IMTrackList* list = GetTrackList();
    const int k = points_->currentIndex();
    if (!list || k < 1)
        return -1;
    int seen = 0;
    for (int i = 0; i < list->GetCount(); ++i) {
        const IMPointData* p = list->GetAt(i);
        if (p && p->type == IMPointTrack && ++seen == k)
            return p->id;
    }
    return -1;
}

void CImageMeasurementTrackParamDlg::LoadParams()
{
    const IMTrackList* list = GetTrackList();
    if (!list) {
        const MeasurementOptions o = MeasurementSettings().Load();
        WriteFields(o.templateWidth, o.templateHeight, o.templateFixSquare, o.templateUpdate, o.templateUpdateFrames,
                    o.searchWidthPercent, o.searchHeightPercent, o.searchFixSquare, o.thresholdPercent,
                    o.cancelTrackingEnabled);
        return;
    }
    const auto* r = dynamic_cast<const IMTrackData*>(list->FindById(list->selectedId));
    if (!r) {
        const MeasurementOptions o = MeasurementSettings().Load();
        WriteFields(o.templateWidth, o.templateHeight, o.templateFixSquare, o.templateUpdate, o.templateUpdateFrames,
                    o.searchWidthPercent, o.searchHeightPercent, o.searchFixSquare, o.thresholdPercent,
                    o.cancelTrackingEnabled);
        return;
    }
    const int tw = r->templateRect.right - r->templateRect.left + 1;
    const int th = r->templateRect.bottom - r->templateRect.top + 1;
    const int sw = static_cast<int>(std::trunc((r->searchRect.right - r->searchRect.left + 1) * 100.0 / tw));
    const int sh = static_cast<int>(std::trunc((r->searchRect.bottom - r->searchRect.top + 1) * 100.0 / th));
    WriteFields(tw, th, tw == th, r->templateUpdate, r->templateUpdateFrames, sw, sh, sw == sh,
                static_cast<int>(std::trunc(r->threshold * 100 + 1e-9)), r->cancelOnLowCorrelation);
}

void CImageMeasurementTrackParamDlg::ApplyParams()
{
    IMTrackList* list = GetTrackList();
    if (!list)
        return;
    auto* r = dynamic_cast<IMTrackData*>(list->FindById(list->selectedId));
    if (!r) {
        MeasurementOptions o = MeasurementSettings().Load();
        o.templateWidth = Number(width_.edit);
        o.templateHeight = Number(height_.edit);
        o.templateUpdateFrames = Number(interval_.edit);
        o.searchWidthPercent = Number(searchW_.edit);
        o.searchHeightPercent = Number(searchH_.edit);
        o.thresholdPercent = Number(threshold_.edit);
        o.templateFixSquare = square_->isChecked();
        o.searchFixSquare = sameRate_->isChecked();
        o.cancelTrackingEnabled = confirm_->isChecked();
        o.templateUpdate = update_->isChecked();
        MeasurementSettings().Store(o);
        Redraw();
        return;
    }
    const win::SIZE templ{Number(width_.edit), Number(height_.edit)};
    const win::SIZE search{Number(searchW_.edit) * templ.cx / 100, Number(searchH_.edit) * templ.cy / 100};
    r->templateUpdate = update_->isChecked();
    r->templateUpdateFrames = Number(interval_.edit);
    const MeasureDocument* document = Host() ? Host()->GetMeasureDocument() : nullptr;
    int32_t tl = 0, tt = 0;
    if (document && document->IsTrimmingEnabled()) {
        tl = document->GetTrimmingRect().left;
        tt = document->GetTrimmingRect().top;
    }
    const GdiRect area = RectAroundPoint(
        {static_cast<int32_t>(std::trunc(r->x)) - tl, static_cast<int32_t>(std::trunc(r->y)) - tt}, templ);
    QImage bitmap = CopyBitmapArea(Host() ? Host()->GetCurrentImage() : QImage(),
                                   GdiRect(area.left, area.top, area.right + 1, area.bottom + 1));
    r->SetTemplate(templ, search, std::move(bitmap), Number(threshold_.edit) / 100.0);
    r->cancelOnLowCorrelation = confirm_->isChecked();
    Redraw();
}

void CImageMeasurementTrackParamDlg::OnEdited(Field& field)
{
    if (!initialised_ || writing_)
        return;
    const QString text = field.edit->text();
    if (!Accepts(text, field.low, field.high)) {
        writing_ = true;
        field.edit->setText(field.accepted);
        writing_ = false;
        return;
    }
    field.accepted = text;
    writing_ = true;
    if (square_->isChecked() && (&field == &width_ || &field == &height_)) {
        Field& other = &field == &width_ ? height_ : width_;
        other.edit->setText(text);
        other.accepted = text;
    }
    if (sameRate_->isChecked() && (&field == &searchW_ || &field == &searchH_)) {
        Field& other = &field == &searchW_ ? searchH_ : searchW_;
        other.edit->setText(text);
        other.accepted = text;
    }
    writing_ = false;
    ApplyParams();
}

void CImageMeasurementTrackParamDlg::showEvent(QShowEvent* event)
{
    CImageMeasurementTabDlg::showEvent(event);
    FillTrackPointList();
}
