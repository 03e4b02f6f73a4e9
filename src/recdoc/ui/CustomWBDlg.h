#pragma once

// The modeless "White Balance" dialog of a recorded-data window: the gains
// the converter uses for the document's files, and custom gains typed and
// applied while the custom white balance is being set up. Close and the
// window's close box only hide it; its frame window owns it.

#include <QDialog>
#include <QLineEdit>

#include <cstdint>
#include <functional>

class CTvrsDoc;
class QPushButton;

// A gain edit: takes the characters of a decimal number (digits and "."),
// the editing keys and copy and paste; anything else beeps.
class CCheckRGBEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit CCheckRGBEdit(QWidget* parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

class CCustomWBDlg : public QDialog {
    Q_OBJECT
public:
    // What the dialog asks of its frame window: whether the white-balance
    // selector shows AUTO, and the start of the automatic setup change.
    struct FramePort {
        std::function<bool()> selectorShowsAuto;
        std::function<void()> startAutoSetupChange;
    };
    CCustomWBDlg(CTvrsDoc& document, FramePort frame, QWidget* parent = nullptr);

    // The gains of the file's form, read from the converter now.
    void RefreshGainTexts();
    // Sets the mode on every file and keeps the gains the converter answers.
    void SelectWhiteBalanceMode(int16_t mode);
    void EnableApply(bool enable);
    void SetGainsEditable(bool editable);
    void OnApply();

    int16_t wbMode = -1;
    double gainR = 0, gainB = 0, gainYR = 0, gainYG = 0, gainYB = 0;
    CCheckRGBEdit* editR = nullptr;
    CCheckRGBEdit* editG = nullptr;
    CCheckRGBEdit* editB = nullptr;
    QPushButton* applyButton = nullptr;

private:
    void KeepGains();

    CTvrsDoc& document_;
    FramePort frame_;
};
