#pragma once

// The modeless "Saving..." window of one camera's download: the progress
// bar, the percent, the amount done against the total, the time left, and
// Cancel (this camera's save) and All Cancel (this and every further save
// of the multi-camera download). The owner (the camera's frame) creates it
// when the save starts, feeds it each progress notice, reads its flags and
// deletes it. Cancel never closes it; the first cancel posts the cancel step
// once through the owner's callback. CFcDloadDlg shows a save the camera
// converts as it sends: frames, with the bytes beside them.

#include "camera/download/DownloadProgress.h"
#include "platform/ui/DialogBase.h"

#include <cstdint>
#include <functional>
#include <string>

class QLabel;
class QProgressBar;
class QPushButton;
class SceneParam;

class CTvrsDloadDlg : public ui::DialogBase {
    Q_OBJECT
public:
    // Control ids of the window.
    static constexpr uint32_t kIdCancel = 2;
    static constexpr uint32_t kIdAllCancel = 3;
    static constexpr uint32_t kIdRange = 1001;
    static constexpr uint32_t kIdTimeLeft = 1003;
    static constexpr uint32_t kIdDone = 1005;
    static constexpr uint32_t kIdDoneBytes = 1006;
    static constexpr uint32_t kIdTotal = 1007;
    static constexpr uint32_t kIdProgress = 1183;
    static constexpr uint32_t kIdIdentity = 1185;
    static constexpr uint32_t kIdPercent = 1186;
    static constexpr uint32_t kIdOverwrite = 2147;

    using Clock = std::function<uint32_t()>;
    // scene: the scene being saved (not owned; its overwrite flag is read);
    // may be null. clock: milliseconds, the system's tick by default.
    explicit CTvrsDloadDlg(const SceneParam* scene, QWidget* parent = nullptr, Clock clock = {});
    ~CTvrsDloadDlg() override;

    // Range lower..upper of the bar, the title and the camera's identity;
    // the window is shown.
    bool Create(int32_t lower, int32_t upper, const std::string& title, const std::string& identity);
    // The total and the amount done, as decimal texts.
    void StartProgress(const std::string& totalText);
    void UpdateProgress(const std::string& doneText);
    // The amount done, a decimal text, in the window's unit.
    void ShowDone(const std::string& doneText);
    virtual void ShowDoneBytes(const std::string& bytesText);
    // The bar's position, and one step on (past the upper bound it starts
    // again at the lower one).
    void SetPos(int32_t position);
    void StepIt();
    void SetRangeText(const std::string& text);
    void EnableCancel(bool enable);
    void SetStop() { stop_ = true; }
    void SetCancel() { cancel_ = true; }
    // Before Create: All Cancel is not offered.
    void SetHideAllCancel(bool hide) { hideAllCancel_ = hide; }
    // Posts the cancel step for the scene's camera (the bar's message kind 1).
    void SetCancelPoster(std::function<void()> post) { postCancel_ = std::move(post); }

    bool IsCancel() const { return cancel_; }
    bool IsAllCancel() const { return allCancel_; }
    bool IsStop() const { return stop_; }
    const DownloadProgress& Progress() const { return progress_; }

public slots:
    void reject() override; // Cancel and Esc
    void OnAllCancel();

protected:
    explicit CTvrsDloadDlg(const SceneParam* scene, QWidget* parent, Clock clock, bool frames);
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void Refresh();

    DownloadProgress progress_;
    QLabel* doneBytes_ = nullptr;

private:
    void Build();

    const SceneParam* scene_;
    Clock clock_;
    int32_t lower_ = 0;
    int32_t upper_ = 100;
    bool cancel_ = false;
    bool allCancel_ = false;
    bool stop_ = false;
    bool hideAllCancel_ = false;
    bool cancelPosted_ = false;
    bool waitCursor_ = false;
    std::function<void()> postCancel_;
    QProgressBar* bar_ = nullptr;
    QLabel* percent_ = nullptr;
    QLabel* done_ = nullptr;
    QLabel* total_ = nullptr;
    QLabel* timeLeft_ = nullptr;
    QLabel* identity_ = nullptr;
    QLabel* range_ = nullptr;
    QLabel* overwrite_ = nullptr;
    QPushButton* cancelButton_ = nullptr;
    QPushButton* allCancelButton_ = nullptr;
};

class CFcDloadDlg : public CTvrsDloadDlg {
    Q_OBJECT
public:
    explicit CFcDloadDlg(const SceneParam* scene, QWidget* parent = nullptr, Clock clock = {});
    void ShowDoneBytes(const std::string& bytesText) override;
};
