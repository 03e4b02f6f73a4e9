#pragma once

// "Select File": the wave files that belong to a recording being opened, in
// a list with one choice, the first chosen at the start. However many there
// are, every one is offered; a path too long for the list is shown shortened
// in its middle, and the chosen path is given back as it was passed.

#include <QDialog>

#include <string>
#include <vector>

class QListWidget;

class CWaveFileSelect : public QDialog {
    Q_OBJECT
public:
    CWaveFileSelect(std::vector<std::string> paths, QWidget* parent);

    // Empty while there is no path.
    void GetSelectedFile(std::string& path) const { path = chosen_; }
    QListWidget* List() const { return list_; }

private:
    std::vector<std::string> paths_;
    std::string chosen_;
    QListWidget* list_;
};

namespace wave {

// Runs the dialog; false (and `chosen` untouched) when the user cancels.
bool SelectWaveFile(QWidget* parent, const std::vector<std::string>& paths, std::string& chosen);

} // namespace wave
