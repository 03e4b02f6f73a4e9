#include "controls/ui/PresetCombos.h"

#include "overlay/ColorRef.h"

#include <QAbstractItemView>
#include <QPainter>
#include <QStyledItemDelegate>

void CCstmDrpDwnLstCmb::Refill(const QString& first)
{
    clear();
    if (!first.isEmpty())
        addItem(first);
    for (const QString& preset : m_presets)
        addItem(preset);
}

void CCstmDrpDwnLstCmb::SetPresets(const std::vector<QString>& presets)
{
    m_presets = presets;
    m_strCurrent.clear();
    Refill({});
}

void CCstmDrpDwnLstCmb::SetCurrentText(const QString& text)
{
    m_strCurrent = text;
    Refill(text);
    setCurrentIndex(0);
}

void CCstmDrpDwnLstCmb::SelectText(const QString& text)
{
    const int found = findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (found >= 0)
        setCurrentIndex(found);
    else
        SetCurrentText(text);
}

void CCstmDrpDwnLstCmb::OnDropDown()
{
    const QString chosen = currentIndex() >= 0 ? currentText() : QString();
    Refill({});
    int match = -1;
    for (int i = 0; i < static_cast<int>(m_presets.size()); ++i)
        if (m_presets[static_cast<size_t>(i)] == chosen)
            match = i;
    setCurrentIndex(match);
}

void CCstmDrpDwnLstCmb::OnCloseUp()
{
    if (currentIndex() < 0) {
        Refill(m_strCurrent);
        setCurrentIndex(0);
    }
}

void CCstmDrpDwnLstCmb::showPopup()
{
    OnDropDown();
    QComboBox::showPopup();
}

void CCstmDrpDwnLstCmb::hidePopup()
{
    QComboBox::hidePopup();
    OnCloseUp();
}

CCstmDrpDwnCmb::CCstmDrpDwnCmb(QWidget* parent) : QComboBox(parent)
{
    setEditable(true);
    setInsertPolicy(QComboBox::NoInsert);
    connect(this, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (index >= 0)
            setEditText(itemText(index));
    });
}

namespace {

class ColourItemDelegate : public QStyledItemDelegate {
public:
    explicit ColourItemDelegate(CColorComboBox* combo) : QStyledItemDelegate(combo), combo_(combo) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        const int row = index.row();
        if (row < 0 || row >= combo_->count())
            return;
        const QString text = index.data(Qt::DisplayRole).toString();
        win::COLORREF fg = 0x000000;
        win::COLORREF bg = 0xFFFFFF;
        combo_->GetItemColors(row, text, fg, bg);
        QColor textColour = QColorOf(fg);
        QColor background = QColorOf(bg);
        if (option.state & QStyle::State_Selected) {
            background = option.palette.color(QPalette::Highlight);
            textColour = Qt::white;
        }
        painter->save();
        painter->fillRect(option.rect, background);
        painter->setPen(textColour);
        painter->drawText(option.rect.adjusted(2, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                          text);
        if (option.state & QStyle::State_HasFocus) {
            painter->setPen(QPen(textColour, 1, Qt::DotLine));
            painter->drawRect(option.rect.adjusted(0, 0, -1, -1));
        }
        painter->restore();
    }

private:
    CColorComboBox* combo_;
};

} // namespace

CColorComboBox::CColorComboBox(QWidget* parent) : QComboBox(parent)
{
    setItemDelegate(new ColourItemDelegate(this)); // owned by the combo
}

void CColorComboBox::GetItemColors(int, const QString&, win::COLORREF& textColor, win::COLORREF& bkColor)
{
    textColor = 0x000000;
    bkColor = 0xFFFFFF;
}
