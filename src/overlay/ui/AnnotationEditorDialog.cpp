#include "overlay/ui/AnnotationEditorDialog.h"

#include "controls/FileDialogRules.h"
#include "controls/ui/ColorBtn.h"
#include "controls/ui/FileDlg2.h"
#include "controls/ui/ListDialog.h"
#include "foundation/FileHelpers.h"
#include "foundation/TextFormat.h"
#include "overlay/AnnotationCatalogue.h"
#include "overlay/BitmapHelpers.h"
#include "platform/app/MessageBox.h"
#include "platform/ui/StringText.h"
#include "strings/StringIds.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QRegularExpressionValidator>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QString Q(const std::string& text)
{
    return QString::fromStdString(text);
}

std::string S(const QString& text)
{
    return text.toStdString();
}

QComboBox* EditableCombo(QWidget* parent, const std::vector<const char*>& entries)
{
    auto* combo = new QComboBox(parent);
    combo->setEditable(true);
    combo->setInsertPolicy(QComboBox::NoInsert);
    for (const char* entry : entries)
        combo->addItem(QString::fromLatin1(entry));
    return combo;
}

QLineEdit* DigitsEdit(QWidget* parent)
{
    auto* edit = new QLineEdit(parent);
    // Digits only, as the numeric edit style lets through.
    edit->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), edit));
    edit->setMaximumWidth(70);
    return edit;
}

} // namespace

CAnnotationEditorDialog::CAnnotationEditorDialog(AnnotationEditorEnvironment environment, QWidget* parent)
    : ui::DialogBase(parent), env_(std::move(environment))
{
    setWindowTitle(ui::StringText(uitext::Annotation));
    destination_ = new QComboBox(this);
    related_ = new QCheckBox(ui::StringText(uitext::RelatedToFile), this);
    type_ = new QComboBox(this);
    borderColor_ = new CColorBtn(this);
    borderSize_ = EditableCombo(this, {"0", "1", "2", "3", "4", "5"});
    backColor_ = new CColorBtn(this);
    alpha_ = EditableCombo(this, {"0", "25", "50", "75", "100"});
    fontColor_ = new CColorBtn(this);
    fontSize_ = EditableCombo(this, {"8", "9", "10", "11", "12", "14", "16", "18", "20", "22", "24", "26", "28", "36",
                                     "48", "72"});
    macro_ = new QComboBox(this);
    macro_->setEditable(true);
    macro_->setInsertPolicy(QComboBox::NoInsert);
    macro_->setMaxVisibleItems(14);
    auto* insert = new QPushButton(ui::StringText(uitext::Insert), this);
    auto* exportButton = new QPushButton(QStringLiteral("SV"), this);
    exportButton->setToolTip(ui::StringText(uitext::ExportTheDesignToAnAnnotationDefinitionF));
    auto* importButton = new QPushButton(QStringLiteral("OP"), this);
    importButton->setToolTip(ui::StringText(uitext::ImportADesignFromAnAnnotationDefinitionF));
    text_ = new QPlainTextEdit(this);
    text_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    text_->setTabChangesFocus(true);
    x_ = DigitsEdit(this);
    y_ = DigitsEdit(this);
    width_ = DigitsEdit(this);
    height_ = DigitsEdit(this);
    embedded_ = new QCheckBox(ui::StringText(uitext::EmbedInImage), this);
    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    auto* cancel = new QPushButton(ui::StringText(uitext::Cancel), this);
    // Enter never presses OK (PreTranslateKey).
    ok->setAutoDefault(false);
    cancel->setAutoDefault(false);
    insert->setAutoDefault(false);
    exportButton->setAutoDefault(false);
    importButton->setAutoDefault(false);

    const std::pair<uint32_t, QWidget*> ids[] = {
        {kDestination, destination_}, {kRelatedToFile, related_}, {kType, type_}, {kBorderColor, borderColor_},
        {kBorderSize, borderSize_}, {kBackColor, backColor_}, {kAlpha, alpha_}, {kFontColor, fontColor_},
        {kFontSize, fontSize_}, {kMacro, macro_}, {kInsert, insert}, {kExport, exportButton},
        {kImport, importButton}, {kText, text_}, {kX, x_}, {kY, y_}, {kWidth, width_}, {kHeight, height_},
        {kEmbedded, embedded_}, {kOk, ok}, {kCancel, cancel}};
    for (const auto& [id, widget] : ids)
        SetControlId(id, widget);

    auto* target = new QGroupBox(ui::StringText(uitext::DestinationAndType), this);
    auto* targetLayout = new QGridLayout(target);
    targetLayout->addWidget(new QLabel(ui::StringText(uitext::Dest), target), 0, 0);
    targetLayout->addWidget(destination_, 0, 1);
    targetLayout->addWidget(related_, 0, 2);
    targetLayout->addWidget(new QLabel(ui::StringText(uitext::Type), target), 1, 0);
    targetLayout->addWidget(type_, 1, 1);

    auto* design = new QGroupBox(ui::StringText(uitext::Design), this);
    auto* designLayout = new QHBoxLayout(design);
    const auto part = [&](uint32_t title, CColorBtn* colour, uint32_t label, QComboBox* combo) {
        auto* box = new QGroupBox(ui::StringText(title), design);
        auto* grid = new QGridLayout(box);
        grid->addWidget(new QLabel(ui::StringText(uitext::ColourLabel), box), 0, 0);
        grid->addWidget(colour, 0, 1);
        grid->addWidget(new QLabel(ui::StringText(label), box), 1, 0);
        grid->addWidget(combo, 1, 1);
        designLayout->addWidget(box);
    };
    part(uitext::Border, borderColor_, uitext::Size, borderSize_);
    part(uitext::Background, backColor_, uitext::Alpha, alpha_);
    part(uitext::Font, fontColor_, uitext::Size, fontSize_);

    auto* textBox = new QGroupBox(ui::StringText(uitext::Text), this);
    auto* textLayout = new QGridLayout(textBox);
    textLayout->addWidget(new QLabel(ui::StringText(uitext::InsertMacro), textBox), 0, 0);
    textLayout->addWidget(macro_, 0, 1);
    textLayout->addWidget(insert, 0, 2);
    textLayout->addWidget(exportButton, 0, 3);
    textLayout->addWidget(importButton, 0, 4);
    textLayout->addWidget(text_, 1, 0, 1, 5);
    auto* geometry = new QHBoxLayout;
    geometry->addWidget(new QLabel(ui::StringText(uitext::PosX), textBox));
    geometry->addWidget(x_);
    geometry->addWidget(new QLabel(QStringLiteral("Y"), textBox));
    geometry->addWidget(y_);
    geometry->addWidget(new QLabel(ui::StringText(uitext::SizeW), textBox));
    geometry->addWidget(width_);
    geometry->addWidget(new QLabel(QStringLiteral("H"), textBox));
    geometry->addWidget(height_);
    geometry->addStretch();
    textLayout->addLayout(geometry, 2, 0, 1, 5);
    textLayout->addWidget(embedded_, 3, 0, 1, 5);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(target);
    layout->addWidget(design);
    layout->addWidget(textBox, 1);
    layout->addLayout(buttons);
    resize(560, 520);

    connect(ok, &QPushButton::clicked, this, &CAnnotationEditorDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &CAnnotationEditorDialog::reject);
    connect(insert, &QPushButton::clicked, this, &CAnnotationEditorDialog::OnInsert);
    connect(exportButton, &QPushButton::clicked, this, &CAnnotationEditorDialog::OnExport);
    connect(importButton, &QPushButton::clicked, this, &CAnnotationEditorDialog::OnImport);
}

CAnnotationEditorDialog::~CAnnotationEditorDialog() = default;

void CAnnotationEditorDialog::showEvent(QShowEvent* event)
{
    if (!initialised_) {
        initialised_ = true;
        InitDialog();
    }
    ui::DialogBase::showEvent(event);
}

void CAnnotationEditorDialog::InitDialog()
{
    fontColor_->SetColor(0);
    backColor_->SetColor(0xFFFFFF);
    borderColor_->SetColor(0);
    for (const win::UINT id : {IDS_ANNOTATION_RECT, IDS_ANNOTATION_LINE, IDS_ANNOTATION_ARROW})
        type_->addItem(Q(LoadResString(id)));
    type_->setEnabled(false);
    for (const uint32_t id : {kX, kY, kWidth, kHeight, kEmbedded})
        EnableControl(id, !GeometryLocked);

    destination_->addItem(Q(LoadResString(IDS_ALL)));
    if (env_.layoutMode == 1) {
        destination_->addItem(Q(LoadResString(IDS_ALL)));
    } else if (env_.layoutMode == 2) {
        for (const win::UINT id : {IDS_LEFT, IDS_RIGHT})
            destination_->addItem(Q(LoadResString(id)));
    } else if (env_.layoutMode == 4) {
        for (const win::UINT id : {IDS_TOP_LEFT, IDS_TOP_RIGHT, IDS_BOTTOM_LEFT, IDS_BOTTOM_RIGHT})
            destination_->addItem(Q(LoadResString(id)));
    }
    destination_->setEnabled(!EditsExistingItem && env_.layoutMode > 1);
    related_->setEnabled(!EditsExistingItem);

    macro_->clear();
    for (const std::string& entry : AnnotationMacroCatalogue(env_.showAllMacros))
        macro_->addItem(Q(entry));
    macro_->setCurrentIndex(-1);
    macro_->setEditText(QString());

    if (!ItemGiven) {
        item = env_.defaultDesign;
        item.Angle = 0;
    }
    item.DistinationPosIndex = InitialDestination;
    if (!EditsExistingItem)
        item.IsRelatedToFile = false;
    ShowItem();
    text_->setFocus();
    text_->selectAll();
    text_->ensureCursorVisible();
}

void CAnnotationEditorDialog::ShowItem()
{
    // An index the list has no entry for leaves the selection as it is.
    if (item.DistinationPosIndex < env_.layoutMode && item.DistinationPosIndex + 1 >= 0 &&
        item.DistinationPosIndex + 1 < destination_->count())
        destination_->setCurrentIndex(item.DistinationPosIndex + 1);
    related_->setChecked(item.IsRelatedToFile);
    embedded_->setChecked(item.IsEmbeddedInImage);
    type_->setCurrentIndex(item.Type);
    text_->setPlainText(Q(item.Text));
    fontColor_->SetColor(static_cast<win::COLORREF>(item.FontColor));
    backColor_->SetColor(static_cast<win::COLORREF>(item.BGColor));
    borderColor_->SetColor(static_cast<win::COLORREF>(item.BorderColor));
    fontSize_->setEditText(QString::number(item.FontSize));
    alpha_->setEditText(QString::number(AlphaToPercent(item.Alpha)));
    borderSize_->setEditText(QString::number(item.BorderThickness));
    const auto whole = [](double v) { return QString::number(static_cast<long long>(v)); };
    x_->setText(whole(item.X));
    y_->setText(whole(item.Y));
    width_->setText(whole(item.Width));
    height_->setText(whole(item.Height));
}

void CAnnotationEditorDialog::ReadControls()
{
    // Without a selection the destination stays what it was.
    if (destination_->currentIndex() >= 0)
        item.DistinationPosIndex = destination_->currentIndex() - 1;
    item.IsRelatedToFile = related_->isChecked();
    item.IsEmbeddedInImage = embedded_->isChecked();
    item.Type = std::max(0, type_->currentIndex());
    // The edit field writes its line breaks as CR LF.
    std::string text = S(text_->toPlainText());
    std::string crlf;
    for (const char c : text) {
        if (c == '\n')
            crlf += '\r';
        crlf += c;
    }
    item.Text = crlf;
    item.FontColor = static_cast<int32_t>(fontColor_->GetColor());
    item.BGColor = static_cast<int32_t>(backColor_->GetColor());
    item.BorderColor = static_cast<int32_t>(borderColor_->GetColor());
    item.FontSize = CStringToLong(S(fontSize_->currentText()));
    item.Alpha = PercentTextToAlpha(S(alpha_->currentText()));
    item.BorderThickness = CStringToLong(S(borderSize_->currentText()));
    item.X = CStringToLong(S(x_->text()));
    item.Y = CStringToLong(S(y_->text()));
    item.Width = CStringToLong(S(width_->text()));
    item.Height = CStringToLong(S(height_->text()));
}

void CAnnotationEditorDialog::OnInsert()
{
    const std::string entry = S(macro_->currentText());
    std::optional<std::string> text;
    switch (CatalogueEntryAsk(entry)) {
    case CatalogueAsk::ImageFile: {
        const std::string path = ChooseOpenFile(LoadResString(IDS_ALL_FILES_FILTER), "");
        if (path.empty()) {
            text = std::string();
        } else {
            const win::SIZE size = GetImageFileSize(path);
            text = ImageFileInsertion(path, size.cx, size.cy);
        }
        break;
    }
    case CatalogueAsk::TestImage: {
        const int test = ChooseTest(env_.testLines);
        // Without a test or its image there is nothing to show: nothing is
        // inserted, as for a cancelled list.
        const std::optional<win::SIZE> size =
            test >= 0 && env_.testImageSize ? env_.testImageSize(test) : std::nullopt;
        text = size ? TestImageInsertion(test, size->cx, size->cy) : std::string();
        break;
    }
    case CatalogueAsk::AnnotationFile: {
        const std::string path = ChooseOpenFile(LoadResString(IDS_ADF_FILTER), "adf");
        text = path.empty() ? std::string() : AnnotationFileInsertion(path);
        break;
    }
    case CatalogueAsk::None: text = InsertionText(entry); break;
    }
    if (!text)
        return;
    QString inserted = Q(*text);
    inserted.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text_->insertPlainText(inserted); // one undoable edit over the selection
}

void CAnnotationEditorDialog::OnExport()
{
    const std::string path = ChooseSaveFile(LoadResString(IDS_ADF_FILTER), "adf");
    if (path.empty())
        return;
    ReadControls();
    if (!WriteAdfFile(path, item))
        ui::MessageBox(win::LoadStringText(uitext::FailedToExportADFFile), ui::MB_OK | ui::MB_ICONERROR, LoadResString(IDS_PROGRAM_NAME));
}

void CAnnotationEditorDialog::OnImport()
{
    const std::string path = ChooseOpenFile(LoadResString(IDS_ADF_FILTER), "adf");
    if (path.empty())
        return;
    std::string content;
    if (!ReadAdfText(path, content)) {
        ui::MessageBox(win::LoadStringText(uitext::FailedToImportADFFile), ui::MB_OK | ui::MB_ICONERROR, LoadResString(IDS_PROGRAM_NAME));
        return;
    }
    // Fields the file does not name take the default design's values.
    AnnotationItem read = env_.defaultDesign;
    read.FromJson(content);
    ReadControls();
    read.DistinationPosIndex = item.DistinationPosIndex;
    item = read;
    ShowItem();
}

void CAnnotationEditorDialog::accept()
{
    ReadControls();
    if (!item.IsEmbeddedInImage) {
        int maxX = 0;
        int maxY = 0;
        if (env_.pane0Size) {
            maxX = env_.pane0Size->cx - 20;
            maxY = env_.pane0Size->cy - 20;
            if (env_.layoutMode >= 2)
                maxX *= 2;
            if (env_.layoutMode == 4)
                maxY *= 2;
        }
        item.X = LimitToView(static_cast<int>(item.X), maxX);
        item.Y = LimitToView(static_cast<int>(item.Y), maxY);
    }
    if (!GeometryLocked && env_.storeDefaultDesign) {
        AnnotationItem design = item;
        design.Text.clear();
        env_.storeDefaultDesign(design);
    }
    QDialog::accept();
}

bool CAnnotationEditorDialog::PreTranslateKey(QKeyEvent* key)
{
    if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter)
        return ui::DialogBase::PreTranslateKey(key);
    QWidget* focus = focusWidget();
    if (focus == text_ || (focus && focus->parentWidget() == text_))
        return false; // a new line
    if (focus == macro_ || (focus && focus->parentWidget() == macro_))
        OnInsert();
    return true;
}

std::string CAnnotationEditorDialog::ChooseOpenFile(const std::string& filter, const std::string& defaultExt)
{
    CFileDlg2 dialog(true, defaultExt, "", OFN_FILEMUSTEXIST | OFN_PATHMUSTEXIST | OFN_HIDEREADONLY, filter, this);
    dialog.SetInitialFolder(env_.saveFolder);
    if (dialog.DoModal() != ui::IDOK || dialog.GetPaths().empty())
        return {};
    return dialog.GetPaths().front();
}

std::string CAnnotationEditorDialog::ChooseSaveFile(const std::string& filter, const std::string& defaultExt)
{
    CFileDlg2Ex dialog(false, defaultExt, "", OFN_OVERWRITEPROMPT | OFN_PATHMUSTEXIST | OFN_HIDEREADONLY, filter,
                       this);
    dialog.SetInitialFolder(env_.saveFolder);
    if (dialog.DoModal() != ui::IDOK)
        return {};
    return dialog.GetPath();
}

int CAnnotationEditorDialog::ChooseTest(const std::vector<std::string>& lines)
{
    CListDialog dialog(this);
    dialog.m_items = lines;
    dialog.m_strCaption = Q(LoadResString(IDS_SELECT_A_FILE));
    if (dialog.exec() != QDialog::Accepted)
        return -1;
    return dialog.m_nLastSel;
}
