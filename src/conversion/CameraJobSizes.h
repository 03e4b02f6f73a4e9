#pragma once

// The output sizes of a job list whose sources are camera documents: the
// image size and the frame bytes come from each job's camera document, not
// from a recording. Headless; the documents are read through a port.

#include "conversion/FileSizeChk.h"
#include "conversion/JobList.h"
#include "conversion/StartChecks.h"

#include <cstdint>
#include <string>
#include <vector>

namespace conversion {

class CameraJobDocs {
public:
    virtual ~CameraJobDocs() = default;
    // The job's camera document as the size checks see it; null when it is gone.
    virtual const SizeCheckDoc* SizeDoc(const FCParam& job) const = 0;
    // The document's play frame size text ("640x480"; "---" when unknown).
    virtual std::string PlayFrameSizeText(const FCParam& job) const = 0;
    // The size the conversion writes; settingsMode as the dialog has it.
    virtual void ConvFrameSize(const FCParam& job, bool settingsMode, int32_t& width, int32_t& height) const = 0;
    virtual int32_t FrameByteCount(const FCParam& job) const = 0;
};

// One item per checked job at its camera's play frame size; a job whose
// size text does not read as "<width>x<height>", or whose item is refused,
// is left out.
std::vector<FileSizeChkItem> CameraJobCheckItems(const ContFCParams& jobs, const CameraJobDocs& docs);

// True when every item fits at the ratio; what does not goes to the lists.
bool CheckCameraJobSizes(const ContFCParams& jobs, const CameraJobDocs& docs, const CFileSizeChk& check,
                         int32_t ratio, SizeCheckLists& lists);

// The bytes of the checked jobs at the conversion's image size, summed over
// the accepted items.
int64_t EstimateCameraJobBytes(const ContFCParams& jobs, const CameraJobDocs& docs, bool settingsMode,
                               const CFileSizeChk& check, int32_t ratio);

} // namespace conversion
