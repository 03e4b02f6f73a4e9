#pragma once

// A wave file opened on its own: a document without images whose one
// content is the file's wave data set. Its positions are sample numbers
// (the record rate is the sampling rate), so the root document's playback
// moves the wave panes as it moves any document.

#include "docview/BNLightDoc.h"

class CMWaveDoc : public CBNLightDoc {
public:
    int GetDocType() const override { return kDocWave; }
    std::shared_ptr<const Bitmap> GetBitmap() const override { return nullptr; }
    win::BOOL GetImageSize(int32_t& width, int32_t& height) const override
    {
        width = height = 0;
        return win::TRUE;
    }
    std::string GetStatusText() const override { return {}; }
    std::string GetStatusDetailText() const override { return {}; }
    int GetStatusCode() const override { return 4; }
    int GetStateCode() const override { return 4; }
    std::string GetDeviceText() const override { return {}; }
    // Commands that need image frames stay disabled.
    bool HasNoFrames() const override { return true; }
    bool IsStoredFile() const override { return true; }
    void GetKindList(std::vector<int>& list) const override { list = {1}; }
    int GetContextSubMenuIndex() const override { return kMenuStoredFile; }
    bool OnOpenDocument(const std::string& path) override;

    // Shows the loaded set in the document's window, once it has one.
    void ShowWaveData();
};
