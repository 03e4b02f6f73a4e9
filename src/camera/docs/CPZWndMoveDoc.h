#pragma once

// The PZ camera document for cameras whose recording frame is a readout
// window placed anywhere on the sensor, in full or half resolution. The
// window is window 0 of parameter 2107 (3107 for the recorded images):
// "rate,mode,table,count,x y width height ", mode "ON" for half resolution,
// table "ON" when the size is an entry of the size table. The document
// keeps no window of its own: every operation reads the camera's and
// writes it back.

#include "camera/docs/CPZ1Doc.h"
#include "camparam/CIFSZWParam.h"

#include <cstdint>
#include <string>
#include <vector>

class CPZWndMoveDoc : public CPZ1Doc {
public:
    static constexpr const char* kClassName = "CPZWndMoveDoc";
    // The readout grid: x on multiples of 64, y on multiples of 8.
    static constexpr int32_t kGridX = 64;
    static constexpr int32_t kGridY = 8;

    CPZWndMoveDoc();
    ~CPZWndMoveDoc() override;

    // 1280 x 960 in half resolution or for models 4 and 11, else 2560 x 1920.
    int SupportsWindowMove() override { return 1; }
    int32_t GetSensorWidthWm(int32_t mode);
    int32_t GetSensorHeightWm(int32_t mode);
    void GetSensorSizeWm(int32_t mode, int32_t& width, int32_t& height);

    // ---- the window parameter ----
    // The parse result; false offline.
    bool GetRecWindowParam(CIFSZWParam2& window);
    bool GetPlayWindowParam(CIFSZWParam2& window);
    int32_t GetRecWindowMode() override;
    int32_t GetPlayWindowMode();
    bool IsCustomFrameSize() override;
    // A custom window: "%lux%lu*" of window 0 and "%lu*" of its rate;
    // otherwise the size table's entry 0.
    bool GetCustomRateAndSizeText(std::string& rate, std::string& size) override;
    // Writes the window unless the camera holds its text; a change of mode
    // while the camera shows live images with its readout switch (1097) on
    // goes through the frame's state machine. 0 offline.
    int SetRecWindowParam(CIFSZWParam2& window);

    // ---- the readout grid ----
    // Full resolution takes any size; a size past the half-resolution
    // limits becomes 1280 x 960 and the answer false.
    bool CheckWindowSize(int32_t& width, int32_t& height, int32_t mode);
    // Negative positions become 0; a window reaching past the sensor (its
    // position halved in half resolution) moves back by the overhang
    // modulo the sensor size.
    void ClampWindowPosition(int32_t& x, int32_t& y, int32_t& width, int32_t& height, int32_t mode);
    // Half resolution: a window 0 past the limits takes them, unless it is
    // a table size; false then.
    bool LimitWindowToMode(CIFSZWParam2& window);
    // The position that centres the size on the sensor, on the grid.
    void GetCenteredWindowPos(int32_t width, int32_t height, int32_t mode, int32_t& x, int32_t& y);

    // ---- the frame-size selection (2002) ----
    // The first word of 2002; 1 (window move) without one.
    int32_t GetFrameSizeIndex();
    int SelectWindowMoveIndex();
    // The current window at a new size and mode, its position kept on the
    // sensor; the custom size follows.
    int SetCustomWindow(int32_t rate, int32_t width, int32_t height, int32_t mode);
    // "ON" half resolution, else full; only while the window moves.
    int SetWindowHalfMode(const std::string& word);
    int GetWindowHalfModeList(std::vector<std::string>& list);

    // ---- the recording rate and size as a window (CPZWndMoveDocSizes.cpp) ----
    // The window's rate and window 0's size, '*' marking a custom window;
    // offline the SDK-v5 document's.
    std::string GetRecFrameRateStr() override;
    std::string GetRecFrameSizeStr() override;
    // As GetFrameSizeIndex; an index other than window move is traced.
    int32_t GetFrameSizeIndexChecked();
    // A size of the table: at the camera's window position while the window
    // moves, else centred and window move selected.
    int SetTableFrameSize(int32_t rate, int32_t width, int32_t height);
    int SetCustomWindowKeepMode(int32_t rate, int32_t width, int32_t height);
    // The custom size as a custom window; 1 only when the window's mode and
    // position could be read from the camera.
    int ReadWindowFromCamera(CIFSZWParam2& window);
    // The size of the selection: the custom size (index 0), window 0 of
    // 2107 (1) or the table size of 2002 (its words 6 and 7).
    bool GetWindowSize(int32_t& width, int32_t& height);
    // The window of the table selection words of 2002.
    static CIFSZWParam2 MakeTableWindow(const std::vector<std::string>& words);
    // The custom size centred in full resolution.
    CIFSZWParam2 MakeCustomWindow();
    // Brings the selection into the window-move form.
    void InitFrameSizeSelection();
    // A listed rate or size goes in as a table window, one with '*' as a
    // custom window.
    int SetRecFrameRateStr(const std::string& text) override;
    int SetRecFrameSizeStr(const std::string& text) override;
    int SetRecFrameRateSize(const std::string& rate, const std::string& size);
    // Selects window move, whatever is asked.
    bool SetCustomFrameSizeOn(bool on) override;
    // Where the recording window lies in the live image of the given size,
    // on the readout grid.
    void GetLiveWindowOffset(uint32_t& x, uint32_t& y, uint32_t liveWidth, uint32_t liveHeight);

    // The size table's entry 1 is the window-move selection, no size: it
    // never becomes a table entry.
    bool FillSizeTable(CIFSZDataManeger& table, bool skipFirst) override
    {
        return FillSizeTableManager(table, skipFirst, true);
    }
    // The PZ manager over the camera's timing and model: with trigger
    // reset in force the one that also keeps to the recording bit depth
    // and 1653's mode. Null when the fill fails.
    std::unique_ptr<CIFSZDataManeger> CreateSizeTable(bool skipFirst) override;

    // ---- the size limit of the window's mode (CPZWndMoveDocSizeLimit.cpp) ----
    // The recording window's mode is the limit's code (0 full resolution:
    // none); a size past the half-resolution limits becomes 1280 x 960.
    int32_t GetFrameSizeLimitCode() override;
    bool FitFrameSize(int32_t& width, int32_t& height, int32_t code) override;

protected:
    RoundFszEntryPoints::Family RounderFamily() const override
    {
        return RoundFszEntryPoints::Family::Pz1WindowMove;
    }

private:
    // The words of 2002.
    std::vector<std::string> FrameSizeWords();
};
