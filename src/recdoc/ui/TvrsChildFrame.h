#pragma once

// What the window of a recorded-data document adds to a document window:
// the image-quality commands (gain, gamma, enhance, chroma, knee, low-pass
// filter, white balance, RGB matrix, black level, brightness and contrast,
// luminance encoding and its table files, rotation, flips, cut-out, font
// size, reset, conversion), the modeless white-balance dialog, and the
// image-quality controls of the main window's bars kept in step with the
// document. Every setting goes to the document's files, then the current
// frame is shown again so that the converter delivers it with the setting.
// It lives as a child of the frame window it serves (TvrsFrame), whose
// command map it fills.

#include "recdoc/ImageQualityRules.h"

#include <QObject>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

class CBNLightChildFrame;
class CCustomWBDlg;
class CTvrsDoc;
class CTvrsView;
namespace ui {
class CommandUpdate;
}
class QWidget;
class RecordFileSet;

class CTvrsChildFrame : public QObject {
    Q_OBJECT
public:
    // Runs the document's conversion through the conversion save dialog.
    using ConvertCommand = std::function<void()>;
    CTvrsChildFrame(CBNLightChildFrame& frame, CTvrsDoc& doc, ConvertCommand convert);
    ~CTvrsChildFrame() override;

    // The recorded-data part of the frame window around a widget; null
    // outside one.
    static CTvrsChildFrame* Of(const QWidget* inside);

    CTvrsDoc& Doc() const { return doc_; }
    CTvrsView* View() const;
    CCustomWBDlg* WhiteBalanceDialog() const { return wbDialog_.get(); }
    // What the rules read now.
    IqState State() const;

    // ---- the frame window's overrides call these ----
    // After the base's: feeds (active) or empties the image-quality controls.
    void UpdateMainFrameBars(bool active);
    // The zoom and hand tools end a running custom white-balance setup.
    void EndSetupForTool();
    // A bar edit left: true when it was one of the image-quality edits.
    bool ApplyBarEditValue(int id, const std::string& text);
    // A font-size command: the superimposed items' size, the frame shown again.
    void SetFontSize(uint32_t id);
    // The font-size items: ticked at the document's size, enabled (and
    // their submenu) unless the document is locked.
    void UpdateFontSizeCheck(ui::CommandUpdate& cmd) const;
    // For a request that stands for a whole submenu: its entry greyed
    // while the document is locked. The enable state.
    static bool EnablePopupUnlessLocked(ui::CommandUpdate& cmd, const IqState& s);

    // ---- setters: every file, then the frame shown again ----
    void SetGain(int16_t value);
    void SetGamma(int16_t value);
    void SetEnhance(int16_t value);
    void SetChroma(int16_t value);
    void SetWhiteBalance(int16_t mode);
    // The white-balance items (30000-30007).
    void ApplyWhiteBalanceCommand(uint32_t id);
    void SetRotation(int degrees);
    void ToggleFlip(bool topBottom);
    void SetCutout(bool on);
    // The cut-out dialog; OK turns the cut-out on with the chosen area.
    void EditCutout();
    void ResetImageQuality();

    void ApplyImageQualityControls();
    void RefreshImageQualityControls();
    void CreateWhiteBalanceDialog();
    void DestroyWhiteBalanceDialog();

private:
    void MapCommands();
    // The submenus whose entry follows the document's lock alone.
    static bool ServesPopup(IqCommand command);
    void Run(uint32_t id);
    void Redisplay();
    bool HasFiles() const;
    // A converter setting on every file, then the frame shown again.
    void SetOnFiles(void (RecordFileSet::*setter)(int16_t), int16_t value);
    void ApplyCutoutToConverter(bool apply);
    // The converter's angle for the document's rotation and flips.
    void SendConverterRotation();
    void ConfirmAutoWhiteBalance();
    void SetToolMode(int mode);
    void RefreshWhiteBalanceDialog(bool refresh);
    void SetWhiteBalanceEditable(bool editable);
    void EnableWhiteBalanceApply(bool enable);
    void ShowWhiteBalanceDialog(bool show);
    void ToggleWhiteBalanceDialog();
    void OnWbSelector(int index);
    void OnWbButton();
    bool SelectorShowsAuto() const;

    CBNLightChildFrame& frame_;
    CTvrsDoc& doc_;
    ConvertCommand convert_;
    std::unique_ptr<CCustomWBDlg> wbDialog_;
};
