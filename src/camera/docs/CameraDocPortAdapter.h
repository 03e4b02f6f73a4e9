#pragma once

// A camera document as the common dialogs use it (CameraDocPort): each
// operation goes to the document's own.

#include "controls/CameraDocPort.h"

class CDevCtlDoc;

class CameraDocPortAdapter : public CameraDocPort {
public:
    explicit CameraDocPortAdapter(CDevCtlDoc& doc) : doc_(doc) {}

    int GetDocType() const override;
    std::string GetParamText(int paramId) const override;
    // 0 when the document's family offers no parameter writes.
    int ApplyParamText(int paramId, const std::string& text) override;
    int GetSegmentCount() const override;
    void RefreshSegments() override;
    int NodeNumber() const override;
    int SetStartFrame(BlockFrame position) override;
    int SetEndFrame(BlockFrame position) override;
    int SaveRange(BlockFrame start, BlockFrame end) override;
    int SaveStart() override;
    std::string CameraId() const override;

private:
    CDevCtlDoc& doc_;
};
