#pragma once

// The file dialog of the wave add-ins: its filter offers each reader's file
// kind (its description, "*." and its extension), then each converter's own
// filter, then all files. Open Other and the camera download dialogs ask
// for a wave file through it.

#include "wave/WaveAddins.h"

#include <string>

class QWidget;

// Appends the filter text of every converter add-in; false (nothing more
// appended) at the first table the converter wrapper refuses.
bool GetConvAddinFilters(const WaveAddinTables& tables, std::string& text);

// The dialog's whole filter ("name|pattern|...||").
std::string AddinFileFilter(const WaveAddinTables& tables);

// Asks for a file to open (`open`) or to save, starting in `initialFolder`
// with the name and extension of `path`; 1 with the chosen path in `result`,
// 0 when cancelled.
int PromptOpenOtherFile(QWidget* parent, const WaveAddinTables& tables, bool open, const std::string& path,
                        const std::string& initialFolder, std::string& result);
