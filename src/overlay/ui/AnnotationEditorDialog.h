#pragma once

// The dialog in which the user designs one annotation: destination pane,
// frame, background and font, the text with macros picked from the
// catalogue, position and size; the design can be exported to and imported
// from an ".adf" file. It creates no overlay: the caller takes the item after
// OK. What it needs of the application comes in AnnotationEditorEnvironment.

#include "overlay/AnnotationItem.h"
#include "platform/ui/DialogBase.h"
#include "platform/win/Types.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

class CColorBtn;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

struct AnnotationEditorEnvironment {
    int layoutMode = 1; // panes the layout shows: 1, 2 or 4
    bool showAllMacros = false;
    std::string saveFolder; // where the ".adf" file dialogs start
    // Pane 0 of the active document; none without one.
    std::optional<win::SIZE> pane0Size;
    AnnotationItem defaultDesign;
    std::function<void(const AnnotationItem&)> storeDefaultDesign;
    // The open tests as the IMAGE_TEST list shows them ("name [test]"), and
    // the image size of test i (its document opened when it is not); none
    // when it cannot be opened.
    std::vector<std::string> testLines;
    std::function<std::optional<win::SIZE>(int)> testImageSize;
};

class CAnnotationEditorDialog : public ui::DialogBase {
    Q_OBJECT
public:
    enum ControlId : uint32_t {
        kDestination = 2698, kRelatedToFile = 2699, kType = 2701, kBorderColor = 2700, kBorderSize = 2703,
        kBackColor = 2696, kAlpha = 2697, kFontColor = 2695, kFontSize = 2693, kMacro = 2694, kInsert = 2668,
        kExport = 2704, kImport = 2277, kText = 1765, kX = 1766, kY = 1767, kWidth = 1768, kHeight = 1769,
        kEmbedded = 2707, kOk = 2667, kCancel = 2669
    };

    explicit CAnnotationEditorDialog(AnnotationEditorEnvironment environment, QWidget* parent = nullptr);
    ~CAnnotationEditorDialog() override;

    // The item as OK left it.
    void GetCurrentItem(AnnotationItem& out) const { out = item; }

    AnnotationItem item;
    int InitialDestination = -1;
    bool ItemGiven = false;
    bool EditsExistingItem = false;
    bool GeometryLocked = false;

    // Insert: the macro combo's text into the text box.
    void OnInsert();
    void OnExport();
    void OnImport();

public slots:
    void accept() override;

protected:
    void showEvent(QShowEvent* event) override;
    bool PreTranslateKey(QKeyEvent* key) override;
    // File and list choices; empty or -1 when cancelled. Tests replace them.
    virtual std::string ChooseOpenFile(const std::string& filter, const std::string& defaultExt);
    virtual std::string ChooseSaveFile(const std::string& filter, const std::string& defaultExt);
    virtual int ChooseTest(const std::vector<std::string>& lines);

private:
    void InitDialog();
    void ShowItem();
    void ReadControls();

    AnnotationEditorEnvironment env_;
    bool initialised_ = false;
    QComboBox* destination_;
    QCheckBox* related_;
    QComboBox* type_;
    CColorBtn* borderColor_;
    QComboBox* borderSize_;
    CColorBtn* backColor_;
    QComboBox* alpha_;
    CColorBtn* fontColor_;
    QComboBox* fontSize_;
    QComboBox* macro_;
    QPlainTextEdit* text_;
    QLineEdit* x_;
    QLineEdit* y_;
    QLineEdit* width_;
    QLineEdit* height_;
    QCheckBox* embedded_;
};
