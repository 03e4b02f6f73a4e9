#pragma once

// The camera documents the multi-camera bar lists, as its collectors see
// them. The program installs none: its collectors answer empty lists, so
// every walk over "all cameras" sees none. Tests install a source holding
// the documents they created.

#include <memory>
#include <vector>

class CDevCtlDoc;

class CameraDocSource {
public:
    virtual ~CameraDocSource() = default;
    virtual std::vector<std::shared_ptr<CDevCtlDoc>> AllCameraDocs() const { return {}; }
    // The documents whose kind is the given document kind.
    std::vector<std::shared_ptr<CDevCtlDoc>> DocsOfKind(int kind) const;
};

// Null puts the empty source back.
void InstallCameraDocSource(std::shared_ptr<CameraDocSource> source);
const CameraDocSource& CameraDocs();
