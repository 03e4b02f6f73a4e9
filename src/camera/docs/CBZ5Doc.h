#pragma once

// The camera document of the BZ5 cameras (several sensor chips; heads
// N1W1, N2W2 and G1R4): the SDK-v5 document with the HALF / ORIGINAL
// readout of the 1000-fps mode, frame-size units by head, and an
// external-sync mode kept equal across the documents of one camera.

#include "camera/docs/CSarnV5Doc.h"

#include <cstdint>
#include <string>
#include <vector>

class CBZ5Doc : public CSarnV5Doc {
public:
    static constexpr const char* kClassName = "CBZ5Doc";

    // The head of the camera-table entry (only BZ5 entries have one).
    bool IsModeN1W1() const;
    bool IsModeN2W2() const;
    bool IsModeG1R4() const;
    // An N1W1 head numbered 10000 or more whose camera offers the readout
    // (2121 neither empty nor "---").
    bool HasHalfModeSetting();

    // ---- the 1000-fps readout: rows of "camera/docs/SarnV5ParamTexts.def" ----
#define BZ5_TEXT(getter, parameter, offline) \
    std::string getter() { return FamilyText(parameter, offline); }
#define BZ5_SET(setter, parameter) \
    int setter(const std::string& text) { return FamilySetIfChanged(parameter, text); }
#include "camera/docs/SarnV5ParamTexts.def"

    // ---- frame sizes ----
    // At 1000 fps with the readout: "640x416" for HALF, else "640x210".
    std::string GetRecFrameSizeStr() override;
    std::string GetPlayFrameSizeStr() override;
    // On a head another document also uses only the readout is set ("HALF"
    // for "640x416"); 1 without a write when there is nothing to set.
    int SetRecFrameSizeStr(const std::string& text) override;
    // G1R4: 64 x 32, N1W1: 32 x 16; other heads leave both.
    void GetFrameSizeUnits(int32_t& width, int32_t& height) const;
    // N1W1 heads numbered 10000 or more: 56, above 5999: 14; else 1.
    int32_t GetZoomFactor() const;
    bool HasExtraDisplayText() const { return IsModeN1W1() || IsModeN2W2() || IsModeG1R4(); }
    // The head models have several heads and chips.
    int CameraHasHeads() override { return HasExtraDisplayText() ? 1 : 0; }

    // ---- external sync ----
    // Keeps "EST1" or "EST2" ("EST1" for any other word) for this document
    // and every document of the same type and head, whose frames are told;
    // "OFF" and "---" change nothing once a mode is kept.
    void SetEstMode(const std::string& text);

    // ---- saving chip, custom size, size lists, 3073 (CBZ5DocSizes.cpp) ----
    // The chip of the camera-table entry (its fifth field) goes to 1805
    // before a save starts.
    int SaveStart() override;
    int FCSaveStart() override;
    // The custom size of 2054; without one the first entry of the rate
    // table, answering false.
    bool GetCustomFrameSize(int32_t& rate, int32_t& width, int32_t& height) override;
    // Written only while the custom size is in use; else 1.
    bool SetCustomFrameSize(int32_t rate, int32_t width, int32_t height, bool switchOn) override;
    // On a head another document also uses: the readout sizes at 1000 fps,
    // else only the current size while a custom size is kept.
    bool GetFrameSizeList(int kind, std::vector<std::string>& list, int32_t rate, const std::string& size,
                          bool flag) override;
    // The SDK-v5 pair, then the readout at 1000 fps ("HALF" for "640x416").
    int SetRecFrameRateSizeWithReadout(const std::string& rate, const std::string& size);
    // 2002; 0 without a write when its index is already the text's number.
    int SetFrameSizeSelectText(const std::string& text);
    // Asked afresh first with query; offline the base's default.
    std::string GetPlayParam3073Text(bool query);

    // ---- popup menu (CBZ5DocMenu.cpp) ----
    // Positions of the "BZ-5Camera" popup to disable.
    void GetDisabledMenuPositions(std::vector<int32_t>& positions) override;
    int GetContextSubMenuIndex() const override { return kMenuCameraBz5; }
    // The SDK-v5 adjustment, then the "Split Display" sub-menu for the chips
    // in use: items taken out, labels and the selection's check mark while
    // the camera is in a recording state, greyed as the chips allow.
    void AdjustContextMenu(PopupMenu& menu) override;

private:
    bool IsHalfModeRate(const std::string& rate);
    std::string HalfModeSize(const std::string& readout) const;
};
