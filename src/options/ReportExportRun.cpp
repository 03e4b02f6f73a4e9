#include "options/ReportExportRun.h"

#include "foundation/PathHelpers.h"
#include "foundation/TextFormat.h"
#include "formats/Bitmap.h"
#include "formats/FrameRows.h"
#include "options/ReportPageWriter.h"
#include "platform/win/Format.h"
#include "platform/win/StagedFile.h"
#include "platform/win/StringTable.h"
#include "platform/win/Thread.h"
#include "strings/StringIds.h"

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <unistd.h>

namespace {

std::string Message(win::UINT id, const std::string& path)
{
    return win::FormatString(win::LoadStringText(id).c_str(), path.c_str());
}

// A name beside the target that no other run uses, keeping the target's
// extension; hidden, so a file manager does not offer the unfinished file.
std::string StagingPath(const std::string& target)
{
    static std::atomic<unsigned> counter{0};
    const std::filesystem::path path(target);
    const std::string name = "." + path.stem().string() + "." + std::to_string(::getpid()) + "-" +
                             std::to_string(counter++) + ".partial" + path.extension().string();
    return (path.parent_path() / name).string();
}

bool IsDocument(int32_t format) { return format == 2 || format == 3; }

// The moves told ahead of the one just made: as many as a recording reads
// ahead, those that go on one way from it (a turn starts a run of its own).
constexpr size_t kToldMoves = 3;

double EntrySeconds(const ReportFrameEntry& entry, int32_t frame, const ReportLayoutSource& layout)
{
    return entry.kind == 1 ? entry.value : entry.kind == 0 ? layout.FrameToTime(frame) : 0.0;
}

// A document page's caption; a position outside the first block names its
// block after the frame or time, as the playback bar numbers blocks.
std::string PageCaption(const ReportFrameEntry& entry)
{
    std::string caption;
    if (entry.kind == 0)
        caption = win::FormatString(win::LoadStringText(IDS_REPORT_FRAME_CAPTION).c_str(), int(entry.value));
    else if (entry.kind == 1)
        caption = FormatDouble(win::LoadStringText(IDS_REPORT_RELTIME_CAPTION), entry.value);
    if (entry.block != 0 && !caption.empty())
        caption += "  " + win::LoadStringText(conversion::IDS_BLOCK) + " " + std::to_string(entry.block + 1);
    return caption;
}

} // namespace

std::string MakeImageFileName(int32_t format, int32_t kind, int32_t rate, const BlockFrame& position,
                              const std::vector<std::string>& paneTitles)
{
    const int32_t frame = position.frame;
    std::string name;
    for (const std::string& title : paneTitles)
        name += title + "_";
    if (position.block != 0)
        name += "Block" + std::to_string(position.block + 1) + "_";
    if (kind == 0) {
        name += win::FormatString("%08ld", static_cast<long>(frame));
    } else if (kind == 1) {
        const int64_t micro = rate > 0 ? int64_t(frame) * 1000000 / rate : 0;
        const int64_t a = micro < 0 ? -micro : micro;
        name += win::FormatString("%s%d.%03d%03d", micro < 0 ? "-" : "", int(a / 1000000), int(a / 1000 % 1000),
                                  int(a % 1000));
    }
    return name + (format == 0 ? ".bmp" : ".jpg");
}

int32_t EntryFrame(const ReportFrameEntry& entry, const ReportLayoutSource& layout)
{
    if (entry.kind == 0)
        return static_cast<int32_t>(entry.value);
    if (entry.kind == 1)
        return layout.TimeToFrame(entry.value);
    return 0;
}

std::string CheckEntriesInRange(const std::vector<ReportFrameEntry>& entries, const ReportLayoutSource& layout)
{
    for (const ReportFrameEntry& entry : entries) {
        const int32_t first = layout.FirstFrame(entry.block), last = layout.LastFrame(entry.block);
        const int32_t frame = EntryFrame(entry, layout);
        if (frame < first || frame > last)
            return win::FormatString(win::LoadStringText(IDS_REPORT_FRAME_OUT_OF_RANGE).c_str(),
                                     FrameRowValueText(entry.kind, entry.value).c_str(), int(first), int(last));
    }
    return {};
}

void FillReportSetting(const PagesmithApi& api, PGS_HANDLE setting, const ReportRunInput& input, int paneCount)
{
    if (paneCount == 1 || paneCount == 2 || paneCount == 4)
        api.SettingSetLayout(setting, paneCount == 1 ? 0 : paneCount == 2 ? 1 : 2);
    const ReportExportSettings& e = input.exportSettings;
    api.SettingSetOutputFormat(setting, e.ExportFormat);
    api.SettingSetMonoOrColor(setting, e.ColorMode == 0 ? 1 : 0);
    api.SettingGridSetVisible(setting, e.GridVisible);
    api.SettingGridSetColor(setting, int32_t(e.GridColor & 0xFF), int32_t((e.GridColor >> 8) & 0xFF),
                            int32_t(e.GridColor >> 16), 1.0f);
    if (e.GridIntervalType == 0)
        api.SettingGridSetByGridInterval(setting, e.GridInterval);
    else if (e.GridIntervalType == 1)
        api.SettingGridSetByGridCount(setting, e.GridInterval);
    if (IsDocument(e.ExportFormat)) {
        api.SettingPageSetArrangeMode(setting, e.LayoutHorizontalCount, e.LayoutVerticalCount, e.LayoutWrapDirection);
        api.SettingSetMsOfficeTemplateFile(setting, input.options.TemplateFilePowerPoint.c_str());
        api.SettingSetMsOfficeLockAspectRatio(setting, e.LayoutLockAspectRatio);
        api.SettingSetMsOfficePrintImageFileName(setting, e.LayoutPrintImageFileNamesToReport);
    }
    if (e.ExportFormat == 0 || e.ExportFormat == 1) {
        if (e.ScaleType == 3)
            api.SettingSetResizeCustom(setting, e.ScaleCustomWidth, e.ScaleCustomHeight, e.ScaleCustomLockAspectRatio,
                                       1);
        else
            api.SettingSetResize(setting, e.ScaleType);
    }
    const ReportFrameSettings& f = input.frameSettings;
    api.SettingSetTestNameVisible(setting, f.TestNameVisible);
    api.SettingSetDateVisible(setting, f.TestDateVisible);
    api.SettingSetTestNoVisible(setting, f.TestNumberVisible);
    api.SettingSetTestTypeVisible(setting, f.TestTypeVisible);
    api.SettingSetProjectVisible(setting, f.TestProjectVisible);
    api.SettingSetCommentVisible(setting, f.TestCommentVisible);
    const ReportTestTexts& t = input.test;
    api.SettingSetTestInfoA(setting, t.date.c_str(), t.number.c_str(), t.name.c_str(), t.type.c_str(),
                            t.project.c_str(), t.comment.c_str());
}

ReportExportRun::ReportExportRun(const PagesmithApi& api, ReportLayoutSource& layout, ReportRunInput input)
    : api_(api), layout_(layout), input_(std::move(input))
{
    total_ = static_cast<int>(input_.entries.size());
}

bool ReportExportRun::ExportPages(PGS_HANDLE setting, PGS_HANDLE exporter, const BlockFrame& saved, Result& result)
{
    const int32_t format = input_.exportSettings.ExportFormat;
    const int32_t rate = layout_.Rate();
    const int panes = layout_.PaneCount();
    std::vector<std::string> titles;
    for (int p = 0; p < panes; ++p)
        if (layout_.HasPane(p))
            titles.push_back(layout_.PaneTitle(p));
    const int n = static_cast<int>(input_.entries.size());
    done_ = 0;
    // The layout moves on this thread only, one frame after another: it
    // takes the panes' pictures and hands them over with the page, which a
    // worker fills (putting each picture into the page) and writes while
    // the layout moves on. An image page is composed ahead of its encode,
    // beside the encode of the one before; a document's exporter sizes its
    // pages itself as it takes them.
    ReportPageWriter::Compose compose;
    if (exporter == nullptr && api_.LayoutCompose != nullptr)
        compose = [this](PGS_HANDLE page, const std::function<void()>& begun) {
            api_.LayoutCompose(
                page, [](void* context) { (*static_cast<const std::function<void()>*>(context))(); },
                const_cast<std::function<void()>*>(&begun));
        };
    const int writers = exporter == nullptr && input_.imageWriters > 0
                            ? input_.imageWriters
                            : ReportPageWorkers(exporter != nullptr, win::UsableCores());
    ReportPageWriter writer(
        writers,
        [this, exporter](PGS_HANDLE page, const std::string& target) {
            return exporter == nullptr ? api_.LayoutSaveFileA(page, target.c_str())
                                       : api_.PushLayoutA(exporter, page, target.c_str());
        },
        [this](PGS_HANDLE page) { api_.CloseLayout(page); }, done_, std::move(compose));
    bool finished = true;
    for (int i = 0; i < n; ++i) {
        if (cancel_) {
            writer.Discard();
            finished = false;
            break;
        }
        const ReportFrameEntry& entry = input_.entries[size_t(i)];
        const int32_t frame = EntryFrame(entry, layout_);
        bool ok = layout_.MoveTo(BlockFrame(entry.block, frame), EntrySeconds(entry, frame, layout_));
        // The recordings read the next pages' frames while this page's
        // pictures are taken and handed over.
        std::vector<std::pair<BlockFrame, double>> next;
        int direction = 0;
        for (int j = i + 1, last = frame; j < n && next.size() < kToldMoves; ++j) {
            const ReportFrameEntry& later = input_.entries[size_t(j)];
            const int32_t ahead = EntryFrame(later, layout_);
            const int step = (ahead > last) - (ahead < last);
            if (later.block != entry.block || step == 0 || (direction != 0 && step != direction))
                break;
            direction = step;
            last = ahead;
            next.emplace_back(BlockFrame(later.block, ahead), EntrySeconds(later, ahead, layout_));
        }
        layout_.ExpectMoves(next);
        const PGS_HANDLE page = api_.LayoutCreate(setting);
        if (page == nullptr) {
            ++result.pagesFailed;
            ++done_;
            continue;
        }
        // The pictures are immutable and shared: the next move shows new
        // ones and leaves these to the page, which holds them until it is
        // closed (or, from a library that copies them, until the copy).
        struct Pane {
            int index;
            std::shared_ptr<const Bitmap> image;
            std::shared_ptr<const FrameRows> rows;
        };
        std::vector<Pane> shown;
        for (int p = 0; p < panes; ++p) {
            if (!layout_.HasPane(p))
                continue;
            std::shared_ptr<const FrameRows> rows = api_.LayoutWriteSharedRows ? layout_.PaneRows(p) : nullptr;
            shown.push_back({p, rows ? nullptr : layout_.PaneImage(p), rows});
            ok = (shown.back().image || shown.back().rows) && ok;
            // The titles go in here, where their texts are measured in a
            // font this thread has at hand: a composer's thread would load
            // it first, under the text engine's lock, before the page's
            // first rows.
            api_.LayoutWriteTitleA(page, p, layout_.PaneTitle(p).c_str());
        }
        // A library that holds the pictures reads each one only where its
        // page needs it; another copies them into the page. A pane whose
        // frame is its recording's stored rows goes in as those rows.
        ReportPageWriter::Fill fill = [this, shown = std::move(shown)](PGS_HANDLE filled) {
            bool whole = true;
            for (const Pane& pane : shown) {
                const int32_t put = pane.rows                     ? api_.LayoutWriteSharedRows(filled, pane.index, &pane.rows)
                                    : !pane.image                   ? PGS_E_POINTER
                                    : api_.LayoutWriteSharedImage   ? api_.LayoutWriteSharedImage(filled, pane.index, &pane.image)
                                                                    : api_.LayoutWriteImage(filled, pane.index, pane.image.get());
                whole = put == PGS_S_OK && whole;
            }
            return whole;
        };
        // An image page's file, or a document page's caption.
        std::string target;
        if (exporter == nullptr)
            target = CombinePath(input_.outputPath,
                                 MakeImageFileName(format, entry.kind, rate, BlockFrame(entry.block, frame), titles));
        else
            target = PageCaption(entry);
        ++result.pages;
        // A document's one writer is the slow end of its run: its pages are
        // filled here, beside that writer, while image pages are filled by
        // their writers' composers, beside the next move.
        if (exporter != nullptr) {
            ok = fill(page) && ok;
            fill = nullptr;
        }
        writer.Add(page, std::move(target), ok, std::move(fill));
    }
    // The pages hold their own pictures: the layout goes back while the
    // last of them are written, not after.
    layout_.MoveBack(saved, layout_.FrameToTime(saved.frame));
    result.pagesFailed += writer.Finish();
    if (finished)
        done_ = n;
    return finished;
}

ReportExportRun::Result ReportExportRun::Run()
{
    Result result;
    const int32_t format = input_.exportSettings.ExportFormat;
    const std::string& target = input_.outputPath;
    const BlockFrame saved = layout_.CurrentPosition();
    const PGS_HANDLE setting = api_.SettingCreate();
    if (setting == nullptr) {
        result.message = win::LoadStringText(IDS_REPORT_CANNOT_OUTPUT);
        return result;
    }
    FillReportSetting(api_, setting, input_, layout_.PaneCount());

    const bool document = IsDocument(format);
    // A run killed while it wrote left its pages' temporary files in the
    // folder; those of no live run go now.
    if (!document)
        win::RemoveAbandonedStagedFiles(target, {".jpg", ".bmp"});
    const std::string staging = document ? StagingPath(target) : std::string();
    PGS_HANDLE exporter = nullptr;
    bool finished = false;
    if (document) {
        exporter = api_.BeginExportA(setting, staging.c_str());
        if (exporter == nullptr)
            result.message = win::LoadStringText(IDS_REPORT_CANNOT_OUTPUT);
    }
    int32_t layoutSupported = 1;
    if (exporter != nullptr && format == 3 &&
        (api_.OutputLayoutIsSupported(exporter, setting, &layoutSupported) != PGS_S_OK || layoutSupported == 0)) {
        result.message = win::FormatString(win::LoadStringText(IDS_REPORT_LAYOUT_MISSING).c_str(),
                                           int(input_.exportSettings.LayoutVerticalCount),
                                           int(input_.exportSettings.LayoutHorizontalCount),
                                           input_.options.TemplateFilePowerPoint.c_str());
    } else if (!document || exporter != nullptr) {
        finished = ExportPages(setting, exporter, saved, result);
    }

    std::error_code error;
    if (exporter != nullptr) {
        // The library writes the staging file; it becomes the report only when whole.
        const bool written = api_.FinishExport(exporter) == PGS_S_OK && IsExistingFile(staging);
        if (finished && result.message.empty()) {
            if (!written) {
                result.message = Message(IDS_REPORT_WRITE_FAILED, target);
            } else if (IsExistingFile(target) && IsFileLocked(target)) {
                result.message = Message(IDS_FILE_IN_USE, target);
            } else {
                std::filesystem::rename(staging, target, error);
                if (error)
                    result.message = Message(error == std::errc::device_or_resource_busy ||
                                                     error == std::errc::text_file_busy
                                                 ? IDS_FILE_IN_USE
                                                 : IDS_REPORT_WRITE_FAILED,
                                             target);
                else
                    result.outcome = Outcome::Written;
            }
        }
        std::filesystem::remove(staging, error);
    } else if (!document) {
        if (finished)
            result.outcome = Outcome::Written;
        else
            // The folder was made for this run: nothing of a cancelled run stays.
            std::filesystem::remove_all(target, error);
    }
    api_.SettingDelete(setting);
    if (!finished && result.message.empty())
        result.outcome = Outcome::Cancelled;
    if (result.outcome == Outcome::Written && result.pagesFailed > 0)
        result.message = win::FormatString(win::LoadStringText(IDS_REPORT_PAGES_FAILED).c_str(), result.pagesFailed,
                                           result.pages, target.c_str());
    return result;
}
