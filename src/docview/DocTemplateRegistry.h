#pragma once

// The document kinds by position (the position is the kind's code, as
// GetDocType reports it): each kind's template, its document strings, and
// the functions that open, find and close documents through it. The
// templates themselves are the window framework's; this registry sees them
// through DocKindTemplate, so the rules here run without any window.

#include "docview/BNLightDoc.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

// The fields of a kind's document string, separated by "\n".
enum class DocStringIndex { WindowTitle = 0, DocName, FileNewName, FilterName, FilterExt, RegFileTypeId, RegFileTypeName };
std::string GetDocString(const std::string& docStrings, DocStringIndex index);

// How well a template fits a path (the class library's scale).
enum DocMatch : int {
    kNoAttempt = 0,
    kMaybeAttemptForeign = 1,
    kMaybeAttemptNative = 2,
    kYesAttemptForeign = 3,
    kYesAttemptNative = 4,
    kYesAlreadyOpen = 5,
};

// The match rule: a document already open on exactly that path is 5; an
// extension equal, without regard to case, to one of the ';'-separated
// patterns of `filterExt` ('*' removed) is 4; anything else 3. `openIndex`
// receives the index of the open document for 5.
int MatchDocType(const std::string& path, const std::string& filterExt, const std::vector<std::string>& openPaths,
                 size_t* openIndex = nullptr);

// One kind's template as the registry uses it.
class DocKindTemplate {
public:
    virtual ~DocKindTemplate() = default;
    // The kind's document string (DocStringIndex fields).
    virtual std::string DocStrings() const = 0;
    // Opens the file (empty: a new, untitled document) in a new frame; null
    // when the document refuses it or no window can be made.
    virtual CBNLightDoc* OpenDocumentFile(const std::string& path, bool makeVisible) = 0;
    // Open documents in opening order.
    virtual std::vector<CBNLightDoc*> Documents() const = 0;
    // Each document through its close protocol; a pinned one stays open
    // until its last pin goes. False when one stayed open.
    virtual bool CloseAllDocuments() = 0;

    // MatchDocType over the open documents and the filter extension.
    int Match(const std::string& path, CBNLightDoc*& open) const;
};

// The values the recorded-data document reads while it opens a file; they
// rest at 0, 0, 0, 1 between opens.
struct PendingOpenValues {
    int16_t a = 0;
    int b = 0;
    int c = 0;
    int d = 1;
    bool operator==(const PendingOpenValues&) const = default;
};

class DocTemplateRegistry {
public:
    // The kinds' codes.
    static constexpr int kRecorded = 0, kAvi = 1, kThumbnail = 2, kBmp = 3, kJpeg = 4, kTiff = 5, kWmv = 6, kWave = 7;

    // Adds the next kind; its position is the number of kinds before it.
    void AddTemplate(std::unique_ptr<DocKindTemplate> kind);
    int Count() const { return static_cast<int>(kinds_.size()); }
    // The kind at position n; null past the last kind (a camera kind has no
    // template) or for a negative n.
    DocKindTemplate* GetDocTemplate(int n) const;

    // Applied to every document an open function opens, before its player
    // starts (the application's kind defaults).
    void SetKindDefaults(std::function<void(CBNLightDoc&)> apply) { kindDefaults_ = std::move(apply); }

    // ---- finding and closing ----
    static CBNLightDoc* GetFirstDocOfTemplate(const DocKindTemplate* kind);
    // 0 for a null template or one without documents; else stops each
    // document's player, asks each to close (CarryOutClose: a pinned one
    // closes when its last pin goes) and returns 1.
    static int CloseDocsOfTemplate(DocKindTemplate* kind);
    int CloseDocsOfKind(int n) const { return CloseDocsOfTemplate(GetDocTemplate(n)); }
    bool HasDocOfKind(int n) const { return GetFirstDocOfTemplate(GetDocTemplate(n)) != nullptr; }
    CBNLightDoc* GetThumbnailDoc() const { return GetFirstDocOfTemplate(GetDocTemplate(kThumbnail)); }
    static void CloseDocumentIfAny(CBNLightDoc* doc);

    // ---- opening ----
    // File > Open and the command line: the kind whose extension fits the
    // path opens it; a document already open on the path is returned as it
    // is. A path no kind knows, or one its kind cannot open, shows "Failed
    // in the file opening. " with the path and gives null.
    CBNLightDoc* OpenDocumentFile(const std::string& path, bool makeVisible = true, int autoValue = 0);

    CBNLightDoc* OpenRecordedFileDoc(const std::string& path, bool makeVisible, int autoValue, PendingOpenValues pending,
                                     int fontSizeType);
    // Kinds 1, 3, 4, 5 and 6: opened without showing the frame, with a
    // started player.
    CBNLightDoc* OpenKindDoc(int n, const std::string& path, int autoValue);
    CBNLightDoc* OpenAviDoc(const std::string& path, int autoValue) { return OpenKindDoc(kAvi, path, autoValue); }
    CBNLightDoc* OpenBmpDoc(const std::string& path, int autoValue) { return OpenKindDoc(kBmp, path, autoValue); }
    CBNLightDoc* OpenJpegDoc(const std::string& path, int autoValue) { return OpenKindDoc(kJpeg, path, autoValue); }
    CBNLightDoc* OpenTiffDoc(const std::string& path, int autoValue) { return OpenKindDoc(kTiff, path, autoValue); }
    CBNLightDoc* OpenWmvDoc(const std::string& path, int autoValue) { return OpenKindDoc(kWmv, path, autoValue); }
    CBNLightDoc* OpenWaveDoc(const std::string& path, int autoValue);
    CBNLightDoc* OpenThumbnailDoc();
    const PendingOpenValues& Pending() const { return pending_; }

    // ---- the open dialog's filter ----
    // "name\0pattern\0" per listed kind with a filter name, then (withAllEntry)
    // "image file(p1;p2;...;)\0p1;p2;...;\0", then a closing "\0".
    std::string BuildOpenFileFilter(const std::vector<int>& positions, bool withAllEntry) const;

private:
    CBNLightDoc* FinishOpen(CBNLightDoc* doc, int autoValue, bool startPlayer);

    std::vector<std::unique_ptr<DocKindTemplate>> kinds_;
    std::function<void(CBNLightDoc&)> kindDefaults_;
    PendingOpenValues pending_;
};

// "Failed in the file opening. " and the path on a new line (OK button).
void ShowOpenFailed(const std::string& path);
