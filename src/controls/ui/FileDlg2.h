#pragma once

// The program's open and save dialogs: Qt's own (not the desktop's) file
// dialog, so that controls can be added to it.
// - CFileDlg2 makes sure the first folder exists before it opens: the user
//   may retry, or it opens on the desktop folder.
// - CFileDlg2Ex gives a name typed without extension the selected filter's
//   extension, asking before it overwrites a file.
// - CCompositeFileDlg picks an image file and a fit direction (height or
//   width); CListStyledFileDlg is the same without the fit direction.

#include "controls/FileDialogRules.h"

#include <QFileDialog>

#include <string>
#include <vector>

class CFrameNoEdit;
class CSpinButtons;
class QCheckBox;
class QComboBox;
class QGridLayout;
class QRadioButton;

class CFileDlg2 : public QFileDialog {
    Q_OBJECT
public:
    // filter: "name|pattern|...||"; flags: the OFN_ values.
    CFileDlg2(bool openFile, const std::string& defaultExt, const std::string& fileName, uint32_t flags,
              const std::string& filter, QWidget* parent = nullptr);

    void SetInitialFolder(const std::string& folder) { initialFolder_ = folder; }
    const std::string& InitialFolder() const { return initialFolder_; }
    // Checks the first folder, then shows the dialog; IDOK or IDCANCEL.
    virtual int DoModal();

    // Adds a check box under the file controls (the save dialogs' extra
    // option); the dialog owns it.
    QCheckBox* AddCheckBox(const QString& text, bool checked);

    // The chosen files, and the selected filter (1-based).
    std::vector<std::string> GetPaths() const;
    int FilterIndex() const;
    void SetFilterIndex(int index);

    std::string m_strFallbackFolder;

    // A control of the dialog's own panel by its id (0: none has it).
    QWidget* ControlById(int id) const;

protected:
    const std::vector<FileFilter>& Filters() const { return filters_; }

    // ---- the panels the save dialogs add under the file controls ----
    // The widget carries the id ControlById finds it by.
    template <typename W>
    static W* Tagged(W* widget, int id)
    {
        TagControl(widget, id);
        return widget;
    }
    static void TagControl(QWidget* widget, int id);
    // A range row of a panel's grid: the label in column 0, the block combo
    // in column 1, the frame (or time) field with its arrows in column 2.
    struct RangeRow {
        QComboBox* block = nullptr;
        CFrameNoEdit* edit = nullptr;
        CSpinButtons* spin = nullptr;
    };
    static RangeRow AddRangeRow(QGridLayout& grid, int row, const QString& label, int blockId, int editId,
                                int spinId);

private:
    std::vector<FileFilter> filters_;
    std::string initialFolder_;
};

class CFileDlg2Ex : public CFileDlg2 {
    Q_OBJECT
public:
    using CFileDlg2::CFileDlg2;
    const std::string& GetPath() const { return m_strPath; }
    const std::string& GetExt() const { return m_strExt; }

    void accept() override;

private:
    std::string m_strPath;
    std::string m_strExt;
};

class CCompositeFileDlg : public QFileDialog {
    Q_OBJECT
public:
    CCompositeFileDlg(bool openFile, const std::string& fileName, QWidget* parent = nullptr);
    // Starts with the fit direction and file name of earlier settings.
    CCompositeFileDlg(bool openFile, const std::string& fileName, bool fitHeight, const std::string& settingsName,
                      QWidget* parent = nullptr);

    void accept() override;

    bool m_bFitHeight = true;
    std::string m_strFileName;
    bool m_bViewModeApplied = false;
    // The file list's look (FileListModeFor); set before the dialog shows.
    int m_nViewMode = 3;

protected:
    void showEvent(QShowEvent* event) override;
    // Leaves the fit direction out (CListStyledFileDlg).
    CCompositeFileDlg(bool openFile, const std::string& fileName, bool withFitDirection, QWidget* parent);

private:
    void Build(bool openFile, const std::string& fileName, bool withFitDirection);

    QRadioButton* height_ = nullptr;
    QRadioButton* width_ = nullptr;
};

class CListStyledFileDlg : public CCompositeFileDlg {
    Q_OBJECT
public:
    CListStyledFileDlg(bool openFile, const std::string& fileName, QWidget* parent = nullptr)
        : CCompositeFileDlg(openFile, fileName, false, parent)
    {
    }
};
