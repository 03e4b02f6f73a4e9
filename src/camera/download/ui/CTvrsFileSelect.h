#pragma once

// The save dialog of one scene of a camera download: the program's file
// save dialog, whose type list is the camera's save formats, with a panel
// below the file controls: the range (start and end block, and frame or
// time), the recording's first and last positions, the free space, the
// expected size and the frames that still fit, a compression-ratio
// estimate, the recording rate, "Auto Format Conversion" and "Save A/D
// All...". Choosing a type or a folder re-derives the file name and the
// sizes. The owner fills the set-up, runs DoModal and reads the choice back
// after IDOK; the arithmetic is SaveFileSelectModel's.

#include "camera/download/SaveFileSelectModel.h"
#include "controls/ui/FileDlg2.h"

#include <functional>
#include <string>

class CDecimalEdit;
class CFrameNoEdit;
class CSpinButtons;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

// No signals of its own: the handlers are connected to lambdas.
class CTvrsFileSelect : public CFileDlg2 {
public:
    // Control ids of the panel.
    enum Control : int {
        kAvailable = 1846, kDownloaded = 1847, kFramesFit = 1848, kAvailableLabel = 1849, kAvailableUnit = 1850,
        kDownloadedLabel = 1851, kDownloadedUnit = 1852, kFramesFitUnit = 1853, kFramesFitLabel = 1854,
        kRatioLabel = 1815, kRatioLabel2 = 2227, kRatio = 1057, kRatioSpin = 1059, kStartUnit = 1498,
        kEndUnit = 1499, kTopBlock = 1855, kTopPosition = 1856, kBottomBlock = 1857, kBottomPosition = 1858,
        kStartBlock = 1247, kStartEdit = 1054, kStartSpin = 1055, kEndBlock = 1246, kEndEdit = 1056,
        kEndSpin = 1058, kAutoConv = 1053, kWaveAll = 1699, kRate = 1859,
    };

    // The waveform data of all cameras saved into a file; false when it
    // failed. The file dialog that asks for that file: the chosen path, or
    // empty when the user cancelled.
    using WaveSaver = std::function<bool(const std::string& path)>;
    using WaveFilePrompt = std::function<std::string(const std::string& name, const std::string& folder)>;

    explicit CTvrsFileSelect(SaveFileSelectSetup setup, QWidget* parent = nullptr,
                             conversion::VolumeProbe probe = conversion::SystemVolumeProbe());
    ~CTvrsFileSelect() override;

    void SetWaveSaver(WaveSaver saver) { waveSaver_ = std::move(saver); }
    void SetWaveFilePrompt(WaveFilePrompt prompt) { wavePrompt_ = std::move(prompt); }

    // The type chosen in the list (5 when none is).
    int32_t GetSelectedOutputType() const;
    // Chooses the first format of the type; nothing when none has it.
    void SelectOutputType(int32_t type);
    int64_t GetFrameCount() const { return model_.GetFrameCount(); }
    bool GetShowSizeInfo() const { return model_.Setup().showSizeInfo; }

    // ---- read by the owner after IDOK ----
    int32_t m_nAutoConv = 0;
    const SaveFileRange& Range() const { return model_.Range(); }
    // The chosen file: the dialog's folder and name.
    std::string GetPathName() const { return pathName_; }
    const SceneParam& Scene() const { return model_.Scene(); }

    // Puts the panel in its opening state (the dialog does it when it first
    // shows).
    void InitPanel();
    // The panel's steps (each handler runs them).
    void ReadRange();
    void UpdateSizeInfo();
    void UpdateFileName();
    void UpdateFileNameFromFolder();

    // For tests: the file-name field, the folder shown.
    QLineEdit* FileNameBox() const;
    std::string CurrentFolder() const;

    void accept() override;
    void done(int result) override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void BuildPanel();
    void EnableAutoConvCheck();
    void UpdateCompRatioControls(int32_t type, const std::string& codecName);
    void OnTypeChanged();
    void OnFolderChanged(const QString& folder);
    void StepRange(CFrameNoEdit* edit, QComboBox* combo, int delta);
    void StepRatio(int delta);
    void OnAutoConvClicked();
    void OnWaveAllClicked();
    int32_t RatioValue() const;
    int BlockShown(const QComboBox* combo) const;

    SaveFileSelectModel model_;
    conversion::VolumeProbe probe_;
    WaveSaver waveSaver_;
    WaveFilePrompt wavePrompt_;
    std::string fileNameText_;
    std::string pathName_;
    bool initialised_ = false;

    QComboBox* startBlock_ = nullptr;
    QComboBox* endBlock_ = nullptr;
    CFrameNoEdit* startEdit_ = nullptr;
    CFrameNoEdit* endEdit_ = nullptr;
    CSpinButtons* startSpin_ = nullptr;
    CSpinButtons* endSpin_ = nullptr;
    CDecimalEdit* ratio_ = nullptr;
    CSpinButtons* ratioSpin_ = nullptr;
    QLabel* ratioLabel_ = nullptr;
    QLabel* ratioLabel2_ = nullptr;
    QLabel* startUnit_ = nullptr;
    QLabel* endUnit_ = nullptr;
    QLabel* topBlock_ = nullptr;
    QLineEdit* topPosition_ = nullptr;
    QLabel* bottomBlock_ = nullptr;
    QLineEdit* bottomPosition_ = nullptr;
    QLabel* available_ = nullptr;
    QLabel* downloaded_ = nullptr;
    QLabel* framesFit_ = nullptr;
    QCheckBox* autoConv_ = nullptr;
    QPushButton* waveAll_ = nullptr;
    QLabel* rate_ = nullptr;
};
