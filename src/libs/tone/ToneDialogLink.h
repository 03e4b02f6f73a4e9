#pragma once

// What a tone handle tells its adjustment dialog. The handle calls these
// from whichever thread runs the export, never while it holds its own lock;
// the dialog's side takes the news over to the user-interface thread.

#include <memory>

class Bitmap;

namespace tone {

struct HistogramCounts;

class ToneDialogLink {
public:
    virtual ~ToneDialogLink() = default;

    // Whether the dialog window is open (a closed one wants no histogram).
    virtual bool IsWindowOpen() const = 0;

    // A frame was converted; `src` and `dst` are the caller's bitmaps (null
    // for raw buffers), `counts` those of the converted picture.
    virtual void FrameConverted(Bitmap* src, Bitmap* dst, std::shared_ptr<const HistogramCounts> counts) = 0;

    // The parameters were replaced by a profile (`reset` false) or by the
    // reset values (`reset` true); an open dialog re-reads them.
    virtual void ParametersReplaced(bool reset) = 0;
};

} // namespace tone
