#pragma once

// The window of one stored-file document: its image view, the notices its
// document and player post (errors shown to the user, the end of play, a
// close asked for while the player was busy) and the playback commands,
// which reach it along the command route while it is the active frame.

#include "docview/ui/BNLightChildFrame.h"
#include "foundation/BlockFrame.h"

#include <functional>
#include <vector>

class CBNLightDoc;

// The playback commands and their keys.
enum PlaybackCommand : uint32_t {
    kCmdJumpToStart = 1033,
    kCmdStepBackward = 1035,
    kCmdStopPlaying = 1036,
    kCmdPlay = 1037,
    kCmdStepForward = 1038,
    kCmdJumpToEnd = 1039,
    kCmdReversePlay = 1112,
    // Converts the document through the conversion save dialog.
    kCmdFormatConversion = 32827,
};

class DocChildFrame : public CBNLightChildFrame {
    Q_OBJECT
public:
    using DocumentList = std::function<std::vector<CBNLightDoc*>()>;
    DocChildFrame(CBNLightDoc& doc, ui::DocTemplate& docTemplate, DocumentList openDocuments);
    ~DocChildFrame() override;

    CBNLightDoc& Doc() const { return doc_; }

    std::vector<CBNLightDoc*> OpenDocuments() const override;
    // The base's panes; the image view reports the pointer to the status bar.
    bool OnCreateClient() override;

protected:
    bool OnMessage(uint32_t msg, uintptr_t wParam, intptr_t lParam) override;

private:
    void MapPlaybackCommands();
    // One frame on in the play direction `direction` (+1, -1), within the
    // recording; while playing, the rate changes instead.
    void Step(int direction);
    void JumpTo(const BlockFrame& position);
    void PlayIn(int direction);

    CBNLightDoc& doc_;
    DocumentList openDocuments_;
};
