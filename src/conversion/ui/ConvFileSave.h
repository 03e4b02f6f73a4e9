#pragma once

// The conversion save dialog: the program's own file save dialog whose
// type list is the list of output formats, with the conversion settings
// below the file controls: the range (block and frame, or seconds), the
// conversion rate, the AVI compressor and playback rate, AVI 2.0, the wave
// composite, a compression ratio for the estimate, and the free space and
// estimated size of the output in MB. The name follows the chosen type and
// folder. Save runs the checks of ValidateOutput; the caller reads the
// choices back after IDOK and runs the conversion.

#include "controls/ui/FileDlg2.h"
#include "conversion/ConvSaveSettings.h"
#include "conversion/FileSizeChk.h"
#include "conversion/JobRecords.h"
#include "formats/AviTypes.h"
#include "foundation/BlockFrame.h"
#include "recfile/SbiList.h"

#include <functional>
#include <string>
#include <vector>

class CDecimalCombo;
class CDecimalEdit;
class CFrameNoEdit;
class CSpinButtons;
class CUDecimalCombo;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace conversion {

class CConvFileSave : public CFileDlg2 {
    Q_OBJECT
public:
    // Control ids of the settings part.
    enum Control : int {
        kAvailable = 1846, kEstimated = 1847, kRatio = 1057, kRatioSpin = 1059, kStartBlock = 1237,
        kEndBlock = 1236, kStartEdit = 1054, kStartSpin = 1055, kEndEdit = 1056, kEndSpin = 1058,
        kConvRate = 1488, kAvi2 = 1791, kMjpeg = 1431, kCodec = 1432, kSettings = 1086, kCodecName = 1083,
        kQuality = 1085, kPlaybackLabel = 1267, kPlaybackRate = 1266, kComposite = 2125, kRatioLabel = 1815,
        kRatioLabel2 = 2227,
    };

    CConvFileSave(QWidget* parent, const FCParam& job, const ConvSaveSettings& settings);
    ~CConvFileSave() override;

    // ---- filled by the caller before DoModal ----
    void SetFullRange(const BlockFrame& first, const BlockFrame& last);
    void SetSelRange(const BlockFrame& start, const BlockFrame& end);
    void SetDocBlockList(const SBILIST& list) { docBlocks_ = list; }
    void SetFileBlockList(const SBILIST& list) { fileBlocks_ = list; }
    void SetCompStr(const std::string& name) { codecName_ = name; }
    void SetQuality(int32_t quality) { quality_ = quality; }
    void SetFourcc(uint32_t fourcc) { fourcc_ = fourcc; }
    void SetKeyFrame(int32_t n) { keyFrame_ = n; }
    void SetBitRate(int32_t rate) { dataRate_ = rate; }
    void SetCompState(const std::string& hex) { codecState_ = hex; }
    void SetFpsScaleRate(int32_t scale, int32_t rate);
    // Selects the program's default conversion type (the extension of the
    // previous output does not count).
    void SelectDefaultFormat(const std::string& extension);
    // 0: every recorded frame; else "<pps>pps".
    void SetFrameRate(int32_t pps);
    void SetWaveFile(int32_t related, const std::string& path);
    void SetInitialName(const std::string& name);

    int32_t m_srcFrameBytes = 0;
    int32_t m_softMjpeg = 0;
    int32_t m_avi2 = 0;
    int32_t m_composite = 0;
    int32_t m_width = 640;
    int32_t m_height = 480;
    int32_t m_maxConvRate = 2147483647;
    int32_t m_sourceRate = 0;
    std::string m_recModeText;
    int32_t m_wholeFile = 0;
    const SizeCheckDoc* m_sourceDoc = nullptr;
    bool m_koSeries = false;
    // The files of the source, which the output may not overwrite.
    std::vector<std::string> m_sourcePaths;
    // The main frame's active document, for the split-file check.
    bool m_activeIsRecordedData = false;
    int m_activeFileCount = 1;
    // The converter's answer for a deep TIFF sample form; null: supported.
    std::function<int(int code)> m_deepTiffSupport;

    int DoModal() override;

    // ---- read by the caller after IDOK ----
    std::string GetPathName() const { return outPath_; }
    std::string GetCompStr() const { return codecName_; }
    int32_t GetQuality() const { return quality_; }
    uint32_t GetFourcc() const { return fourcc_; }
    int32_t GetKeyFrame() const { return keyFrame_; }
    int32_t GetBitRate() const { return dataRate_; }
    std::string GetCompState() const { return codecState_; }
    int32_t GetOutputType() const { return outputType_; }
    void GetSelRange(BlockFrame& start, BlockFrame& end) const;
    int32_t GetBitDepth() const;
    int32_t GetColorChannels() const;
    std::string GetColorText() const;
    void GetFpsScaleRate(int32_t& scale, int32_t& rate) const;
    int32_t GetConvFrameRate() const;
    const ConvSaveSettings& Settings() const { return settings_; }
    const FCParam& Job() const { return job_; }

    // The type of the selected row of the type list.
    int32_t GetSelectedType() const;
    void SelectType(int32_t type);

    // The size check and estimate of the output; overridden by the
    // automatic variant.
    virtual int CheckOutputSize(const std::string& path, std::string& message);
    virtual const SizeCheckDoc* GetSourceDocument() const { return m_sourceDoc; }
    virtual uint64_t EstimateOutputSize(int64_t frames, int32_t ratio);

    // For tests and the automatic variant.
    QLineEdit* FileNameBox() const;
    // The texts of the free space and estimate labels.
    QString AvailableText() const;
    QString EstimatedText() const;
    bool MakeSizeItem(FileSizeChkItem& item, const std::string& path) const;

protected:
    void accept() override;
    void showEvent(QShowEvent* event) override;
    int32_t RatioValue() const;
    ConvSaveSettings settings_;

private:
    void BuildControls();
    void InitControls();
    void ReadOutputType();
    void ReadRange();
    void EnableTypeControls();
    void UpdateRatioControls(int32_t type, const std::string& codecName);
    void UpdateSizeInfo();
    void SyncFileName();
    void RefreshCodec();
    void ShowCodec();
    void SetSpinRanges(int16_t startBlock, int16_t endBlock);
    void OnBlockChange();
    void StepRangeEdit(QLineEdit* edit, CSpinButtons* spin, int delta);
    void FillPlaybackRateCombo();
    void FillPpsCombo();
    void OnTypeChanged();
    void OnFolderChanged(const QString& folder);
    void OnMjpegClicked();
    void OnCodecClicked();
    void OnSettingsClicked();
    void EditJpegQuality(int mode);
    // The chooser started from the options, which take the choice; false
    // when there is no chooser or the user cancelled.
    bool ChooseCodec(AviCompressOptions& options);
    // Settings... for a compressor: the choice, kept when the compressor
    // takes the conversion's frames.
    void ProbeCodec();
    std::string RangeText(int32_t frame, bool start) const;
    std::string CurrentFolder() const;

    FCParam job_;
    // Conversion rate.
    int convRateIndex_ = 0;
    std::vector<std::string> ppsList_;
    std::string typedConvRate_;
    // Codec.
    std::string codecName_;
    int32_t quality_ = 7500;
    uint32_t fourcc_ = 0;
    int32_t keyFrame_ = 1;
    int32_t dataRate_ = 0;
    std::string codecState_;
    // Range.
    BlockFrame start_, end_, first_, last_;
    int32_t outputType_ = 1;
    SBILIST docBlocks_;
    SBILIST fileBlocks_;
    int32_t fpsScale_ = 1;
    int32_t fpsRate_ = 30;
    uint16_t storedRatio_ = 1;
    int32_t lastRatioType_ = -1;
    std::string lastRatioCodec_;
    int32_t waveRelated_ = 0;
    std::string wavePath_;
    std::string waveExt_;
    std::string outPath_;
    bool initialised_ = false;

    QLabel* available_ = nullptr;
    QLabel* estimated_ = nullptr;
    CDecimalEdit* ratio_ = nullptr;
    CSpinButtons* ratioSpin_ = nullptr;
    QLabel* ratioLabel_ = nullptr;
    QLabel* ratioLabel2_ = nullptr;
    QComboBox* startBlock_ = nullptr;
    QComboBox* endBlock_ = nullptr;
    CFrameNoEdit* startEdit_ = nullptr;
    CFrameNoEdit* endEdit_ = nullptr;
    CSpinButtons* startSpin_ = nullptr;
    CSpinButtons* endSpin_ = nullptr;
    CUDecimalCombo* convRate_ = nullptr;
    QCheckBox* avi2_ = nullptr;
    QRadioButton* mjpeg_ = nullptr;
    QRadioButton* codec_ = nullptr;
    QPushButton* settingsButton_ = nullptr;
    QLineEdit* codecNameEdit_ = nullptr;
    QLineEdit* qualityEdit_ = nullptr;
    QLabel* playbackLabel_ = nullptr;
    CDecimalCombo* playbackRate_ = nullptr;
    QCheckBox* composite_ = nullptr;
};

} // namespace conversion
