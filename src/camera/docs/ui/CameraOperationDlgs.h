#pragma once

// Small dialogs through which the user operates a camera: the
// reference-luminance panel, the factory-reset question, the choice of how
// to interrupt a save to the camera's storage unit, and a camera's network
// settings.

#include "controls/ui/ButtonLockDlg.h"
#include "controls/ui/CmdUiDlg.h"

#include <QPoint>
#include <QString>

#include <functional>
#include <optional>
#include <vector>

class CDevCtlDoc;
class QLabel;
class QLineEdit;
class QPushButton;

// The panel's screen place, kept for the program's life between showings.
void SetRefLumiDlgPos(QPoint topLeft);
std::optional<QPoint> GetRefLumiDlgPos();

// Modeless; the main frame keeps one, shows and hides it. The user cannot
// close it: Enter, Escape and the close box do nothing.
class CRefLumiSetupDlg : public CShowCloseBoxDlg {
    Q_OBJECT
public:
    static constexpr int kTemplate = 579;
    using AllDocs = std::function<std::vector<CDevCtlDoc*>()>;
    using CurrentDoc = std::function<CDevCtlDoc*()>;

    explicit CRefLumiSetupDlg(QWidget* parent = nullptr);

    // Where "Collective" and "Individual" find their cameras: every camera
    // of the multi-camera bar, and the current one (null: none).
    void SetCameras(AllDocs all, CurrentDoc current);
    // "Individual" is usable only for a current camera that passes the test.
    void UpdateIndividualButton();

    void OnCollective();
    void OnIndividual();

protected:
    bool PreTranslateKey(QKeyEvent* key) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    CDevCtlDoc* IndividualDoc() const;

    AllDocs all_;
    CurrentDoc current_;
};

// "Is Recording parameters change to factory settings?"; OK resets them.
class CRecResetMsgDlg : public CButtonLockDlg {
    Q_OBJECT
public:
    static constexpr int kTemplate = 546;

    CRecResetMsgDlg(CDevCtlDoc& doc, QWidget* parent = nullptr);
    virtual int DoModal() { return exec(); }

protected:
    win::BOOL OnInitDialog() override;
    win::BOOL OnLockedOK() override;
    win::BOOL OnLockedCancel() override { return win::TRUE; }

private:
    CDevCtlDoc& doc_;
    QLabel* icon_;
};

// Interrupt the save to the storage unit now (1), soon (2), or not (0).
class CTransStopDlg : public ui::DialogBase {
    Q_OBJECT
public:
    static constexpr int kTemplate = 1243;
    enum Choice { kNone = 0, kInterrupt = 1, kInterruptSoon = 2 };

    explicit CTransStopDlg(QWidget* parent = nullptr);
    virtual int DoModal() { return exec(); }
    int GetChoice() const { return choice_; }

private:
    void Choose(int choice);

    int choice_ = kNone;
};

// A camera's network setting as the dialog shows it.
struct EthernetSettingTexts {
    QString mac;
    QString ip;
    QString subnetMask;
    QString gateway;
};

// The edited setting on the left (IP address, mask and gateway editable),
// another shown on the right. OK copies the three edits, unchecked, into the
// edited setting; Cancel changes nothing.
class CIpAddressSettingDlg : public CCmdUiDlg {
    Q_OBJECT
public:
    static constexpr int kTemplate = 535;

    explicit CIpAddressSettingDlg(QWidget* parent = nullptr);
    virtual int DoModal(EthernetSettingTexts& edited, const EthernetSettingTexts& shown);

    void accept() override;

private:
    EthernetSettingTexts* edited_ = nullptr;
    QLabel* mac_;
    QLineEdit* ip_;
    QLineEdit* mask_;
    QLineEdit* gateway_;
    QLabel* shownMac_;
    QLabel* shownIp_;
    QLabel* shownMask_;
    QLabel* shownGateway_;
};
