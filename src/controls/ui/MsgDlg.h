#pragma once

// CMsgDlg: a one-line notice without caption bar, usually modeless, shown
// while something slow happens; dragged by its body, deaf to Enter and
// Escape. Worker threads never touch it: they post to Handle(), and the
// notice changes on the user-interface thread.
// CSarnBusyDlg: the modal notice that runs one camera operation once it is
// visible and closes with the operation's result.

#include "platform/app/MessageTarget.h"
#include "platform/ui/DialogBase.h"
#include "platform/win/Types.h"

#include <QString>

#include <memory>

class QLabel;
struct BlockFrame;
class BusyCommand;
class CameraDocPort;
class CameraRelayPort;
class SBILIST;
struct BusyRequest;

namespace ui {
class MessageQueueTarget;
}

class CMsgDlg : public ui::DialogBase, private ui::MessageHandler {
    Q_OBJECT
public:
    // Messages a worker posts to Handle(): the text (payload std::string,
    // UTF-8), show in front, hide.
    static constexpr uint32_t kSetMessage = ui::WM_USER + 1;
    static constexpr uint32_t kShowFront = ui::WM_USER + 2;
    static constexpr uint32_t kHideMessage = ui::WM_USER + 3;

    explicit CMsgDlg(QWidget* parent = nullptr);
    ~CMsgDlg() override;

    win::BOOL Create(QWidget* parent = nullptr);
    void SetMessage(const QString& text);
    void ShowFront();
    win::BOOL HideMessage();
    QString MessageText() const { return messageText; }
    std::shared_ptr<ui::MessageTarget> Handle() const;

protected:
    bool PreTranslateKey(QKeyEvent* key) override;
    void reject() override {}

    QString messageText;

private:
    bool OnMessage(uint32_t msg, uintptr_t wParam, intptr_t lParam) override;
    bool OnPayloadMessage(uint32_t msg, uintptr_t wParam, intptr_t lParam,
                          std::unique_ptr<ui::MessagePayload>& payload) override;

    QLabel* text_;
    ui::MessageQueueTarget* target_;
};

class CSarnBusyDlg : public CMsgDlg {
    Q_OBJECT
public:
    explicit CSarnBusyDlg(const QString& busyText, QWidget* parent = nullptr);
    ~CSarnBusyDlg() override;

    // The multi-camera bar's side of modes 5, 6, 11 and 12.
    void SetRelay(CameraRelayPort* relay) { relay_ = relay; }

    int DoModalSetStart(CameraDocPort* doc, const BlockFrame& position);
    int DoModalSetEnd(CameraDocPort* doc, const BlockFrame& position);
    int DoModalSaveRange(CameraDocPort* doc, const BlockFrame& start, const BlockFrame& end);
    int DoModalRangeCommand(CameraDocPort* doc, const BlockFrame& start, const BlockFrame& end);
    int DoModalBlockCommand(int value, double time, int64_t wide, const SBILIST& blocks);
    int DoModalDocCommand(CameraDocPort* doc, int arg);
    int DoModalContSave(BusyCommand* command);
    int DoModalSave(CameraDocPort* doc);
    int DoModalQueryCheck(CameraDocPort* doc, int64_t a, int64_t b);
    int DoModalSavePZ(CameraDocPort* doc, const BlockFrame& start, const BlockFrame& end);
    int DoModalSegmentChange(CameraDocPort* doc, int arg);
    int DoModalDocCommand2(CameraDocPort* doc, int arg);

    // Runs the dialog for a prepared request (the entries above use it).
    int DoModal(BusyRequest request);
    bool Started() const { return started != 0; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void OnOK();

    std::unique_ptr<BusyRequest> request_;
    CameraRelayPort* relay_ = nullptr;
    QString busyText;
    int started = 0;
};
