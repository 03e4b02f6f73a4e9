#pragma once

// The rules of the program's file dialogs without the dialogs: filter texts,
// the extension a typed name gets from the selected filter, and the view
// mode a dialog asks for.

#include <cstdint>
#include <string>
#include <vector>

struct FileFilter {
    std::string name;    // shown, e.g. "AVI File (*.avi)"
    std::string pattern; // ';'-separated, e.g. "*.tvr;*.kof"
    bool operator==(const FileFilter&) const = default;
};

// Splits "name|pattern|name|pattern||" or the same with NUL separators
// (the open dialog's built filter) into its entries; a trailing name
// without pattern is dropped.
std::vector<FileFilter> SplitFileFilter(const std::string& text);

// The filters as Qt name filters: the name with the patterns, space
// separated, in its last parentheses ("TVRS File (*.tvr *.kof)");
// a name without parentheses gets them added.
std::vector<std::string> QtNameFilters(const std::vector<FileFilter>& filters);

// The extension of the selected filter's pattern (1-based index): from its
// last '.' to its end; "" when the index is out of range or the pattern has
// no '.'.
std::string ExtensionOfFilter(const std::vector<FileFilter>& filters, int index);

// What the dialog does with a name the user accepted.
struct TypedName {
    enum class Action { Accept, NoExtension, AskOverwrite };
    Action action = Action::Accept;
    std::string path;      // with the extension
    std::string extension; // with its '.'
};
// A name typed with an extension is taken as it is. Otherwise the selected
// filter's extension is added, unless it is empty or a wildcard ("*.*"):
// then the user is told to give one. With the extension added, an existing
// file makes the dialog ask before overwriting.
TypedName ResolveTypedName(const std::string& path, const std::vector<FileFilter>& filters, int index,
                           bool (*exists)(const std::string&));

// The file list's look for the image dialogs' view mode: large icons,
// list, thumbnails and tiles show as a list, details as details; other
// modes leave the dialog as it is.
enum class FileListMode { Unchanged, List, Detail };
FileListMode FileListModeFor(int viewMode);

// The open/save flags the dialogs take, with their values of old.
inline constexpr uint32_t OFN_OVERWRITEPROMPT = 0x2;
inline constexpr uint32_t OFN_HIDEREADONLY = 0x4;
inline constexpr uint32_t OFN_NOCHANGEDIR = 0x8;
inline constexpr uint32_t OFN_ENABLEHOOK = 0x20;
inline constexpr uint32_t OFN_ALLOWMULTISELECT = 0x200;
inline constexpr uint32_t OFN_PATHMUSTEXIST = 0x800;
inline constexpr uint32_t OFN_FILEMUSTEXIST = 0x1000;
inline constexpr uint32_t OFN_EXPLORER = 0x80000;
inline constexpr uint32_t OFN_ENABLESIZING = 0x800000;

// The folder picker's single filter in file mode: every openable kind's
// extension ("*.tvr;*.avi;*.wmv;*.bmp;*.jpg;*.tif;"), in the order the
// application offers them.
std::string OpenableKindsPattern();
