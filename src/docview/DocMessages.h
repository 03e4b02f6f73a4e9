#pragma once

// What a document and its player tell the document's frame window: messages
// posted to the frame's message target, each with a typed payload or none.
// The frame window handles them on the user-interface thread.

#include "foundation/BlockFrame.h"
#include "platform/app/MessageTarget.h"

#include <cstdint>
#include <memory>

struct SeekRequest;

// The player started or stopped playing (wParam 0, lParam 0).
inline constexpr uint32_t kMsgPlayStateChanged = ui::WM_APP + 0x12;
// An error the user should see; wParam is the string id of its text.
inline constexpr uint32_t kMsgDocError = ui::WM_APP + 0x71;
// A request to close the document (CBNLightDoc::RequestClose); wParam says
// how. The frame window carries it out unless a pin holds the document.
inline constexpr uint32_t kMsgCloseDocument = ui::WM_APP + 0x72;
// The player reached the end of its range: the wave graph ends its play
// display (no payload).
inline constexpr uint32_t kMsgPlaybackEnded = ui::WM_APP + 0x73;
// The player met the end of the play range and stops: the frame puts its
// play controls back and clears the document's loop flag (no payload).
inline constexpr uint32_t kMsgPlayEnded = ui::WM_APP + 0x75;
// A seek request was carried out; payload std::shared_ptr<SeekRequest>.
inline constexpr uint32_t kMsgPositionShown = ui::WM_APP + 0x74;
