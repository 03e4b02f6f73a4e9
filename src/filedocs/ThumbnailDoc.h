#pragma once

// The document of the "Test" window: the recordings of a test side by side in
// one, two or four panes, played on one time axis. It opens no file: the
// panes' documents belong to their own windows and the test list
// (LayoutPanes.h); the layout only refers to them, pinned while it reads them.
//
// Its positions are frame numbers at the highest pane rate, its times
// seconds. Every position change goes through the root's frame load
// (LoadFrame): ShowFrame moves each pane to the frame that shows the same time
// at its own rate (SyncPanesToTime; the panes read and decode in parallel, on
// the layout's workers) and draws the panes into the layout's picture, which
// is published like any document's, so the view repaints through the
// frame-changed path. Playing runs the root's player ("MultiPlayer") on the
// layout; each step synchronises all panes.
//
// Each synchronisation and each drawing reads the panes from one snapshot
// (LayoutPanesPort::Snapshot, every document pinned), never the table, so a
// pane replaced or closed meanwhile changes only the next one.
//
// Locks: the layout's own frame lock (the root's) for a whole
// synchronisation and for a redraw outside one; each pane's frame lock only inside that pane's own load,
// never two on one thread; the picture lock (LockPicture) around the
// geometry, the picture being composed and the overlay lists, and so around
// the pane loads of a synchronisation, which draw each pane as it loads.
// Nothing that holds a pane's frame lock may wait for the picture lock.

#include "docview/BNLightDoc.h"
#include "formats/FramePool.h"
#include "docview/LiveBackParam.h"
#include "filedocs/LayoutPanes.h"
#include "filedocs/LayoutTime.h"
#include "filedocs/ThumbnailRender.h"
#include "overlay/ImageOverlaySettings.h"
#include "overlay/OverlayListEdit.h"
#include "platform/win/HeldLocks.h"

#include <array>
#include <atomic>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <utility>
#include <vector>

class OverlayList;
class PaneWorkers;

struct FrameRows;

class CThumbnailDoc : public CBNLightDoc {
public:
    static constexpr int kMaxPanes = LayoutPanesPort::kMaxPanes;

    // `panes` null: the layout keeps its own table (Panes()); a table given
    // is its table too.
    explicit CThumbnailDoc(std::shared_ptr<LayoutPanesPort> panes = nullptr);
    ~CThumbnailDoc() override;

    // ---- the root's interface ----
    int GetDocType() const override { return kDocThumbnail; }
    std::string GetStatusText() const override { return {}; }
    std::string GetStatusDetailText() const override { return {}; }
    int GetStatusCode() const override { return 0; }
    std::string GetTimeText() const override { return {}; }
    // Seconds, through the layout's block list.
    int32_t TimeToFrame(double seconds, int32_t rate) const override;
    // Seconds to a tenth of a microsecond; 0 for rate 0.
    double FrameToTime(int32_t frame, int32_t rate) const override;
    // Needs no block list, so it is safe on any thread.
    double PublishedFrameTime(const BlockFrame& position) const override
    {
        return FrameToTime(position.frame, GetRecordRate()) * 1000.0;
    }
    // Keeps the position inside the layout's blocks (ClampLayoutPosition;
    // the caller's position takes the clamped value). While a synchronisation runs the
    // request is only kept (RequestedPosition) and the answer is FALSE; while
    // the layout plays the player is asked to seek; else the panes move now.
    win::BOOL SetCurFrame(BlockFrame& position);
    win::BOOL SetCurFrame(const BlockFrame& position) override;
    // The root's step, with the step's time in milliseconds.
    int NextFrame(const BlockFrame& position, BlockFrame& next, double& milliseconds) override;

    // ---- wave data ----
    // Every set with channels is linked once.
    void LinkWaveData(const std::vector<WaveDataPtr>& sets) override;
    bool HasCurWaveDataSet() const override;
    void ShiftWaveOffsetTime(double milliseconds) override;
    void ResetWaveOffset() override;
    std::string GetWaveInfoText() const override;
    // 1 when the graph needs the layout's own wave view: two sets or more
    // are linked, or one is while the sets handed over (the same set once
    // per pane that brought it) do not match the occupied panes; 0 without
    // a linked set.
    int GetWaveGraphValue() const override;
    // The first set linked to the layout; null when none is.
    WaveDataPtr GetLinkedWaveData() const;
    // Milliseconds to the layout frame at or before them.
    int32_t TimeToFrameFloor(double milliseconds) const override;

    // ---- panes ----
    LayoutPanesPort& PanesPort() const { return *panes_; }
    // The layout's table; null when the port given is not a table.
    LayoutPaneTable* Panes() const { return table_; }
    CBNLightDoc* GetLayoutPaneDoc(int pane) const { return panes_->GetPaneDoc(pane); }
    int GetLayoutCount() const { return panes_->GetLayoutCount(); }
    // Highest recording rate among the documents of the active panes; 0 for none.
    int32_t GetMaxPaneRecordRate() const;
    bool IsPanePlaying(int pane) const;
    bool IsAnyPlaying() const;
    // Whether pane i showed the placeholder at the last synchronisation.
    bool PaneShowsPlaceholder(int pane) const;

    // ---- time axis ----
    // Rebuilds the layout's block list from the panes and publishes first,
    // last, start and end; the current position is kept.
    void BuildLayoutBlockList(int32_t rate, BlockFrame& first, BlockFrame& last);
    void RebuildBlockList(int32_t rate);
    // The pane rates may have changed (documents in, out, T=0): the rate and
    // block list again, and the layout is drawn anew.
    void UpdateLayoutBar();
    // After a T=0 change of all files: the block list again from the panes,
    // the playback bar showing `frame` of the current block, the wave views
    // at the position.
    void RefreshPlayBar(int32_t frame);
    // Moves every pane to the time and draws the panes. Takes the layout's
    // lock; false when cancelled (SetCancelSync) or a pane failed.
    bool SyncPanesToTime(const BlockFrame& position, double seconds);
    // What a synchronisation draws: the layout's picture with every pane in
    // it, or only the panes' own pictures (their frames loaded at full size,
    // side by side on the workers) for a reader that takes those and nothing
    // of the layout's picture, such as a report run: the layout's picture
    // stays as it was drawn last, until the next synchronisation that draws.
    enum class SyncDrawing { Layout, PanesOnly };
    // The same over the panes given (a run's own snapshot), the table unread.
    bool SyncPanesToTime(const LayoutPaneSnapshot& panes, const BlockFrame& position, double seconds,
                         SyncDrawing drawing = SyncDrawing::Layout);
    // Each pane's picture as the stored rows of its mapped recording.
    using PaneRows = std::array<std::shared_ptr<const FrameRows>, kMaxPanes>;
    // SyncPanesToTime over the panes given where every pane shown has its
    // frame at the time as a recording's stored rows (CAviDoc::StoredFrameRows):
    // the layout goes to the position as a synchronisation takes it, but no
    // frame is read and no picture made; `rows` holds each pane's frame (null
    // for a pane without a document). False, and nothing changed, where a
    // pane lacks them (outside its recording, another kind of document, a
    // display stage), or when cancelled: then SyncPanesToTime. Takes the
    // layout's lock.
    bool SyncPanesToRows(const LayoutPaneSnapshot& panes, const BlockFrame& position, double seconds, PaneRows& rows);
    // The positions (with their times) the panes given are synchronised to
    // next, in order: each pane's document is told its frames there, up to
    // the first position outside its recording, so that one reading ahead
    // has them made before they are asked for. The table unread; any thread.
    void ExpectPaneFrames(const LayoutPaneSnapshot& panes, const std::vector<std::pair<BlockFrame, double>>& next);
    bool ResyncPanes();
    // The layout frame's position slot: false while synchronising; a seek
    // while playing; else the panes move now.
    bool SeekPosition(const BlockFrame& position);
    // Milliseconds; nothing while the layout plays.
    void SeekToTime(double milliseconds);
    bool IsSynchronising() const { return synchronising_.load(); }
    // Until cleared, SetCurFrame does nothing (the layout's creator clears it
    // once the window exists).
    void SetSynchronising(bool flag) { synchronising_ = flag; }
    void SetCancelSync(bool flag) { cancelSync_ = flag; }
    BlockFrame RequestedPosition() const;
    BlockFrame SyncedPosition() const;
    double SyncedTime() const;
    // Stops the panes that play on their own, marks the layout for a rebuild
    // and updates the time axis (the layout count changed).
    void StopPanesAndRebuild();
    void StopLinkedPlayback();

    // ---- the layout busy ----
    // A report or a video export reads the panes it took at its start from
    // its first page to its last: while one runs it holds the layout busy,
    // and every change of the panes (their count, a recording in or out)
    // and every command that moves the layout or its panes asks IsLayoutBusy
    // and is refused.
    // The hold may end on any thread.
    class BusyHold {
    public:
        BusyHold() = default;
        explicit BusyHold(std::atomic<int>& count) : count_(&count) { ++*count_; }
        BusyHold(BusyHold&& other) noexcept : count_(std::exchange(other.count_, nullptr)) {}
        BusyHold& operator=(BusyHold&& other) noexcept
        {
            if (this != &other) {
                Release();
                count_ = std::exchange(other.count_, nullptr);
            }
            return *this;
        }
        BusyHold(const BusyHold&) = delete;
        BusyHold& operator=(const BusyHold&) = delete;
        ~BusyHold() { Release(); }

    private:
        void Release()
        {
            if (count_)
                --*count_;
            count_ = nullptr;
        }
        std::atomic<int>* count_ = nullptr;
    };
    // The hold must end before the layout does: its holder pins the layout.
    [[nodiscard]] BusyHold HoldBusy() { return BusyHold(busy_); }
    bool IsLayoutBusy() const { return busy_.load() > 0; }

    // ---- drawing (ThumbnailDocDraw.cpp) ----
    // The view's client rectangle; an empty one means 640 x 480.
    void SetViewRect(const win::RECT& rect);
    win::RECT GetViewRect() const;
    // Draws one pane (placeholder when `placeholder`) into the picture and
    // publishes it; FALSE for an empty pane.
    bool DrawPaneImage(int pane, bool placeholder);
    // Every active pane, with its placeholder state.
    void DrawAllPanes();
    // In independent two-pane play, pane 0 or 1 goes to the position its
    // half of the split bar shows, so that it is drawn as its half
    // shows it, also where both panes show one document; nothing for other
    // panes, for a pane whose document plays (its player moves it and the
    // half follows) or already is there, and off the user-interface thread,
    // the only one that may ask the bar. The drawing runs it under the
    // layout's frame lock, as a synchronisation's moves run; the move takes
    // the pane's own frame lock.
    void ApplyIndependentBarPosition(int pane);
    void SetLayoutStale() { layoutStale_ = true; }
    void SetGeometryStale() { geometryStale_ = true; }
    // The image layout as now (a copy, taken under the picture lock).
    LiveBackParam GetImageLayout() const;
    // Changes the image layout under the picture lock; the geometry is
    // computed again before the next drawing when the change answers true.
    bool EditImageLayout(const std::function<bool(LiveBackParam&)>& edit);
    // Moves the pane's picture by delta view pixels (a pan).
    void PanPane(int pane, win::POINT delta);
    int GetSelectedPane() const { return selectedPane_.load(); }
    void SetSelectedPane(int pane) { selectedPane_ = pane; }
    bool IsPaneSelection() const { return paneSelection_.load(); }
    void SetPaneSelection(bool on) { paneSelection_ = on; }
    // Held around anything that touches the overlay lists or the picture
    // being composed (the view's overlay edits too).
    // No modal wait runs under it.
    std::unique_lock<win::WaitBarringMutex> LockPicture() const { return std::unique_lock(pictureLock_); }

    // ---- overlays ----
    // A pane's list to read; null for a pane outside 0..3. Off the user-interface
    // thread only under LockPicture (the workers' drawing holds it).
    const OverlayList* GetPaneOverlayList(int pane) const;
    // The one way to change a pane's list (OverlayListEdit.h): the edit holds
    // the picture lock; an empty edit for a pane outside 0..3.
    OverlayListEdit EditPaneOverlayList(int pane) const;
    // Exchanges the overlay lists of two panes; false for a pane outside 0..3.
    bool SwapPaneOverlays(int a, int b);
    // The image overlay's settings (ImageOverlayAreas.h); UI thread only.
    ImageOverlaySettings& ImageOverlay() { return imageOverlay_; }
    const ImageOverlaySettings& ImageOverlay() const { return imageOverlay_; }
    // The reference segments the drawing shows while the image overlay maps
    // areas (each pane's in its image pixels, none outside the mapping);
    // set and read under LockPicture.
    using MappingArrows = std::array<std::optional<ImageOverlaySettings::Segment>, kLayoutMaxPanes>;
    void SetMappingArrows(const MappingArrows& arrows) { mappingArrows_ = arrows; }
    // Whether the layout's window has made its measurement dialog (the
    // window says so): the measurement's marks are drawn over the panes
    // from then on. UI thread only.
    bool HasMeasurementDlg() const { return measurementDlg_; }
    void SetHasMeasurementDlg(bool made) { measurementDlg_ = made; }

protected:
    // The load of a layout position: all panes to its time, then drawn.
    void ShowFrame(const BlockFrame& position) override;

private:
    struct PaneState;
    // Each pane list keeps the measurement boxes of the document its pane
    // shows (HandOverMeasurementBoxes).
    void HandOverPaneBoxes(const LayoutPaneSnapshot& panes);
    // The panes as the time axis sees them.
    static std::vector<PaneTiming> PaneTimings(const LayoutPaneSnapshot& panes);
    // A frame load for each pane, or none.
    using PaneLoads = std::array<std::function<void()>, kMaxPanes>;
    // Draws the panes given (placeholder flags per pane) into a new picture
    // (the other panes as last drawn) and publishes it. On the workers, each
    // pane's frame is loaded first (`loads`), then its cell drawn right
    // after on the same thread, in bands when the panes are fewer than the
    // threads; then each pane's layers over it. The geometry is made of the
    // frame sizes before the loads: a load that changes a size draws again.
    void DrawPanes(const LayoutPaneSnapshot& snapshot, const std::vector<int>& panes, const PaneLoads& loads);
    // The same without loads. An overload rather than a default argument:
    // clang 14 emits no std::function constructor for an array of them
    // value-initialised as a default argument, and the link fails.
    void DrawPanes(const LayoutPaneSnapshot& snapshot, const std::vector<int>& panes);
    // The loads alone, at full size, side by side on the workers.
    void LoadPanes(const LayoutPaneSnapshot& snapshot, const std::vector<int>& panes, const PaneLoads& loads);
    // DrawPanes outside a synchronisation: under the layout's frame lock, so
    // it never publishes over a newer synchronisation's picture.
    void Redraw(const LayoutPaneSnapshot& snapshot, const std::vector<int>& panes);
    // The geometry and background for the pane pictures as now; returns the
    // sizes it used.
    std::array<win::SIZE, kMaxPanes> EnsureLayout(const LayoutPaneSnapshot& snapshot);
    // The image layout is built again from the pane images once the geometry
    // went stale (or when forced).
    void EnsureGeometry(bool forced);
    bool MoveNow(const BlockFrame& position);
    // The player takes the position over: stored, and a seek posted to it.
    void SeekWhilePlaying(const BlockFrame& position);

    std::shared_ptr<LayoutPanesPort> panes_;
    LayoutPaneTable* table_ = nullptr;
    std::unique_ptr<PaneWorkers> workers_;

    mutable std::mutex stateLock_;
    win::RECT viewRect_{0, 0, 640, 480};
    BlockFrame requested_;
    BlockFrame synced_;
    double syncedTime_ = 0.0;
    std::array<bool, kMaxPanes> placeholder_{};
    std::vector<WaveDataPtr> linkedWaves_;
    // Sets with channels handed to LinkWaveData, repeats counted.
    int offeredWaves_ = 0;

    std::atomic<int> busy_{0};
    std::atomic<bool> synchronising_{true};
    std::atomic<bool> cancelSync_{false};
    std::atomic<int> selectedPane_{-1};
    std::atomic<bool> paneSelection_{false};
    std::atomic<bool> geometryStale_{true};
    std::atomic<bool> layoutStale_{true};

    // Under pictureLock_.
    mutable win::WaitBarringMutex pictureLock_;
    LiveBackParam imageLayout_;
    MappingArrows mappingArrows_;
    // The background with the frames and titles, made when the layout is
    // stale, and how many times it was made.
    Bitmap background_;
    uint64_t backgroundGeneration_ = 0;
    // The picture last drawn (24-bit, or in the views' format while a view
    // paints), and whether it lies on the background as now (a drawing of
    // some panes keeps the others as they were).
    std::shared_ptr<const Bitmap> composed_;
    bool composedOnBackground_ = false;
    std::array<std::unique_ptr<OverlayList>, kMaxPanes> overlays_;
    // The document whose measurement boxes each list holds: the one its pane
    // showed at the last rebuild (a list swapped to another pane keeps its
    // document). UI thread only.
    struct BoxesHolder {
        std::weak_ptr<ui::Document> doc;
        bool known = false;
    };
    std::array<BoxesHolder, kMaxPanes> overlayDocs_;
    ImageOverlaySettings imageOverlay_;
    bool measurementDlg_ = false;
    // The published pictures, 24-bit while no view paints and in the views'
    // format while one does, reused once no view holds them; what each
    // pooled one holds (a pool frees a bitmap only when told, and its entry
    // goes then, so the address names it), and what the picture last drawn
    // holds.
    FramePool published_{3};
    FramePool paints_{3};
    std::map<const Bitmap*, LayoutPictureContent> pictureContents_;
    std::map<const Bitmap*, LayoutPictureContent> paintContents_;
    LayoutPictureContent composedContent_;
};
