#pragma once

// The variable frame rate dialog of a BZ8 camera: off or on, the speed
// ratio, and the high-speed frames around the trigger as frames,
// milliseconds, percent of the memory and a slider over the memory, with
// the times of the first and last recorded frame. The camera's values are
// read when it opens and written only on OK.

#include "camera/docs/RecRateVariableModel.h"
#include "controls/ui/ButtonLockDlg.h"

#include <QString>

#include <functional>

class CBZ8Doc;
class CColorSlider;
class CFrameNoEdit;
class FszWarningPresenter;
class QLineEdit;
class QRadioButton;

class CRecRateVariableDlg : public CButtonLockDlg {
    Q_OBJECT
public:
    static constexpr int kTemplate = 505;

    // pivValue goes to the frame-straddling check OK runs when the rate is
    // turned off; presenter shows its warning (the Qt box when null).
    CRecRateVariableDlg(CBZ8Doc& doc, bool variableOn, int pivValue, QWidget* parent = nullptr,
                        FszWarningPresenter* presenter = nullptr);
    ~CRecRateVariableDlg() override;

    QString GetFramesText() const { return m_strFrames; }
    QString GetRatioText() const { return m_strRatio; }
    void SetFramesText(const QString& text) { m_strFrames = text; }
    void SetRatioText(const QString& text) { m_strRatio = text; }
    bool IsVariableOn() const { return m_bVarOn; }

    virtual int DoModal() { return exec(); }

protected:
    win::BOOL OnInitDialog() override;
    win::BOOL OnLockedOK() override;
    win::BOOL OnLockedCancel() override { return win::TRUE; }
    bool PreTranslateKey(QKeyEvent* key) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void SetVariableOn(bool on);
    // Runs the rule of the edit the user leaves.
    bool LeaveEdit(QObject* edit);
    void ShowModel();

    CBZ8Doc& doc_;
    FszWarningPresenter* presenter_;
    RecRateVariableModel model_;
    QString m_strFrames;
    QString m_strRatio;
    bool m_bVarOn;
    int m_nPivValue;
    bool showing_ = false;

    QRadioButton* off_;
    QRadioButton* on_;
    CFrameNoEdit* ratio_;
    QLineEdit* highRate_;
    QLineEdit* lowRate_;
    CColorSlider* slider_;
    CFrameNoEdit* frames_;
    QLineEdit* beginFrame_;
    QLineEdit* endFrame_;
    CFrameNoEdit* time_;
    QLineEdit* beginTime_;
    QLineEdit* endTime_;
    CFrameNoEdit* percent_;
};
