#pragma once

// The add-in settings page (dialog 441 "Addin Settings"): one row per add-in
// kind with settings, and a "Settings..." button that passes the selected
// kind to the application's add-in settings command. No dialog or menu of
// the program opens it.

#include <QWidget>

#include <functional>

class QPushButton;
class QTreeWidget;

class CAddinPage : public QWidget {
    Q_OBJECT
public:
    struct Ports {
        // No camera is connected, or every one is ready.
        std::function<bool()> camerasReady;
        // The application's add-in settings command for a kind.
        std::function<void(int kind)> addinSettings;
    };

    explicit CAddinPage(Ports ports, QWidget* parent = nullptr);

    QTreeWidget* List() const { return list_; }
    QPushButton* SettingsButton() const { return button_; }

private:
    void OnSelectionChanged();
    void OnSettings();

    Ports ports_;
    QTreeWidget* list_;
    QPushButton* button_;
};
