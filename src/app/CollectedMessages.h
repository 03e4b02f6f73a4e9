#pragma once

// Problems collected while a batch runs over many files or documents, shown
// together in one message box when the batch is over.

#include <string>
#include <vector>

class CollectedMessages {
public:
    // An empty text is ignored.
    void AddCollectedMessage(const std::string& text);
    // One box (OK button, the application's title as caption) with the
    // heading and, for each text in order, a line break and the text; then
    // the list is empty. Nothing when the list is empty. True when a box
    // was shown.
    bool ShowCollectedMessages(const std::string& heading);
    const std::vector<std::string>& Texts() const { return texts_; }
    void Clear() { texts_.clear(); }

private:
    std::vector<std::string> texts_;
};
