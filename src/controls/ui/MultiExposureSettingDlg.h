#pragma once

// Sets single or multiple exposure (repetition frequency and interval in
// nanoseconds) on the kind-18 camera documents among those handed over.

#include "platform/ui/DialogBase.h"
#include "platform/win/Types.h"

#include <vector>

class CameraDocPort;
class CNumberEdit;
class CSpinButtons;
class QLabel;
class QRadioButton;

class CMultiExposureSettingDlg2 : public ui::DialogBase {
    Q_OBJECT
public:
    static constexpr int kCameraKind = 18;
    static constexpr uint32_t kParamChanged = 0x8004; // WM_APP + 4

    // docs is taken over; the caller's vector is left empty.
    CMultiExposureSettingDlg2(int value, std::vector<CameraDocPort*>& docs, QWidget* parent = nullptr);

    void accept() override;
    int Frequency() const { return m_nFrequency; }
    int Interval() const { return m_nInterval; }
    int Value() const { return m_value; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void OnInitDialog();
    void SetMulti(bool multi);
    void Notify(CameraDocPort* doc, int paramId);
    void ShowInputError(QLabel* label, uint32_t limitsId);

    std::vector<CameraDocPort*> m_docs;
    int m_value;
    int m_nFrequency = 0;
    int m_nInterval = 0;
    win::BOOL m_bMulti = win::FALSE;
    QRadioButton* single_;
    QRadioButton* multi_;
    QLabel* frequencyLabel_;
    QLabel* intervalLabel_;
    CNumberEdit* frequency_;
    CNumberEdit* interval_;
    CSpinButtons* m_spin;
    bool initialised_ = false;
};
