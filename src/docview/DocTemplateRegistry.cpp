#include "docview/DocTemplateRegistry.h"

#include "docview/LoadCancels.h"
#include "foundation/DebugTrace.h"
#include "foundation/PathHelpers.h"
#include "platform/app/MessageBox.h"
#include "platform/app/MessageBoxCount.h"
#include "platform/win/AsciiText.h"
#include "platform/win/StringTable.h"
#include "strings/StringIds.h"

#include <algorithm>

std::string GetDocString(const std::string& docStrings, DocStringIndex index)
{
    size_t start = 0;
    for (int field = 0; field < static_cast<int>(index); ++field) {
        const size_t end = docStrings.find('\n', start);
        if (end == std::string::npos)
            return {};
        start = end + 1;
    }
    const size_t end = docStrings.find('\n', start);
    return docStrings.substr(start, end == std::string::npos ? std::string::npos : end - start);
}

int MatchDocType(const std::string& path, const std::string& filterExt, const std::vector<std::string>& openPaths,
                 size_t* openIndex)
{
    // Paths are compared as the file system does: exactly.
    const auto open = std::find(openPaths.begin(), openPaths.end(), path);
    if (open != openPaths.end()) {
        if (openIndex)
            *openIndex = static_cast<size_t>(open - openPaths.begin());
        return kYesAlreadyOpen;
    }
    const std::string extension = FindPathExtension(path);
    size_t start = 0;
    while (!extension.empty() && start <= filterExt.size()) {
        size_t end = filterExt.find(';', start);
        if (end == std::string::npos)
            end = filterExt.size();
        std::string piece = filterExt.substr(start, end - start);
        piece.erase(std::remove(piece.begin(), piece.end(), '*'), piece.end());
        if (!piece.empty() && win::EqualsNoCase(piece, extension))
            return kYesAttemptNative;
        start = end + 1;
    }
    return kYesAttemptForeign;
}

int DocKindTemplate::Match(const std::string& path, CBNLightDoc*& open) const
{
    const std::vector<CBNLightDoc*> docs = Documents();
    std::vector<std::string> paths;
    for (const CBNLightDoc* doc : docs)
        paths.push_back(doc->PathName());
    size_t index = 0;
    const int match = MatchDocType(path, GetDocString(DocStrings(), DocStringIndex::FilterExt), paths, &index);
    open = match == kYesAlreadyOpen ? docs[index] : nullptr;
    return match;
}

void ShowOpenFailed(const std::string& path)
{
    ui::MessageBox(win::LoadStringText(IDS_FILE_OPEN_FAILED) + "\n" + path, ui::MB_OK);
}

namespace {

// After a kind's failed open: one box per failed open, the kind's own reason
// with the file when it told one (a box asked since `boxesBefore`), else the
// open failure with the file.
// An open whose load the user cancelled tells nothing.
void ShowOpenFailedUnlessTold(const std::string& path, uint64_t boxesBefore, uint64_t cancelsBefore)
{
    if (ui::MessageBoxesAsked() == boxesBefore && CancelledLoads() == cancelsBefore)
        ShowOpenFailed(path);
}

} // namespace

void DocTemplateRegistry::AddTemplate(std::unique_ptr<DocKindTemplate> kind) { kinds_.push_back(std::move(kind)); }

DocKindTemplate* DocTemplateRegistry::GetDocTemplate(int n) const
{
    if (n < 0 || n >= Count())
        return nullptr;
    return kinds_[static_cast<size_t>(n)].get();
}

CBNLightDoc* DocTemplateRegistry::GetFirstDocOfTemplate(const DocKindTemplate* kind)
{
    if (!kind)
        return nullptr;
    const std::vector<CBNLightDoc*> docs = kind->Documents();
    return docs.empty() ? nullptr : docs.front();
}

int DocTemplateRegistry::CloseDocsOfTemplate(DocKindTemplate* kind)
{
    if (!kind)
        return 0;
    const std::vector<CBNLightDoc*> docs = kind->Documents();
    if (docs.empty())
        return 0;
    for (CBNLightDoc* doc : docs)
        doc->StopPlayer();
    kind->CloseAllDocuments();
    return 1;
}

void DocTemplateRegistry::CloseDocumentIfAny(CBNLightDoc* doc)
{
    if (doc)
        doc->RequestClose();
}

CBNLightDoc* DocTemplateRegistry::FinishOpen(CBNLightDoc* doc, int autoValue, bool startPlayer)
{
    if (kindDefaults_)
        kindDefaults_(*doc);
    doc->SetAutoMode(autoValue);
    if (startPlayer)
        doc->StartPlayer();
    doc->Views().UpdateAllViews();
    return doc;
}

CBNLightDoc* DocTemplateRegistry::OpenDocumentFile(const std::string& path, bool makeVisible, int autoValue)
{
    int best = kNoAttempt;
    int bestKind = -1;
    for (int n = 0; n < Count(); ++n) {
        CBNLightDoc* open = nullptr;
        const int match = kinds_[static_cast<size_t>(n)]->Match(path, open);
        if (match == kYesAlreadyOpen)
            return open;
        if (match > best) {
            best = match;
            bestKind = n;
        }
    }
    // Only a kind that knows the extension tries: any other would read a
    // file of a foreign format.
    if (best < kYesAttemptNative) {
        ShowOpenFailed(path);
        return nullptr;
    }
    switch (bestKind) {
    case kRecorded:
        return OpenRecordedFileDoc(path, makeVisible, autoValue, PendingOpenValues{}, -1);
    case kWave:
        return OpenWaveDoc(path, autoValue);
    case kThumbnail:
        ShowOpenFailed(path); // a layout is made, never opened from a file
        return nullptr;
    default:
        return OpenKindDoc(bestKind, path, autoValue);
    }
}

CBNLightDoc* DocTemplateRegistry::OpenRecordedFileDoc(const std::string& path, bool makeVisible, int autoValue,
                                                      PendingOpenValues pending, int fontSizeType)
{
    pending_ = pending;
    // Whatever happens, the next open starts from the resting values.
    struct Rest {
        PendingOpenValues& values;
        ~Rest() { values = PendingOpenValues{}; }
    } rest{pending_};
    DocKindTemplate* kind = GetDocTemplate(kRecorded);
    if (!kind) {
        DebugTrace("FindDocTemplate  pTvrsTemp == NULL", 0);
        return nullptr;
    }
    const uint64_t boxes = ui::MessageBoxesAsked();
    const uint64_t cancels = CancelledLoads();
    CBNLightDoc* doc = IsExistingFile(path) ? kind->OpenDocumentFile(path, makeVisible) : nullptr;
    if (!doc) {
        ShowOpenFailedUnlessTold(path, boxes, cancels);
        return nullptr;
    }
    pending_ = PendingOpenValues{};
    if (kindDefaults_)
        kindDefaults_(*doc);
    if (fontSizeType != -1) {
        doc->SetSiFontSizeType(fontSizeType);
        doc->SetCurFrame(doc->GetCurFrame());
    }
    doc->SetAutoMode(autoValue);
    if (!makeVisible)
        doc->StartPlayer();
    doc->Views().UpdateAllViews();
    return doc;
}

CBNLightDoc* DocTemplateRegistry::OpenKindDoc(int n, const std::string& path, int autoValue)
{
    DocKindTemplate* kind = GetDocTemplate(n);
    if (!kind) {
        if (n == kAvi)
            DebugTrace("FindDocTemplate  pAviTemp == NULL", 0);
        else if (n == kWmv)
            DebugTrace("FindDocTemplate  pWmvTemp == NULL", 0);
        return nullptr;
    }
    const uint64_t boxes = ui::MessageBoxesAsked();
    const uint64_t cancels = CancelledLoads();
    CBNLightDoc* doc = kind->OpenDocumentFile(path, false);
    if (!doc) {
        ShowOpenFailedUnlessTold(path, boxes, cancels);
        return nullptr;
    }
    return FinishOpen(doc, autoValue, true);
}

CBNLightDoc* DocTemplateRegistry::OpenWaveDoc(const std::string& path, int autoValue)
{
    DocKindTemplate* kind = GetDocTemplate(kWave);
    if (!kind)
        return nullptr;
    const uint64_t boxes = ui::MessageBoxesAsked();
    const uint64_t cancels = CancelledLoads();
    CBNLightDoc* doc = kind->OpenDocumentFile(path, true);
    if (!doc) {
        ShowOpenFailedUnlessTold(path, boxes, cancels);
        return nullptr;
    }
    return FinishOpen(doc, autoValue, false);
}

CBNLightDoc* DocTemplateRegistry::OpenThumbnailDoc()
{
    DocKindTemplate* kind = GetDocTemplate(kThumbnail);
    if (!kind)
        return nullptr;
    CBNLightDoc* doc = kind->OpenDocumentFile({}, true);
    if (doc && kindDefaults_)
        kindDefaults_(*doc);
    return doc;
}

std::string DocTemplateRegistry::BuildOpenFileFilter(const std::vector<int>& positions, bool withAllEntry) const
{
    std::string filter;
    std::string patterns;
    for (int n : positions) {
        const DocKindTemplate* kind = GetDocTemplate(n);
        if (!kind)
            continue;
        const std::string strings = kind->DocStrings();
        const std::string name = GetDocString(strings, DocStringIndex::FilterName);
        const std::string pattern = "*" + GetDocString(strings, DocStringIndex::FilterExt);
        if (name.empty())
            continue;
        if (!filter.empty())
            filter += '\0';
        filter += name + '\0' + pattern;
        patterns += pattern + ";";
    }
    if (withAllEntry) {
        if (!filter.empty())
            filter += '\0';
        filter += win::LoadStringText(IDS_IMAGE_FILE_FILTER) + "(" + patterns + ")" + '\0' + patterns;
    }
    filter += '\0';
    return filter;
}
