#include "controls/ui/MsgDlg.h"

#include "controls/BusyOperation.h"
#include "platform/ui/StringText.h"
#include "strings/StringIds.h"

#include "controls/ui/NoticeWindow.h"
#include "platform/ui/MessageQueueTarget.h"

#include <QApplication>
#include <QLabel>
#include <QVBoxLayout>

CMsgDlg::CMsgDlg(QWidget* parent)
    : ui::DialogBase(parent), text_(new QLabel(ui::StringText(uitext::Connecting), this)),
      target_(new ui::MessageQueueTarget(*this, this))
{
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setModal(false);
    auto* layout = new QVBoxLayout(this);
    text_->setAlignment(Qt::AlignCenter);
    text_->setWordWrap(true);
    layout->addWidget(text_);
    SetControlId(1016, text_);
    resize(280, 150);
    new controls::BodyDrag(this); // owned by the dialog
}

CMsgDlg::~CMsgDlg() = default;

win::BOOL CMsgDlg::Create(QWidget* parent)
{
    if (parent && parent != parentWidget())
        setParent(parent, windowFlags());
    SetMessage(messageText);
    return win::TRUE;
}

void CMsgDlg::SetMessage(const QString& text)
{
    messageText = text;
    text_->setText(text);
    if (isVisible())
        text_->repaint();
}

void CMsgDlg::ShowFront()
{
    if (isVisible())
        return;
    controls::CheckNoticeMayShow("notice");
    controls::PlaceAboveOwnerCentre(this);
    show();
    raise();
    activateWindow();
}

win::BOOL CMsgDlg::HideMessage()
{
    if (isVisible())
        hide();
    return win::TRUE;
}

std::shared_ptr<ui::MessageTarget> CMsgDlg::Handle() const
{
    return target_->Handle();
}

bool CMsgDlg::PreTranslateKey(QKeyEvent*)
{
    return true; // neither Enter nor Escape closes a notice
}

bool CMsgDlg::OnMessage(uint32_t msg, uintptr_t, intptr_t)
{
    switch (msg) {
    case kShowFront: ShowFront(); return true;
    case kHideMessage: HideMessage(); return true;
    default: return false;
    }
}

bool CMsgDlg::OnPayloadMessage(uint32_t msg, uintptr_t wParam, intptr_t lParam,
                               std::unique_ptr<ui::MessagePayload>& payload)
{
    if (msg == kSetMessage) {
        if (const std::string* text = ui::PayloadValue<std::string>(payload.get()))
            SetMessage(QString::fromStdString(*text));
        return true;
    }
    return OnMessage(msg, wParam, lParam);
}

CSarnBusyDlg::CSarnBusyDlg(const QString& text, QWidget* parent)
    : CMsgDlg(parent), request_(std::make_unique<BusyRequest>()), busyText(text)
{
    setModal(true);
}

CSarnBusyDlg::~CSarnBusyDlg() = default;

int CSarnBusyDlg::DoModal(BusyRequest request)
{
    *request_ = std::move(request);
    return exec();
}

int CSarnBusyDlg::DoModalSetStart(CameraDocPort* doc, const BlockFrame& position)
{
    BusyRequest r;
    r.mode = kBusySetStart;
    r.doc = doc;
    r.position = position;
    return DoModal(std::move(r));
}

int CSarnBusyDlg::DoModalSetEnd(CameraDocPort* doc, const BlockFrame& position)
{
    BusyRequest r;
    r.mode = kBusySetEnd;
    r.doc = doc;
    r.position = position;
    return DoModal(std::move(r));
}

namespace {

BusyRequest RangeRequest(int mode, CameraDocPort* doc, const BlockFrame& start, const BlockFrame& end)
{
    BusyRequest r;
    r.mode = mode;
    r.doc = doc;
    r.rangeStart = start;
    r.rangeEnd = end;
    return r;
}

BusyRequest ArgRequest(int mode, CameraDocPort* doc, int arg)
{
    BusyRequest r;
    r.mode = mode;
    r.doc = doc;
    r.arg = arg;
    return r;
}

} // namespace

int CSarnBusyDlg::DoModalSaveRange(CameraDocPort* doc, const BlockFrame& start, const BlockFrame& end)
{
    return DoModal(RangeRequest(kBusySaveRange, doc, start, end));
}

int CSarnBusyDlg::DoModalRangeCommand(CameraDocPort* doc, const BlockFrame& start, const BlockFrame& end)
{
    return DoModal(RangeRequest(kBusyRangeCommand, doc, start, end));
}

int CSarnBusyDlg::DoModalSavePZ(CameraDocPort* doc, const BlockFrame& start, const BlockFrame& end)
{
    return DoModal(RangeRequest(kBusySavePZ, doc, start, end));
}

int CSarnBusyDlg::DoModalBlockCommand(int value, double time, int64_t wide, const SBILIST& blocks)
{
    BusyRequest r;
    r.mode = kBusyBlockCommand;
    r.blockValue = value;
    r.blockTime = time;
    r.blockWide = wide;
    r.blockList = blocks;
    return DoModal(std::move(r));
}

int CSarnBusyDlg::DoModalDocCommand(CameraDocPort* doc, int arg)
{
    return DoModal(ArgRequest(kBusyDocCommand, doc, arg));
}

int CSarnBusyDlg::DoModalSegmentChange(CameraDocPort* doc, int arg)
{
    return DoModal(ArgRequest(kBusySegmentChange, doc, arg));
}

int CSarnBusyDlg::DoModalDocCommand2(CameraDocPort* doc, int arg)
{
    return DoModal(ArgRequest(kBusyDocCommand2, doc, arg));
}

int CSarnBusyDlg::DoModalContSave(BusyCommand* command)
{
    BusyRequest r;
    r.mode = kBusyContSave;
    r.command = command;
    return DoModal(std::move(r));
}

int CSarnBusyDlg::DoModalSave(CameraDocPort* doc)
{
    BusyRequest r;
    r.mode = kBusySave;
    r.doc = doc;
    return DoModal(std::move(r));
}

int CSarnBusyDlg::DoModalQueryCheck(CameraDocPort* doc, int64_t a, int64_t b)
{
    BusyRequest r;
    r.mode = kBusyQueryCheck;
    r.doc = doc;
    r.queryA = a;
    r.queryB = b;
    return DoModal(std::move(r));
}

void CSarnBusyDlg::showEvent(QShowEvent* event)
{
    CMsgDlg::showEvent(event);
    if (started == 0) {
        started = 1;
        controls::CheckNoticeMayShow("busy notice");
        controls::PlaceAboveOwnerCentre(this);
        // The operation starts once the notice is on the screen.
        QMetaObject::invokeMethod(this, &CSarnBusyDlg::OnOK, Qt::QueuedConnection);
    }
}

void CSarnBusyDlg::OnOK()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    SetMessage(busyText);
    const int result = RunBusyOperation(*request_, relay_);
    QApplication::restoreOverrideCursor();
    done(result);
}
