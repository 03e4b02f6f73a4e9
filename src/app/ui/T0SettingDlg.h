#pragma once

// The small modeless dialog that moves the time origin (T=0) of recordings,
// resets it, or gives the current frame a typed number: one per mode, made
// by the main frame, which keeps it in step with the active document. The
// dialog only collects the choice and hands it to its host.

#include <QDialog>

#include <cstdint>
#include <string>
#include <vector>

// Declared in app/T0Dispatch.h and app/T0DialogRules.h (kept out of this
// header, which moc reads).
enum class T0Mode : int;
enum class T0Button : int;
struct T0DocumentState;

class QLineEdit;
class QPushButton;
class QToolButton;

// What the dialog asks of the main frame.
class T0DialogHost {
public:
    virtual ~T0DialogHost() = default;
    // The active document is a recording stored as several files.
    virtual bool ActiveIsSplitRecording() = 0;
    // The paths of every open recording stored as several files.
    virtual std::vector<std::string> SplitRecordings() = 0;
    virtual void ApplyT0FromDialog(T0Mode mode, int operation, bool option1, bool option2, int32_t number) = 0;
};

class T0SettingDlg : public QDialog {
    Q_OBJECT
public:
    T0SettingDlg(T0Mode mode, T0DialogHost& host, QWidget* parent = nullptr);

    T0Mode Mode() const { return mode_; }
    int Operation() const { return operation_; }
    void SetFrameNumberText(int32_t frame);
    // Enables the current-block and all-blocks buttons and the frame number
    // for the document (the all-files button is the refresh's).
    void UpdateT0Controls(const T0DocumentState& doc, bool blocked);
    // Clears the option flags, presets the operation for the document's
    // recording kind and enables the all-files button when the document
    // can take a setting.
    void RefreshT0Dialog(const T0DocumentState& doc, bool burstOrLinear);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void Press(T0Button button);
    void Step(int delta);

    const T0Mode mode_;
    T0DialogHost& host_;
    int operation_; // the buttons' own codes until a refresh
    int option1_ = 0;
    int option2_ = 0;
    QPushButton* buttons_[3] = {};
    QLineEdit* frameEdit_ = nullptr;
    QToolButton* stepUp_ = nullptr;
    QToolButton* stepDown_ = nullptr;
};
