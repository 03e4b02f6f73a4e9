#pragma once

// The lines collected while recordings are opened or re-opened, shown
// together in one message box under a heading.

#include <string>
#include <vector>

class CTvrsOpenErrMsgList : public std::vector<std::string> {
public:
    virtual ~CTvrsOpenErrMsgList() = default;

    // The heading, then each line after a "\n".
    std::string JoinMessages(const std::string& heading) const;
    // Shows the joined text with an OK button; nothing when the list is empty.
    void ShowMessages(const std::string& heading) const;
};
