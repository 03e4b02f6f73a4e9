#pragma once

// The custom superimpose dialogs the main window opens: the item selection
// (check boxes), the item list with font and alignment, and the custom
// frame-time format. Each applies its changes to the application's settings
// at once and redraws, so the user sees them while it is open; Cancel puts
// back what was in force when it was constructed.

#include "app/AppSettings.h"
#include "app/SuperimposeCustom.h"
#include "controls/ui/ObrGridCtrl.h"
#include "overlay/SpiParam.h"

#include <QDialog>

#include <functional>

class QCheckBox;
class QComboBox;
class QLabel;
class QListWidget;
class QListWidgetItem;
class QRadioButton;
class CInPlaceCombo;

// What the dialogs change: the application's superimpose settings and item
// choice, and how the shown frame is drawn again.
struct SuperimposeSettingsRef {
    AppSettings::Conversion& conversion;
    CSpiParam& items;
    std::function<void()> redraw;
};

// The ten recording items with a check box each (list 1947).
class CSpiCustomDlg : public QDialog {
public:
    // `edited` is the caller's working copy; it must outlive the dialog.
    CSpiCustomDlg(CSpiParam& edited, SuperimposeSettingsRef app, QWidget* parent = nullptr);

    // The custom-font choice and font as they were when the dialog opened.
    int CustomFontChoice() const { return customFontChoice_; }
    const SpiLogFont& CustomFont() const { return customFont_; }
    QListWidget* List() const { return list_; }

    void accept() override;
    void reject() override;

private:
    void OnItemChanged(QListWidgetItem* item);
    void StoreChecks();
    void ApplyToApplication(const CSpiParam& settings);

    CSpiParam& edited_;
    CSpiParam saved_;
    SuperimposeSettingsRef app_;
    bool initialised_ = false;
    int customFontChoice_ = 0;
    SpiLogFont customFont_;
    QListWidget* list_ = nullptr;
};

// The grid of the item list: a click on a row asks for the drop-down over
// its item cell; the drop-down reports the text it ended with.
class SpiItemList : public CObrGridCtrl {
public:
    explicit SpiItemList(QWidget* parent);

    std::function<void(int row)> rowClicked;
    std::function<void(int row, const std::string& text)> itemChosen;

    // Opens the drop-down (control 55556) over the row's item cell.
    CInPlaceCombo* OpenCombo(int row, const std::vector<std::string>& entries, int selection);
    intptr_t OnEndLabelEdit(controls::ListNotice& notice) override;

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    CInPlaceCombo* combo_ = nullptr;
};

// The item list (2465) with the location and item of each row, the font
// (2462 chooses it), the alignment (2469, 2470, 2471), APPLY (2468) and
// Compatible (2500).
class SpiItemDetailDlg : public QDialog {
public:
    SpiItemDetailDlg(CSpiParam& edited, SuperimposeSettingsRef app, QWidget* parent = nullptr);

    int CustomFontOn() const { return customFontOn_; }
    const SpiLogFont& Font() const { return font_; }
    win::COLORREF FontColor() const { return fontColor_; }
    const std::vector<SpiLayoutRow>& Rows() const { return rows_; }
    SpiItemList* List() const { return list_; }
    // The drop-down over the row's item cell, as a click on the row opens it.
    QComboBox* OpenChoice(int row);
    // The drop-down's choice for the row: nothing when the row has it
    // already; a choice other than the item the drop-down opened on becomes
    // the row's item; going back to that item puts every row back as it
    // was when the drop-down opened.
    void SetItemChoice(int row, const std::string& text);
    // Writes the settings from the list and the style, and redraws.
    void Apply();

    void accept() override;
    void reject() override;

private:
    void BuildWidgets();
    // The two columns (Location, Item), grid lines and whole-row selection.
    void SetUpList();
    void ShowRows();
    void ShowFont();
    void ChooseFont();

    struct Style {
        int customFontOn = 0;
        SpiLogFont font;
        int fontSize = 0;
        win::COLORREF fontColor = 0;
        int alignLeft = 0;
        int distributed = 0;
        std::string layout;
        std::string layoutList;
    };
    static Style StyleOf(const AppSettings::Conversion& c);
    static void PutStyle(AppSettings::Conversion& c, const Style& style);

    CSpiParam& edited_;
    CSpiParam saved_;
    SuperimposeSettingsRef app_;
    Style savedStyle_;
    int customFontOn_ = 0;
    SpiLogFont font_;
    int fontSize_ = 0;
    win::COLORREF fontColor_ = 0;
    int alignLeft_ = 0;
    int distributed_ = 0;
    std::vector<SpiLayoutRow> rows_;
    // The rows and the row's item as they were when the drop-down opened.
    std::vector<SpiLayoutRow> choiceSnapshot_;
    std::string choiceStart_;
    SpiItemList* list_ = nullptr;
    QLabel* faceName_ = nullptr;
    QLabel* sizeText_ = nullptr;
    QRadioButton* left_ = nullptr;
    QRadioButton* right_ = nullptr;
    QCheckBox* distributedBox_ = nullptr;
    QCheckBox* compatible_ = nullptr;
};

// The unit of the custom relative frame time (2456 s, 2457 ms, 2458 us),
// whether the unit text shows (2459) and the decimal places (2460).
class CSpiTimeCustomDlg : public QDialog {
public:
    CSpiTimeCustomDlg(int16_t frameType, int16_t unitSetting, int16_t digitsSetting, SuperimposeSettingsRef app,
                      QWidget* parent = nullptr);

    void reject() override;

private:
    void StoreUnit(int choice);
    void OnDigitsChosen(int index);

    SuperimposeSettingsRef app_;
    int unitChoice_ = 1;
    int16_t savedFrameType_;
    int16_t savedUnit_;
    int16_t savedDigits_;
    QCheckBox* displayUnit_ = nullptr;
    QComboBox* digits_ = nullptr;
};
