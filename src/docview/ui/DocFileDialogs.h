#pragma once

// The documents' file dialogs: File > Open over the kinds' filter, and the
// snapshot command's save dialog.

#include <string>
#include <vector>

class CBNLightDoc;
class QWidget;

// Shows the open dialog (several files may be chosen) on `filter` (as
// DocTemplateRegistry::BuildOpenFileFilter builds it) with the 1-based
// filter selected, starting in `folder`. On OK appends the chosen paths,
// sets `folder` to the last one's folder and gives true; otherwise changes
// nothing.
bool AskOpenFiles(const std::string& title, const std::string& filter, int filterIndex, std::string& folder,
                  std::vector<std::string>& paths, QWidget* parent = nullptr);

// The snapshot command: asks for a file name (BMP, JPEG or TIFF) starting
// with the document's display name in the snapshot folder, and writes the
// document's picture. False when cancelled or when writing failed.
bool RunSnapshotDialog(CBNLightDoc& doc, QWidget* parent = nullptr);
