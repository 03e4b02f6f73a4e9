#pragma once

// Child-window dialogs that edit one output-type record without choosing a
// file: the output format, the conversion rate, built-in Motion-JPEG or one
// of the program's compressors with its quality, the AVI playback rate and
// AVI 2.0. CFCSaveSettingDlg adds an "Intermittent display" number. An owner
// creates one inside itself with Create and reads the record back; nothing
// in the program does so yet. The codec choice is the program's own chooser
// over its compiled-in codec table: no library is loaded, no file written.

#include "controls/ui/FontSetDialog.h"
#include "conversion/JobRecords.h"
#include "conversion/OutputTypes.h"
#include "conversion/RateTables.h"
#include "formats/AviTypes.h"

#include <string>
#include <vector>

class CDecimalCombo;
class CUDecimalCombo;
class QComboBox;
class QLineEdit;

namespace conversion {

class CConvSettingDlg : public CFontSetDialog {
    Q_OBJECT
public:
    enum Control : int {
        kFormat = 1388, kConvRate = 1487, kAvi2 = 1791, kMjpeg = 1429, kSettings = 1391, kCodec = 1430,
        kPlaybackRate = 1392, kCodecName = 1389, kQuality = 1390,
    };
    explicit CConvSettingDlg(bool allTypes, QWidget* parent = nullptr);
    CConvSettingDlg(const FCTypeParam& record, bool allTypes, QWidget* parent = nullptr);

    // Builds the controls as a child of the parent and shows them.
    virtual bool Create(QWidget* parent);
    // Stores the selected format in the record and enables by output type.
    virtual void EnableTypeControls();

    FCTypeParam& GetTypeParam();
    // The playback-rate combo's text into the record's rate and scale;
    // false (record unchanged) for a text that gives no rate.
    bool ReadPlaybackRate();
    bool IsConvRateAllowed() const;
    void SelectFrameRate(int32_t pps);
    void SetTypeParam(const FCTypeParam& record);
    int FindFormatRowByKey(const std::string& key) const;
    // The record's conversion rate as the list entry it equals, or as typed.
    void SetFrameRate(int32_t pps);
    int32_t GetConvFrameRate() const;

    const FCTypeParam& Record() const { return record_; }
    // CONVERSION/AVI2_CHK_DISP not 0: the owner sets it before Create.
    bool avi2CheckShown = true;

protected:
    win::BOOL OnInitDialog() override;
    bool PreTranslateKey(QKeyEvent* key) override;
    virtual void InitAvi2Check();
    virtual void BuildControlLists();
    // The child rows of the larger template; none here.
    virtual void AddOwnControls() {}
    // Whether the format row selected is one of the rows (its type in `type`).
    bool SelectedFormatType(int32_t& type) const;

    bool allTypes_;
    std::vector<int> codecControls_;
    std::vector<int> disabledControls_;

private:
    void BuildControls();
    void RefreshCodec();
    void ShowCodec();
    void OnSettingsButton();
    void EditJpegQuality(uint32_t captionId);
    // The chooser started from the options, which take the choice; false
    // when the user cancelled, and with a message when there is no chooser.
    bool ChooseCodec(AviCompressOptions& options);
    void ProbeCodec();

    FCTypeParam record_;
    std::vector<OutputTypeRow> formatRows_;
    std::vector<AviFpsEntry> playbackEntries_;
    std::vector<std::string> ppsList_;
    int convRateIndex_ = 0;
    std::string typedConvRate_;
    int imageWidth_ = 640;
    int imageHeight_ = 480;
    int maxConvRate_ = 2147483647;
    CDecimalCombo* playbackRate_ = nullptr;
    QComboBox* format_ = nullptr;
    CUDecimalCombo* convRate_ = nullptr;
    QLineEdit* codecName_ = nullptr;
    QLineEdit* quality_ = nullptr;
};

class CFCSaveSettingDlg : public CConvSettingDlg {
    Q_OBJECT
public:
    enum OwnControl : int { kIntermittent = 1765, kIntermittentSpin = 2149 };
    explicit CFCSaveSettingDlg(bool allTypes, QWidget* parent = nullptr);
    CFCSaveSettingDlg(const FCTypeParam& record, bool allTypes, QWidget* parent = nullptr);

    void EnableTypeControls() override;
    // Read after a saving data exchange.
    uint32_t intermittent = 0;

protected:
    win::BOOL OnInitDialog() override;
    void DoDataExchange(ui::DataExchange& dx) override;
    void InitAvi2Check() override;
    void BuildControlLists() override;
    void AddOwnControls() override;
};

} // namespace conversion
