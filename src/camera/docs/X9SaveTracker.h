#pragma once

// The X9 frame's side of a save from the camera's memory, apart from its
// dialogs: the running total of the progress steps (64 bits, so large saves
// do not wrap), the size and progress texts, the stop sent at every step
// once a cancel was asked for, and the save's result. A save counts as done
// only when its file lies under the output name when the camera reports the
// end; a cancel, a disconnection during the save or an end without the file
// fails it with a message, and the bar is told either way.
//
// User-interface thread only.

#include <cstdint>
#include <string>

class CX9Doc;
class CameraBarPort;

class X9SaveTracker {
public:
    X9SaveTracker(CX9Doc& doc, CameraBarPort& bar) : doc_(doc), bar_(bar) {}

    void OnSaveStarted(intptr_t size);
    void OnSaving(intptr_t amount);
    // The camera reports the end: the result goes to the bar.
    void OnSaveEnd();
    // The camera went away: a running save fails.
    void OnDisconnected();

    bool IsSaving() const { return saving_; }
    uint64_t SavedAmount() const { return saved_; }
    const std::string& SizeText() const { return sizeText_; }
    const std::string& ProgressText() const { return progressText_; }

private:
    void Finish(int32_t state, uint32_t messageId);

    CX9Doc& doc_;
    CameraBarPort& bar_;
    bool saving_ = false;
    bool cancelled_ = false;
    uint64_t saved_ = 0;
    std::string sizeText_;
    std::string progressText_;
    std::string message_;
};
