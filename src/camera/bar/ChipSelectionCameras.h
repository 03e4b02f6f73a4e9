#pragma once

// The chip-selection cameras: the twin filters over their documents, the
// chip selections kept before a save and sent back after it, the BZ5
// custom-size reset, and the head, port and chip checks of a connection.

#include "camera/bar/BarCustomMessage.h"
#include "camera/bar/CameraNodeMap.h"
#include "camparam/CChpSelParam.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class CameraDocLists;

class ChipSelectionCameras {
public:
    // The program's warning box, modal; its answer.
    using ShowMessage = std::function<int(const BarCustomMessage&)>;

    ChipSelectionCameras(const CameraDocLists& docs, ShowMessage showMessage)
        : docs_(docs), showMessage_(std::move(showMessage))
    {
    }

    // Twin filters: the first document of each camera among BZ cameras with
    // chip selection and "STANDARD" exposure timing / among BZ and L
    // cameras with chip selection; the others stay.
    void CollectCommonSetting(CameraDocList& list) const;
    void DropTwinChipDocs(CameraDocList& list) const;
    // 1 when connected BZ chip-selection documents of the head hold both a
    // kind-4 and a kind-2 model.
    int32_t HasKind4AndKind2Head(const CameraDocList& list, const std::string& head) const;
    // The saved chip selections, parallel by index; Restore sends each back
    // once per camera and empties both.
    void KeepChipSelection(CDevCtlDoc* doc, const CChpSelParam& selection);
    void RestoreChipSelections();
    size_t GetSavedChipSelectionCount() const { return ChipSaveDocs.size(); }
    // Connected BZ5 cameras on a custom size the document did not save: one
    // warning box lists them, then, however it was closed, each (kind 4 and
    // twins excepted) goes to 1000 pps and 640x480.
    void ResetBz5CustomSizes();
    // Each looks at every connected chip-selection camera once and empties
    // docs. Duplicate head IDs / LT-CAM heads split across the port halves
    // are listed in one error message.
    void CheckDuplicateHeadIds(CameraDocList& docs);
    void CheckDuplicateHeadIdsAll();
    int32_t CheckLtCamPorts(CameraDocList& docs);
    // Keeps the chip selections of kind above 1 of the kind-9 and kind-17
    // cameras and switches each to its one chip of the camera table.
    void SaveChipSelections(CameraDocList& docs);
    // A BZ5 or L5 camera head no other camera names.
    bool FindUnmatchedHead() const;

private:
    const CameraDocLists& docs_;
    ShowMessage showMessage_;
    CameraDocList ChipSaveDocs;
    std::vector<CChpSelParam> ChipSaveSels;
};
