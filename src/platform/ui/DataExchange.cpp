#include "platform/ui/DataExchange.h"

#include "platform/app/MessageBox.h"
#include "platform/ui/DialogBase.h"
#include "platform/win/Format.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QSpinBox>

namespace ui {

namespace {

QString ReadText(QWidget* control)
{
    if (auto* edit = qobject_cast<QLineEdit*>(control))
        return edit->text();
    if (auto* combo = qobject_cast<QComboBox*>(control))
        return combo->currentText();
    if (auto* plain = qobject_cast<QPlainTextEdit*>(control))
        return plain->toPlainText();
    if (auto* spin = qobject_cast<QAbstractSpinBox*>(control))
        return spin->text();
    return {};
}

void WriteText(QWidget* control, const QString& text)
{
    if (auto* edit = qobject_cast<QLineEdit*>(control))
        edit->setText(text);
    else if (auto* combo = qobject_cast<QComboBox*>(control); combo && combo->isEditable())
        combo->setEditText(text);
    else if (combo)
        combo->setCurrentIndex(combo->findText(text));
    else if (auto* plain = qobject_cast<QPlainTextEdit*>(control))
        plain->setPlainText(text);
    else if (auto* spin = qobject_cast<QSpinBox*>(control))
        spin->setValue(text.toInt());
}

} // namespace

QWidget* DataExchange::ControlFor(uint32_t id)
{
    return failed_ ? nullptr : dialog_.Control(id);
}

void DataExchange::Fail(uint32_t id, uint32_t messageId)
{
    if (failed_)
        return;
    failed_ = true;
    if (messageId != 0)
        MessageBox(messageId, MB_OK | MB_ICONEXCLAMATION);
    if (QWidget* control = dialog_.Control(id)) {
        control->setFocus();
        if (auto* edit = qobject_cast<QLineEdit*>(control))
            edit->selectAll();
    }
}

void DataExchange::Text(uint32_t id, std::string& value)
{
    QWidget* control = ControlFor(id);
    if (!control)
        return;
    if (saving_)
        value = ReadText(control).toStdString();
    else
        WriteText(control, QString::fromStdString(value));
}

void DataExchange::Int(uint32_t id, int& value, int min, int max, uint32_t messageId)
{
    QWidget* control = ControlFor(id);
    if (!control)
        return;
    if (!saving_) {
        WriteText(control, QString::number(value));
        return;
    }
    bool ok = true;
    const long long read = win::ParseInt(ReadText(control).toStdString(), &ok);
    if (!ok || read < min || read > max) {
        Fail(id, messageId);
        return;
    }
    value = static_cast<int>(read);
}

void DataExchange::Double(uint32_t id, double& value, double min, double max, int decimals, uint32_t messageId)
{
    QWidget* control = ControlFor(id);
    if (!control)
        return;
    if (!saving_) {
        WriteText(control, QString::fromStdString(win::FormatString("%.*f", decimals, value)));
        return;
    }
    bool ok = true;
    const double read = win::ParseDouble(ReadText(control).toStdString(), &ok);
    if (!ok || !(read >= min && read <= max)) {
        Fail(id, messageId);
        return;
    }
    value = read;
}

void DataExchange::Check(uint32_t id, int& value)
{
    QWidget* control = ControlFor(id);
    if (auto* box = qobject_cast<QCheckBox*>(control); box && box->isTristate()) {
        if (saving_)
            value = static_cast<int>(box->checkState()) == Qt::PartiallyChecked ? 2 : box->isChecked() ? 1 : 0;
        else
            box->setCheckState(value == 2 ? Qt::PartiallyChecked : value ? Qt::Checked : Qt::Unchecked);
    } else if (auto* button = qobject_cast<QAbstractButton*>(control)) {
        if (saving_)
            value = button->isChecked() ? 1 : 0;
        else
            button->setChecked(value != 0);
    }
}

void DataExchange::Index(uint32_t id, int& value)
{
    QWidget* control = ControlFor(id);
    if (auto* combo = qobject_cast<QComboBox*>(control)) {
        if (saving_)
            value = combo->currentIndex();
        else
            combo->setCurrentIndex(value);
    } else if (auto* list = qobject_cast<QListWidget*>(control)) {
        if (saving_)
            value = list->currentRow();
        else
            list->setCurrentRow(value);
    }
}

} // namespace ui
