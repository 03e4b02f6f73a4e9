#include "overlay/ui/ImageMeasurementTabDlg.h"

#include "foundation/TextFormat.h"
#include "overlay/IMTrackList.h"
#include "overlay/MeasurementHost.h"
#include "strings/StringIds.h"

#include <QKeyEvent>
#include <QLineEdit>

IMTrackList* CImageMeasurementTabDlg::GetTrackList() const { return host_ ? host_->GetTrackList() : nullptr; }

IMAnalysisList* CImageMeasurementTabDlg::GetAnalysisList() const
{
    return host_ ? host_->GetAnalysisList() : nullptr;
}

void CImageMeasurementTabDlg::ShowCursorPosition(int vx, int vy)
{
    double x = 0, y = 0;
    if (!host_ || !host_->ViewToImage(vx, vy, x, y))
        return;
    const IMTrackList* list = GetTrackList();
    if (!list || !cursorX_ || !cursorY_)
        return;
    const ActualPoint actual = list->ImageToActual(x, y);
    cursorX_->setText(FormatMeasure(actual.x));
    cursorY_->setText(FormatMeasure(actual.y));
}

void CImageMeasurementTabDlg::Redraw()
{
    if (redraw_ && host_)
        host_->Redraw();
}

void CImageMeasurementTabDlg::keyPressEvent(QKeyEvent* event)
{
    // Enter would reach the dialog and close it.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}

QString FormatMeasure(double value)
{
    return QString::fromStdString(FormatResourceDouble(measure::IDS_VALUE_FORMAT, value));
}
