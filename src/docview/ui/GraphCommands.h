#pragma once

// The graph pane's commands, apart from the frame that shows the pane: drag
// modes, cursor styles, zoom, the tick master, T=0 from the cursor, the
// settings and graph menus, the list and wave-data exports and the related
// wave file. The frame hands them what they act on through GraphCommandHost
// and has them register on its command target once; a new graph command
// lands here.

#include "docview/DocPorts.h"

#include <cstdint>
#include <memory>
#include <vector>

class CBNLightDoc;
class QWidget;

namespace ui {
class CommandTarget;
}

// What the graph commands need of the frame that shows the graph pane.
class GraphCommandHost {
public:
    virtual ~GraphCommandHost() = default;
    // The document whose wave data the pane shows; null without one.
    virtual CBNLightDoc* GraphDoc() const = 0;
    // The frame's document is busy (playing, converting): the graph waits.
    virtual bool GraphBusy() const = 0;
    // The position moves to the document's mark (T=0) after a T=0 change.
    virtual void JumpToMark() = 0;
    virtual void ShowGraphDisplaySettings(const std::vector<WaveDataPtr>& sets) = 0;
    // Shows a hidden graph pane, or hides a shown one.
    virtual void ToggleGraphPane() = 0;
    virtual bool GraphShown() const = 0;
    // The document's window takes a new graph division.
    virtual void ApplyGraphDivision(int division) = 0;
    // The parent of the commands' dialogs.
    virtual QWidget* DialogParent() const = 0;
};

class GraphCommands {
public:
    explicit GraphCommands(std::unique_ptr<GraphCommandHost> host);

    // Maps every graph command and its update rule on the target.
    void Register(ui::CommandTarget& target);

private:
    enum class ExportScope { All, Range, Whole };
    // Whether the document shows wave data in the graph pane.
    bool HasGraphData() const;
    // The graph's list and the wave data set as files the user names.
    void SaveGraphList(ExportScope scope);
    void SaveWaveData(ExportScope scope);
    // Asks for the wave file recorded with the document and shows it.
    void OpenRelatedWaveFile();

    std::unique_ptr<GraphCommandHost> hostOwned_;
    GraphCommandHost& host_;
};
