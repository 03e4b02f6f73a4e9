#pragma once

// "A/D Device Settings": the devices the acquisition add-ins offer, ticked
// when in use, and "Setting..." for a device's own settings through its
// add-in. However the dialog closes, the ticks are written to "Wacq.ini" in
// the add-in folder. No command of the program opens it; it comes with the
// acquisition add-in support.

#include <QDialog>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

class QPushButton;
class QTreeWidget;

// A device as the dialog reads it; the add-in's two settings entries are
// reached through the functions.
struct AcqDeviceEntry {
    std::string name;
    int32_t use = 0; // 1 in use
    uintptr_t handle = 0;
    // Whether the device has settings of its own (the add-in answers 1).
    std::function<bool(uintptr_t handle)> hasSettings;
    // Shows and stores the device's settings in the file.
    std::function<void(uintptr_t handle, const std::string& path)> showSettings;
};

class CWAcqConfigDlg : public QDialog {
    Q_OBJECT
public:
    // `programFolder` holds the "addins" folder; `devices` may be null.
    CWAcqConfigDlg(QWidget* parent, const std::filesystem::path& programFolder, std::vector<AcqDeviceEntry>* devices);

    QTreeWidget* List() const { return list_; }
    QPushButton* SettingButton() const { return setting_; }
    QPushButton* SelectAllButton() const { return selectAll_; }
    QPushButton* ClearButton() const { return clear_; }
    // False when the ticks could not be written.
    bool Stored() const { return stored_; }

    void done(int result) override;

private:
    void CheckAll(bool on);
    void OnSetting();

    std::filesystem::path programFolder_;
    std::vector<AcqDeviceEntry>* devices_;
    QTreeWidget* list_;
    QPushButton* selectAll_;
    QPushButton* clear_;
    QPushButton* setting_;
    bool stored_ = false;
};
