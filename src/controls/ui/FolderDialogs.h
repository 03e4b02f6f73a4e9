#pragma once

// Choosing a folder: a browse box that can make a new folder (CSHBFolder), a
// file dialog turned folder chooser (CFolderDialog), and the picker that
// either chooses a folder or takes the folder of an openable file
// (ShowOpenFolderDialog). All are Qt's own file dialog, whose folder mode
// has its own "new folder" button.

#include <QDialog>
#include <QFileDialog>

#include <cstdint>
#include <string>

class QLabel;
class QLineEdit;

// "New Folder": the name of a folder to make in the current folder.
class CNewCreateDirDlg : public QDialog {
    Q_OBJECT
public:
    explicit CNewCreateDirDlg(QWidget* parent = nullptr);

    // Shown, with m_strCurrent in its "Current Folder" line; on OK the typed
    // name is in m_strName.
    int DoModal();
    QLineEdit* NameEdit() const { return name_; }
    QLabel* CurrentFolderLabel() const { return current_; }

    std::string m_strName;
    std::string m_strCurrent;

private:
    QLabel* current_;
    QLineEdit* name_;
};

class CSHBFolder {
public:
    CSHBFolder();
    explicit CSHBFolder(const std::string& startFolder);

    // The caption of the new-folder control (its tool tip here).
    static void SetNewFolderCaption(const char* caption);

    // Shows the box starting at m_strFolder; on OK the chosen folder becomes
    // m_strFolder and `result`, and the result is true. A cancelled box
    // empties `result` and gives false. With m_bNewFolderButton its new-folder
    // control asks for a name (CNewCreateDirDlg), makes that folder in the
    // folder shown and ends the box with it chosen.
    bool Browse(const std::string& title, std::string& result, QWidget* owner = nullptr);

    std::string m_strFolder;
    bool m_bNewFolderButton = true;
};

// The first folder a browse box shows for a stored folder text: without
// its trailing "/", the root keeping it.
std::string BrowseStartFolder(const std::string& folder);

class CFolderDialog : public QFileDialog {
    Q_OBJECT
public:
    CFolderDialog(bool openFile, const std::string& defaultExt, const std::string& fileName, uint32_t flags,
                  const std::string& filter, QWidget* parent = nullptr);
};

// nMode 0: chooses a folder. Any other: shows the openable files and gives
// the chosen file's folder. title: a string id (below 0x10000) or a text.
// False when cancelled or when no path came back; `path` changes only on
// true.
bool ShowOpenFolderDialog(uint32_t titleId, std::string& path, int nMode, QWidget* owner = nullptr);
bool ShowOpenFolderDialog(const std::string& title, std::string& path, int nMode, QWidget* owner = nullptr);
