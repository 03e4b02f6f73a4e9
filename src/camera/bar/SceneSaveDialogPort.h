#pragma once

// The save-file dialog the bar opens for one scene of a download: what it
// shows and what the user chose. The bar owns the port; without one
// installed every dialog answers Cancel, so a bar made in a test or with no
// windows never saves by accident.

#include "camera/docs/CDevCtlDoc.h"
#include "camera/download/SceneParam.h"
#include "foundation/BlockFrame.h"

#include <cstdint>
#include <string>
#include <vector>

struct SceneSaveDialogRequest {
    CDevCtlDoc* document = nullptr;
    std::vector<SaveFormat> formats;
    SBILIST blocks;
    int32_t recModeValue = -1;
    int32_t autoMode = 0;
    // The scene as the dialog starts: its type, folder and names.
    SceneParam scene;
    std::string title;
    std::string fileName;
    std::string initialFolder;
    std::string defaultExtension = "tvr";
    int32_t filter = 0;
    // The range shown: positions and their times.
    BlockFrame start{};
    BlockFrame end{};
    double startTime = 0;
    double endTime = 0;
    // ---- the "Auto Format Conversion" state the dialog opens with ----
    int32_t autoConv = 0;
};

struct SceneSaveDialogAnswer {
    int result = 0; // 1: OK
    std::string path;
    int32_t filter = 0;
    int32_t outputType = 5;
    int64_t frameCount = 0;
    // ---- what the save-file dialog also gives back ----
    // "Auto Format Conversion" as the dialog closed; with rangeChosen the
    // range the user chose (blocks, frames and times) replaces the range
    // the dialog opened with.
    int32_t autoConv = 0;
    bool rangeChosen = false;
    BlockFrame start{};
    BlockFrame end{};
    double startTime = 0;
    double endTime = 0;
};

class SceneSaveDialogPort {
public:
    virtual ~SceneSaveDialogPort() = default;
    virtual SceneSaveDialogAnswer Run(const SceneSaveDialogRequest& /*request*/) { return {}; }
};
