#pragma once

// Dialogs that ask for one integer camera parameter within a range, for one
// camera document or several at once: an edit with spin arrows, a heading
// and a range text. OK checks the entry when asked to and hands the trimmed
// text to every document; the guarded buttons keep it from running twice.

#include "controls/ui/CameraSetupDlg.h"

#include <QString>

#include <vector>

class CameraDocPort;
class CameraRelayPort;
class CFrameNoEdit;
class CSpinButtons;
class QLabel;

class CRangeInputDlg : public CCameraSetupDlg {
    Q_OBJECT
public:
    CRangeInputDlg(int paramId, std::vector<CameraDocPort*> docs, QWidget* parent = nullptr);
    CRangeInputDlg(int paramId, int minimum, int maximum, std::vector<CameraDocPort*> docs,
                   QWidget* parent = nullptr);

    void SetRange(int minimum, int maximum, win::BOOL validate);
    void SetRangeText(const QString& text);
    void SetUnitText(const QString& text) { unitText = text; }
    // The multi-camera bar, told after a frame-counter parameter changed.
    void SetRelay(CameraRelayPort* relay) { relay_ = relay; }

    // The dialog's result; some members answer -1 without showing.
    virtual int DoModal() { return exec(); }

    CFrameNoEdit* ValueEdit() const { return valueEdit; }
    CSpinButtons* Spin() const { return spin_; }
    const std::vector<CameraDocPort*>& Docs() const { return docs; }

protected:
    win::BOOL OnInitDialog() override;
    win::BOOL OnLockedOK() override;
    win::BOOL OnLockedCancel() override { return win::TRUE; }
    void OnSpin(int delta);

    CFrameNoEdit* valueEdit;
    int minValue = 0;
    int maxValue = 0;
    win::BOOL validate = win::FALSE;
    QString unitText;
    int paramId;
    QString rangeText;
    std::vector<CameraDocPort*> docs;
    int curValue = 0;

private:
    CSpinButtons* spin_;
    QLabel* range_;
    CameraRelayPort* relay_ = nullptr;
};

class CRangeInputDlg2 : public CRangeInputDlg {
    Q_OBJECT
public:
    CRangeInputDlg2(uint32_t titleId, int paramId, int minimum, int maximum, std::vector<CameraDocPort*> docs,
                    QWidget* parent = nullptr);
};

class RecSceneDlg : public CRangeInputDlg2 {
    Q_OBJECT
public:
    explicit RecSceneDlg(std::vector<CameraDocPort*> docs, QWidget* parent = nullptr);
};

class CurSegmentDlg : public CRangeInputDlg2 {
    Q_OBJECT
public:
    CurSegmentDlg(int paramId, std::vector<CameraDocPort*> docs, QWidget* parent = nullptr);
    // Every document refreshes its segment state after the dialog closes.
    int DoModal() override;
};

class DevIdDlg : public CRangeInputDlg2 {
    Q_OBJECT
public:
    explicit DevIdDlg(std::vector<CameraDocPort*> docs, QWidget* parent = nullptr);
};

class RecAECycleDlg : public CRangeInputDlg2 {
    Q_OBJECT
public:
    explicit RecAECycleDlg(std::vector<CameraDocPort*> docs, QWidget* parent = nullptr);
    int DoModal() override;
};

class RecEXPPHSDlg : public CRangeInputDlg2 {
    Q_OBJECT
public:
    explicit RecEXPPHSDlg(std::vector<CameraDocPort*> docs, QWidget* parent = nullptr);
    int DoModal() override;
};
