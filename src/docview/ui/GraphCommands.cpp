// The graph pane's commands: the graph tool bar and the graph,
// settings and tool menus, the list and wave-data exports and the opening of
// the wave file that belongs to a recording. The wave views do the graph's
// own work (WaveTabPort); without a document showing wave data in the graph
// pane their commands are greyed.

#include "docview/ui/GraphCommands.h"

#include "controls/FolderChecks.h"
#include "docview/BNLightDoc.h"
#include "docview/GraphCommandIds.h"
#include "docview/GraphExportFiles.h"
#include "docview/RelatedWaveCreator.h"
#include "docview/WaveTabViews.h"
#include "docview/ui/PropertyDlg.h"
#include "platform/app/CommandTarget.h"
#include "platform/app/CommandUpdate.h"
#include "platform/win/Format.h"
#include "platform/win/StringTable.h"
#include "strings/StringIds.h"

#include <QFileDialog>

#include <filesystem>
#include <utility>

namespace {

// Titles of the exports.

constexpr int kWaveInfoIcon = 1368;

bool Exists(const std::string& path)
{
    std::error_code ignored;
    return std::filesystem::exists(path, ignored);
}

// "text|pattern|text|pattern||" as a Qt filter list.
QString QtFilter(const std::string& filter)
{
    QStringList entries;
    const QStringList parts = QString::fromStdString(filter).split(QLatin1Char('|'));
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        if (!parts[i].isEmpty())
            entries << parts[i] + QStringLiteral(" (") + parts[i + 1] + QLatin1Char(')');
    }
    return entries.join(QStringLiteral(";;"));
}

QString QtFilter(const std::vector<FileFilterEntry>& filter)
{
    QStringList entries;
    for (const FileFilterEntry& e : filter)
        entries << QString::fromStdString(e.description) + QStringLiteral(" (") +
                       QString::fromStdString(e.pattern) + QLatin1Char(')');
    return entries.join(QStringLiteral(";;"));
}

// The extension with its dot: ".csv" in any case gives commas, any other
// tabs.
char GetListSeparator(const std::string& ext)
{
    return ext.size() == 4 && (ext[1] | 0x20) == 'c' && (ext[2] | 0x20) == 's' && (ext[3] | 0x20) == 'v' ? ',' : '\t';
}

} // namespace

GraphCommands::GraphCommands(std::unique_ptr<GraphCommandHost> host) : hostOwned_(std::move(host)), host_(*hostOwned_) {}

bool GraphCommands::HasGraphData() const
{
    CBNLightDoc* doc = host_.GraphDoc();
    return doc && doc->HasCurWaveDataSet() && doc->GetWaveTabView();
}

void GraphCommands::Register(ui::CommandTarget& target)
{
    const auto graphTab = [this]() -> WaveTabPort* { return HasGraphData() ? host_.GraphDoc()->GetWaveTabView() : nullptr; };
    const auto settings = [] { return CBNLightDoc::AppSettings().GetWaveViewSettings(); };
    const auto store = [](const WaveViewSettings& s) { CBNLightDoc::AppSettings().SetWaveViewSettings(s); };

    // Drag modes: band zoom, rectangular zoom, moving the current frame.
    for (int mode = 1; mode <= 3; ++mode) {
        const uint32_t id = kCmdGraphBandZoom + 1 - static_cast<uint32_t>(mode);
        target.MapCommand(id, [=] {
            WaveViewSettings s = settings();
            s.dragMode = mode;
            store(s);
            if (WaveTabPort* tab = graphTab())
                tab->SetDragMode(mode);
        });
        // Chosen while playing too: zooming waits for the stop, the tool stays.
        target.MapUpdate(id, [=, this](ui::CommandUpdate& cmd) {
            cmd.SetCheck(settings().dragMode == mode ? 1 : 0);
            cmd.Enable(HasGraphData());
        });
    }
    // Cursor styles: vertical line, cross, square.
    for (int style = 1; style <= 3; ++style) {
        const uint32_t id = kCmdGraphCursorLine - 1 + static_cast<uint32_t>(style);
        target.MapCommand(id, [=] {
            WaveViewSettings s = settings();
            s.cursorStyle = style;
            store(s);
            // Every open wave window, as the settings are the application's.
            UpdateEnableGraph(s.cursorStyle, s.legend);
        });
        target.MapUpdate(id, [=, this](ui::CommandUpdate& cmd) {
            cmd.SetCheck(settings().cursorStyle == style ? 1 : 0);
            cmd.Enable(HasGraphData() && !host_.GraphBusy());
        });
    }
    target.MapCommand(kCmdGraphZoomToPlayRange, [=, this] {
        if (WaveTabPort* tab = graphTab()) {
            CBNLightDoc* doc = host_.GraphDoc();
            tab->ZoomToTimeRange(GetFrameTime(doc->GetStartFrame(), *doc) / 1000.0,
                                 GetFrameTime(doc->GetEndFrame(), *doc) / 1000.0);
        }
    });
    target.MapCommand(kCmdGraphResetZoom, [=] {
        if (WaveTabPort* tab = graphTab())
            tab->ResetZoom();
    });
    for (uint32_t id : {kCmdGraphZoomToPlayRange, kCmdGraphResetZoom})
        target.MapUpdate(id, [this](ui::CommandUpdate& cmd) { cmd.Enable(HasGraphData() && host_.GraphDoc()->IsPlaying() == 0); });

    target.MapCommand(kCmdGraphTickMaster, [this] {
        if (CBNLightDoc* doc = host_.GraphDoc())
            doc->SetTickMaster(doc->IsTickMaster() == 0 ? 1 : 0);
    });
    target.MapUpdate(kCmdGraphTickMaster, [this](ui::CommandUpdate& cmd) {
        CBNLightDoc* doc = host_.GraphDoc();
        if (!doc) {
            cmd.Enable(true);
            cmd.SetCheck(0);
            return;
        }
        const bool enabled = !host_.GraphBusy() && !IsEstSyncOn(doc->GetEstMode());
        cmd.Enable(enabled);
        if (enabled)
            cmd.SetCheck(doc->IsTickMaster() == 0 ? 1 : 0);
    });
    target.MapCommand(kCmdGraphT0Set, [this] {
        CBNLightDoc* doc = host_.GraphDoc();
        double milliseconds = 0.0;
        if (!HasGraphData() || !doc->GetWaveTabView()->GetCursorTime(milliseconds))
            return;
        doc->ShiftWaveOffsetTime(-milliseconds);
        host_.JumpToMark();
        doc->RefreshWaveParts(0);
    });
    target.MapCommand(kCmdGraphT0Reset, [this] {
        if (!HasGraphData())
            return;
        host_.GraphDoc()->ResetWaveOffset();
        host_.GraphDoc()->RefreshWaveParts(0);
    });
    for (uint32_t id : {kCmdGraphT0Set, kCmdGraphT0Reset})
        target.MapUpdate(id, [this](ui::CommandUpdate& cmd) { cmd.Enable(HasGraphData()); });

    // Settings menu.
    target.MapCommand(kCmdGraphDisplaySettings, [this] {
        CBNLightDoc* doc = host_.GraphDoc();
        if (HasGraphData() && doc->GetWaveDataSetCount() >= 2)
            host_.ShowGraphDisplaySettings({doc->GetWaveDataSet(0), doc->GetWaveDataSet(1)});
    });
    for (bool on : {true, false}) {
        const uint32_t id = on ? kCmdGraphLegendOn : kCmdGraphLegendOff;
        target.MapCommand(id, [=] {
            WaveViewSettings s = settings();
            s.legend = on;
            store(s);
            UpdateEnableGraph(s.cursorStyle, s.legend);
        });
        target.MapUpdate(id, [=, this](ui::CommandUpdate& cmd) {
            cmd.SetCheck(settings().legend == on ? 1 : 0);
            cmd.Enable(HasGraphData() && !host_.GraphBusy());
        });
    }
    target.MapCommand(kCmdGraphRecalculateTimes, [=] {
        if (WaveTabPort* tab = graphTab())
            tab->RecalcFrameTimes();
    });
    target.MapCommand(kCmdGraphTimeInNanoseconds, [=] {
        WaveViewSettings s = settings();
        s.timeInNanoseconds = !s.timeInNanoseconds;
        store(s);
        if (WaveTabPort* tab = graphTab())
            tab->SetTimeInNanoseconds(s.timeInNanoseconds);
    });
    target.MapUpdate(kCmdGraphTimeInNanoseconds, [=](ui::CommandUpdate& cmd) { cmd.SetCheck(settings().timeInNanoseconds ? 1 : 0); });
    for (const auto& entry : {std::pair{kCmdGraphDivision2, 2}, std::pair{kCmdGraphDivision3, 3}}) {
        const int division = entry.second;
        target.MapCommand(entry.first, [this, division] {
            CBNLightDoc::AppSettings().SetAppGViewDiv(division);
            CBNLightDoc* doc = host_.GraphDoc();
            if (doc && doc->GetGViewDiv() != division && doc->IsStoredFileKind()) {
                // The document's window takes the new arrangement at once.
                doc->SetGViewDiv(division);
                host_.ApplyGraphDivision(division);
            }
        });
    }

    // Graph menu.
    target.MapCommand(kCmdGraphProperties, [this] {
        if (!host_.GraphDoc() || !host_.GraphDoc()->HasCurWaveDataSet())
            return;
        CPropertyDlg dialog(host_.DialogParent());
        dialog.SetText(host_.GraphDoc()->GetWaveInfoText());
        dialog.SetIconId(kWaveInfoIcon);
        dialog.exec();
    });
    target.MapCommand(kCmdGraphShow, [this] { host_.ToggleGraphPane(); });
    target.MapCommand(kCmdGraphPrint, [=] {
        if (WaveTabPort* tab = graphTab())
            tab->PrintGraph();
    });
    target.MapCommand(kCmdGraphListAll, [this] { SaveGraphList(ExportScope::All); });
    target.MapCommand(kCmdGraphListRange, [this] { SaveGraphList(ExportScope::Range); });
    target.MapCommand(kCmdGraphListWhole, [this] { SaveGraphList(ExportScope::Whole); });
    target.MapCommand(kCmdWaveDataAll, [this] { SaveWaveData(ExportScope::All); });
    target.MapCommand(kCmdWaveDataRange, [this] { SaveWaveData(ExportScope::Range); });
    target.MapCommand(kCmdWaveDataWhole, [this] { SaveWaveData(ExportScope::Whole); });
    for (uint32_t id : {kCmdGraphProperties, kCmdGraphPrint, kCmdGraphListAll, kCmdGraphListRange, kCmdGraphListWhole})
        target.MapUpdate(id, [this](ui::CommandUpdate& cmd) { cmd.Enable(HasGraphData()); });
    for (uint32_t id : {kCmdGraphDisplaySettings, kCmdGraphRecalculateTimes})
        target.MapUpdate(id, [this](ui::CommandUpdate& cmd) { cmd.Enable(HasGraphData() && !host_.GraphBusy()); });
    // Named for what it does now; not while the document plays.
    target.MapUpdate(kCmdGraphShow, [this](ui::CommandUpdate& cmd) {
        cmd.SetText(win::LoadStringText(host_.GraphShown() ? wave::IDS_HIDE_GRAPH : wave::IDS_DISPLAY_GRAPH));
        cmd.Enable(!host_.GraphBusy());
    });
    for (uint32_t id : {kCmdWaveDataAll, kCmdWaveDataRange, kCmdWaveDataWhole})
        target.MapUpdate(id, [this](ui::CommandUpdate& cmd) { cmd.Enable(host_.GraphDoc() && host_.GraphDoc()->HasCurWaveDataSet()); });

    // The root frame's menus do not offer the related wave file.
    target.MapCommand(kCmdOpenRelatedWave, [this] { OpenRelatedWaveFile(); });
    target.MapUpdate(kCmdOpenRelatedWave, [](ui::CommandUpdate& cmd) { cmd.Remove(); });
}

void GraphCommands::SaveGraphList(ExportScope scope)
{
    CBNLightDoc* doc = host_.GraphDoc();
    if (!HasGraphData())
        return;
    const WaveViewSettings settings = CBNLightDoc::AppSettings().GetWaveViewSettings();
    std::string proposal;
    if (doc->GetDocType() != kDocThumbnail) {
        proposal = scope == ExportScope::Whole
                       ? (std::filesystem::path(settings.exportFolder) / doc->GetDisplayName()).string()
                       : ProposeListFileName(doc->GetFilePath(), Exists);
    }
    const QString title = scope == ExportScope::Whole ? QString()
                          : QString::fromStdString(win::LoadStringText(
                                scope == ExportScope::All ? IDS_SAVE_LIST_ALL : IDS_SAVE_LIST_RANGE));
    QFileDialog dialog(host_.DialogParent(), title, QString::fromStdString(settings.exportFolder),
                       QtFilter(win::LoadStringText(IDS_LIST_FILTER)));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(QStringLiteral("csv"));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    if (!proposal.empty())
        dialog.selectFile(QString::fromStdString(proposal));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    const std::string path = dialog.selectedFiles().front().toStdString();
    WaveTabPort* tab = doc->GetWaveTabView();
    const char separator = GetListSeparator(std::filesystem::path(path).extension().string());
    if (scope == ExportScope::Range)
        tab->SaveListRange(path, separator, GetFrameTime(doc->GetStartFrame(), *doc) / 1000.0,
                           GetFrameTime(doc->GetEndFrame(), *doc) / 1000.0);
    else
        tab->SaveList(path, separator);
}

void GraphCommands::SaveWaveData(ExportScope scope)
{
    CBNLightDoc* doc = host_.GraphDoc();
    const WaveDataPtr set = doc ? doc->GetCurWaveDataSet() : nullptr;
    if (!set)
        return;
    const std::string proposal = PathWithoutExtension(set->MakeUniqueFileName(doc->GetFilePath()));
    const QString title = scope == ExportScope::Whole ? QString()
                          : QString::fromStdString(win::LoadStringText(
                                scope == ExportScope::All ? IDS_SAVE_WAVE_ALL : IDS_SAVE_WAVE_RANGE));
    QFileDialog dialog(host_.DialogParent(), title, {}, QtFilter("Zev Wave (*.zwf)|*.zwf|All Files (*.*)|*.*||"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(QStringLiteral("zwf"));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    if (!proposal.empty())
        dialog.selectFile(QString::fromStdString(proposal));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    const std::string path = dialog.selectedFiles().front().toStdString();
    if (scope == ExportScope::Range)
        set->SaveFile(path, true, GetFrameTime(doc->GetStartFrame(), *doc) / 1000.0,
                      GetFrameTime(doc->GetEndFrame(), *doc) / 1000.0);
    else
        set->SaveFile(path, false, 0.0, 0.0);
}

void GraphCommands::OpenRelatedWaveFile()
{
    CBNLightDoc* doc = host_.GraphDoc();
    if (!doc)
        return;
    if (CBNLightDoc::AppSettings().GetWaveCreatorSettings().create) {
        const std::filesystem::path wave =
            std::filesystem::path(doc->GetFilePath()).replace_extension(".zwf");
        if (!IsValidFolderPath(wave.string()))
            RunRelatedWaveCreator(doc->GetFilePath());
    }
    if (!doc->IsNormalOrEventMode())
        return;
    const AbsTime trigger = GetBlockTriggerTime(0, doc);
    QFileDialog dialog(host_.DialogParent(), QString::fromStdString(RelatedWaveDialogTitle(trigger)),
                       QString::fromStdString(CBNLightDoc::AppSettings().GetWaveViewSettings().waveFileFolder),
                       QtFilter(RelatedWaveFilter(trigger, {})));
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setViewMode(QFileDialog::List);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    if (const WaveDataPtr set = doc->AttachWaveFile(dialog.selectedFiles().front().toStdString()))
        doc->AttachWaveDataToDoc(set);
}
