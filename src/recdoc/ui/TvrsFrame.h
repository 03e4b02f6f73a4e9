#pragma once

// The window of a recorded-data document: a document window of the
// program's kind (Frame, which the program chooses) with the recorded-data
// part (CTvrsChildFrame) in it. The overrides hand the part what it must
// follow: the bars fed or emptied, the zoom and hand tools, the bar edits.

#include "recdoc/ui/TvrsChildFrame.h"

#include <functional>
#include <string>
#include <utility>

class CTvrsDoc;

template <class Frame>
class TvrsFrame : public Frame {
public:
    // convert runs the window's conversion command; the other arguments are
    // the window's own.
    template <class... Args>
    TvrsFrame(CTvrsDoc& doc, std::function<void(Frame&)> convert, Args&&... args)
        : Frame(std::forward<Args>(args)...),
          part_(new CTvrsChildFrame(*this, doc, [this, convert = std::move(convert)] {
              if (convert)
                  convert(*this);
          }))
    {
    }

    CTvrsChildFrame& Part() const { return *part_; }

    void UpdateMainFrameBars(bool active) override
    {
        Frame::UpdateMainFrameBars(active);
        part_->UpdateMainFrameBars(active);
    }
    void ApplyZoomTool() override
    {
        part_->EndSetupForTool();
        Frame::ApplyZoomTool();
    }
    void ApplyHandTool() override
    {
        part_->EndSetupForTool();
        Frame::ApplyHandTool();
    }
    void SetFontSize(uint32_t id) override { part_->SetFontSize(id); }
    void UpdateFontSizeItems(ui::CommandUpdate& cmd) override { part_->UpdateFontSizeCheck(cmd); }
    void UpdateFontSizeExtraLarge(ui::CommandUpdate& cmd) override { part_->UpdateFontSizeCheck(cmd); }
    void CommitBarEdit(int controlId, const std::string& text) override
    {
        if (!part_->ApplyBarEditValue(controlId, text))
            Frame::CommitBarEdit(controlId, text);
    }

private:
    CTvrsChildFrame* part_; // child of the window
};
