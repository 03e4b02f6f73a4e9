#include "options/ui/ReportExportTargetFrameDlg.h"

#include "foundation/TextFormat.h"
#include "options/AppSettingsStore.h"
#include "platform/app/MessageBox.h"
#include "platform/ui/StringText.h"
#include "strings/StringIds.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <set>

namespace {

QTableWidget* Table(QWidget* owner, const char* name, std::initializer_list<std::pair<uint32_t, int>> columns)
{
    auto* table = new QTableWidget(0, int(columns.size()), owner);
    table->setObjectName(QString::fromLatin1(name));
    QStringList headers;
    int c = 0;
    for (const auto& [id, width] : columns) {
        headers << ui::StringText(id);
        table->setColumnWidth(c++, width);
    }
    table->setHorizontalHeaderLabels(headers);
    table->horizontalHeader()->setStretchLastSection(true);
    table->verticalHeader()->setVisible(false);
    table->setShowGrid(true);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    return table;
}

QButtonGroup* FrameOrTime(QWidget* owner, QGridLayout* grid, int row, const QString& caption, const char* name)
{
    grid->addWidget(new QLabel(caption, owner), row, 0);
    auto* group = new QButtonGroup(owner);
    auto* frame = new QRadioButton(ui::StringText(IDS_REPORT_ROW_FRAME), owner);
    auto* time = new QRadioButton(ui::StringText(uitext::RelTime), owner);
    frame->setObjectName(QString::fromLatin1(name) + "Frame");
    time->setObjectName(QString::fromLatin1(name) + "Time");
    group->addButton(frame, 0);
    group->addButton(time, 1);
    grid->addWidget(frame, row, 1);
    grid->addWidget(time, row, 2);
    return group;
}

QString Six(double value) { return QString::fromStdString(DoubleToCString(value, 6)); }

int Ask(uint32_t id, uint32_t type)
{
    return ui::MessageBox(win::LoadStringText(id), type, win::LoadStringText(IDS_PROGRAM_NAME));
}

} // namespace

CReportExportTargetFrameDlg::CReportExportTargetFrameDlg(_APP_SETTINGS& store, std::unique_ptr<ReportTimeAxis> axis,
                                                         const ReportTestTexts& test, QWidget* parent)
    : QWidget(parent), store_(store), axis_(std::move(axis)), record_(store.ReportFrame)
{
    setObjectName(QStringLiteral("CReportExportTargetFrameDlg"));
    auto* layout = new QVBoxLayout(this);
    auto* infoBox = new QGroupBox(ui::StringText(uitext::TestInfo), this);
    auto* infoLayout = new QVBoxLayout(infoBox);
    info_ = Table(infoBox, "testInfo",
                  {{IDS_REPORT_COL_OUTPUT, 60}, {IDS_REPORT_COL_HEADER, 100}, {IDS_REPORT_COL_CONTENTS, 380}});
    const std::pair<uint32_t, std::string> rows[] = {
        {IDS_REPORT_INFO_NAME, test.name},       {IDS_REPORT_INFO_DATE, test.date},
        {IDS_REPORT_INFO_NUMBER, test.number},   {IDS_REPORT_INFO_TYPE, test.type},
        {IDS_REPORT_INFO_PROJECT, test.project}, {IDS_REPORT_INFO_COMMENT, test.comment}};
    for (const auto& [caption, text] : rows) {
        const int r = info_->rowCount();
        info_->insertRow(r);
        auto* check = new QTableWidgetItem;
        check->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable | Qt::ItemIsSelectable);
        info_->setItem(r, 0, check);
        info_->setItem(r, 1, new QTableWidgetItem(ui::StringText(caption)));
        info_->setItem(r, 2, new QTableWidgetItem(QString::fromStdString(text)));
    }
    // All six rows in sight.
    info_->setFixedHeight(info_->horizontalHeader()->sizeHint().height() +
                          6 * info_->verticalHeader()->defaultSectionSize() + 4);
    infoLayout->addWidget(info_);
    layout->addWidget(infoBox);

    auto* framesBox = new QGroupBox(ui::StringText(uitext::ExportFrames), this);
    auto* framesLayout = new QHBoxLayout(framesBox);
    // A row keeps the block of its position: one layout position per block
    // may read the same frame or time.
    frames_ = Table(framesBox, "frameList",
                    {{IDS_REPORT_COL_TYPE, 80}, {IDS_REPORT_COL_VALUE, 300}, {conversion::IDS_BLOCK, 60}});
    framesLayout->addWidget(frames_, 1);
    auto* frameButtons = new QVBoxLayout;
    auto* addCurrent = new QPushButton(ui::StringText(uitext::AddCurrentFrame), framesBox);
    addCurrent->setObjectName(QStringLiteral("addCurrent"));
    deleteSelected_ = new QPushButton(ui::StringText(uitext::DeleteSelectedFrame), framesBox);
    deleteSelected_->setObjectName(QStringLiteral("deleteSelected"));
    deleteAll_ = new QPushButton(ui::StringText(uitext::DeleteAllFrames), framesBox);
    deleteAll_->setObjectName(QStringLiteral("deleteAll"));
    for (QPushButton* b : {addCurrent, deleteSelected_, deleteAll_}) {
        b->setAutoDefault(false);
        frameButtons->addWidget(b);
    }
    frameButtons->addStretch();
    framesLayout->addLayout(frameButtons);
    layout->addWidget(framesBox, 1);

    auto* batchBox = new QGroupBox(ui::StringText(uitext::BatchFrameExportSettings), this);
    auto* grid = new QGridLayout(batchBox);
    startType_ = FrameOrTime(batchBox, grid, 0, ui::StringText(uitext::Begin), "begin");
    intervalType_ = FrameOrTime(batchBox, grid, 1, ui::StringText(uitext::Interval), "interval");
    countType_ = FrameOrTime(batchBox, grid, 2, ui::StringText(uitext::NumOfOutput), "count");
    begin_ = new QLineEdit(batchBox);
    interval_ = new QLineEdit(batchBox);
    count_ = new QLineEdit(batchBox);
    beginUnit_ = new QLabel(batchBox);
    intervalUnit_ = new QLabel(batchBox);
    countUnit_ = new QLabel(batchBox);
    const std::tuple<QLineEdit*, QLabel*, const char*> edits[] = {
        {begin_, beginUnit_, "beginValue"}, {interval_, intervalUnit_, "intervalValue"}, {count_, countUnit_, "countValue"}};
    int row = 0;
    for (const auto& [edit, unit, name] : edits) {
        edit->setObjectName(QString::fromLatin1(name));
        unit->setObjectName(QString::fromLatin1(name) + "Unit");
        grid->addWidget(edit, row, 3);
        grid->addWidget(unit, row++, 4);
    }
    setBegin_ = new QPushButton(ui::StringText(uitext::SetCurrentFrameToBegin), batchBox);
    setBegin_->setObjectName(QStringLiteral("setBegin"));
    follow_ = new QPushButton(ui::StringText(uitext::FollowPlayRange), batchBox);
    follow_->setObjectName(QStringLiteral("followPlayRange"));
    follow_->setCheckable(true);
    auto* addFrames = new QPushButton(ui::StringText(uitext::AddFrames), batchBox);
    addFrames->setObjectName(QStringLiteral("addFrames"));
    for (QPushButton* b : {setBegin_, follow_, addFrames})
        b->setAutoDefault(false);
    grid->addWidget(setBegin_, 0, 5);
    grid->addWidget(follow_, 1, 5);
    grid->addWidget(addFrames, 2, 5);
    layout->addWidget(batchBox);

    connect(info_, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* item) {
        // The "Output" cell reads as its check.
        const QString text = item->checkState() == Qt::Checked ? QStringLiteral("TRUE") : QStringLiteral("FALSE");
        if (item->column() == 0 && item->text() != text)
            item->setText(text);
    });
    connect(addCurrent, &QPushButton::clicked, this, &CReportExportTargetFrameDlg::OnAddCurrentFrame);
    connect(deleteSelected_, &QPushButton::clicked, this, &CReportExportTargetFrameDlg::OnDeleteSelected);
    connect(deleteAll_, &QPushButton::clicked, this, &CReportExportTargetFrameDlg::OnDeleteAll);
    connect(setBegin_, &QPushButton::clicked, this, &CReportExportTargetFrameDlg::OnSetCurrentFrameToBegin);
    connect(addFrames, &QPushButton::clicked, this, &CReportExportTargetFrameDlg::OnAddFrames);
    connect(follow_, &QPushButton::clicked, this, [this] {
        Pull();
        if (record_.BatchFollowPlayRange)
            UpdateFrameFields();
        UpdateButtons();
    });
    for (QButtonGroup* group : {startType_, intervalType_, countType_})
        connect(group, &QButtonGroup::idClicked, this, [this] {
            Pull();
            UpdateUnitLabels();
            if (record_.BatchFollowPlayRange)
                UpdateFrameFields();
        });
    connect(begin_, &QLineEdit::editingFinished, this, [this] { CheckValue(begin_, record_.BatchStartValue, true); });
    connect(interval_, &QLineEdit::editingFinished, this, [this] {
        CheckValue(interval_, record_.BatchIntervalValue, false);
        if (record_.BatchFollowPlayRange)
            UpdateFrameFields();
    });
    connect(count_, &QLineEdit::editingFinished, this,
            [this] { CheckValue(count_, record_.BatchOutputCountValue, false); });
    Push();
    UpdateButtons();
    UpdateUnitLabels();
}

CReportExportTargetFrameDlg::~CReportExportTargetFrameDlg() = default;

void CReportExportTargetFrameDlg::Push()
{
    const int32_t flags[] = {record_.TestNameVisible,  record_.TestDateVisible,    record_.TestNumberVisible,
                             record_.TestTypeVisible,  record_.TestProjectVisible, record_.TestCommentVisible};
    for (int r = 0; r < 6; ++r) {
        info_->item(r, 0)->setCheckState(flags[r] ? Qt::Checked : Qt::Unchecked);
        info_->item(r, 0)->setText(flags[r] ? QStringLiteral("TRUE") : QStringLiteral("FALSE"));
    }
    startType_->button(record_.BatchStartType == 0 ? 0 : 1)->setChecked(true);
    intervalType_->button(record_.BatchIntervalType == 0 ? 0 : 1)->setChecked(true);
    countType_->button(record_.BatchOutputCountType == 0 ? 0 : 1)->setChecked(true);
    begin_->setText(Six(record_.BatchStartValue));
    interval_->setText(Six(record_.BatchIntervalValue));
    count_->setText(Six(record_.BatchOutputCountValue));
    follow_->setChecked(record_.BatchFollowPlayRange != 0);
}

void CReportExportTargetFrameDlg::Pull()
{
    int32_t* flags[] = {&record_.TestNameVisible,  &record_.TestDateVisible,    &record_.TestNumberVisible,
                        &record_.TestTypeVisible,  &record_.TestProjectVisible, &record_.TestCommentVisible};
    for (int r = 0; r < 6; ++r)
        *flags[r] = info_->item(r, 0)->checkState() == Qt::Checked ? 1 : 0;
    record_.BatchStartType = startType_->checkedId();
    record_.BatchIntervalType = intervalType_->checkedId();
    record_.BatchOutputCountType = countType_->checkedId();
    record_.BatchStartValue = CStringToDouble(begin_->text().toStdString());
    record_.BatchIntervalValue = CStringToDouble(interval_->text().toStdString());
    record_.BatchOutputCountValue = CStringToDouble(count_->text().toStdString());
    record_.BatchFollowPlayRange = follow_->isChecked() ? 1 : 0;
}

const ReportFrameSettings& CReportExportTargetFrameDlg::Record()
{
    Pull();
    return record_;
}

void CReportExportTargetFrameDlg::CheckValue(QLineEdit* edit, double& field, bool anyNumber)
{
    const std::string text = edit->text().toStdString();
    if (IsNumericCString(text) && (anyNumber || CStringToDouble(text) > 0))
        Pull();
    else
        edit->setText(Six(field));
}

void CReportExportTargetFrameDlg::UpdateButtons()
{
    const bool rows = frames_->rowCount() > 0;
    deleteSelected_->setEnabled(rows);
    deleteAll_->setEnabled(rows);
    const bool free = !follow_->isChecked();
    begin_->setEnabled(free);
    count_->setEnabled(free);
    setBegin_->setEnabled(free);
}

void CReportExportTargetFrameDlg::UpdateUnitLabels()
{
    const auto unit = [](int32_t type) {
        return type == 0 ? ui::StringText(IDS_REPORT_ROW_FRAME) : QStringLiteral("sec");
    };
    beginUnit_->setText(unit(record_.BatchStartType));
    intervalUnit_->setText(unit(record_.BatchIntervalType));
    countUnit_->setText(unit(record_.BatchOutputCountType));
}

bool CReportExportTargetFrameDlg::UpdateFrameFields()
{
    Pull();
    if (!FollowPlayRange(record_, *axis_))
        return false;
    Push();
    return true;
}

void CReportExportTargetFrameDlg::AddFrameRow(int32_t kind, double value, int16_t block)
{
    if (kind != 0 && kind != 1)
        return;
    const int r = frames_->rowCount();
    frames_->insertRow(r);
    frames_->setItem(r, 0, new QTableWidgetItem(QString::fromStdString(FrameRowTypeText(kind))));
    frames_->setItem(r, 1, new QTableWidgetItem(QString::fromStdString(FrameRowValueText(kind, value))));
    auto* blockItem = new QTableWidgetItem(QString::fromStdString(FrameRowBlockText(block)));
    blockItem->setData(Qt::UserRole, int(block));
    frames_->setItem(r, 2, blockItem);
}

void CReportExportTargetFrameDlg::OnAddCurrentFrame()
{
    AddFrameRow(1, axis_->FrameToTime(axis_->CurrentFrame()), axis_->CurrentBlock());
    UpdateButtons();
}

void CReportExportTargetFrameDlg::OnSetCurrentFrameToBegin()
{
    Pull();
    const int32_t frame = axis_->CurrentFrame();
    record_.BatchStartValue = record_.BatchStartType == 1 ? axis_->FrameToTime(frame) : frame;
    Push();
}

void CReportExportTargetFrameDlg::OnAddFrames()
{
    Pull();
    ReportFrameSettings batch = record_;
    switch (CheckBatch(batch, axis_->Rate())) {
    case BatchCheck::NotPositive:
        Ask(IDS_REPORT_POSITIVE_VALUES, ui::MB_OK | ui::MB_ICONWARNING);
        return;
    case BatchCheck::IntervalBelowFrame: {
        const int answer = Ask(IDS_REPORT_FIX_INTERVAL, ui::MB_YESNOCANCEL | ui::MB_ICONQUESTION);
        if (answer == ui::IDCANCEL)
            return;
        if (answer == ui::IDYES) {
            record_.BatchIntervalValue = 1.0 / axis_->Rate();
            Push();
            if (record_.BatchFollowPlayRange)
                UpdateFrameFields();
            // The edit shows the recomputed count; the batch keeps the one asked for.
            batch.BatchIntervalValue = record_.BatchIntervalValue;
        }
        break;
    }
    case BatchCheck::Ok: break;
    }
    for (const ReportFrameEntry& row : GenerateBatch(batch, *axis_))
        AddFrameRow(row.kind, row.value, row.block);
    UpdateButtons();
}

void CReportExportTargetFrameDlg::OnDeleteSelected()
{
    std::set<int> rows;
    for (const QModelIndex& index : frames_->selectionModel()->selectedRows())
        rows.insert(index.row());
    for (auto it = rows.rbegin(); it != rows.rend(); ++it)
        frames_->removeRow(*it);
    UpdateButtons();
}

void CReportExportTargetFrameDlg::OnDeleteAll()
{
    if (Ask(IDS_REPORT_DELETE_ALL, ui::MB_OKCANCEL | ui::MB_ICONQUESTION) != ui::IDOK)
        return;
    frames_->setRowCount(0);
    UpdateButtons();
}

std::vector<ReportFrameEntry> CReportExportTargetFrameDlg::GetFrameEntries() const
{
    std::vector<ReportFrameEntry> entries;
    for (int r = 0; r < frames_->rowCount(); ++r)
        entries.push_back(ParseFrameRow(frames_->item(r, 0)->text().toStdString(),
                                        frames_->item(r, 1)->text().toStdString(),
                                        static_cast<int16_t>(frames_->item(r, 2)->data(Qt::UserRole).toInt())));
    return entries;
}

int CReportExportTargetFrameDlg::FrameCount() const { return frames_->rowCount(); }

void CReportExportTargetFrameDlg::showEvent(QShowEvent* event)
{
    Pull();
    if (record_.BatchFollowPlayRange)
        UpdateFrameFields();
    UpdateButtons();
    UpdateUnitLabels();
    QWidget::showEvent(event);
}

void CReportExportTargetFrameDlg::hideEvent(QHideEvent* event)
{
    Pull();
    store_.ReportFrame = record_;
    QWidget::hideEvent(event);
}
