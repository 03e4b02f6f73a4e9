#pragma once

// The converter's two-state mode of a recording's files (0 or 1). The block
// information the converter reports differs between the states, so setting
// the mode reads the block lists again. A converter that answers anything
// else does not know the mode. No operation here shows a message: every
// failure is a false answer.

class RecordFileSet;

// The current file's mode into mode; false, mode unchanged, without a
// current file, for a value other than 0 or 1, or when the converter fails.
bool GetConverterMode(RecordFileSet& files, int& mode);
// Puts mode (0 or 1 only) on every file and reloads the block lists; false
// when the mode is not known or cannot be set.
bool SetConverterMode(RecordFileSet& files, int mode);
bool HasConverterMode(RecordFileSet& files);
