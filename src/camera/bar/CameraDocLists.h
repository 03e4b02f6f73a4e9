#pragma once

// The camera documents the multi-camera bar walks: the listed documents of
// a kind or family group, the finders over the families' node maps, and the
// questions and small refreshes asked of all cameras at once. The
// collectors append the listed documents of their kind (15 to 17 together)
// or family group; the program lists none, so every walk over "all cameras"
// sees an empty list and gives its empty-list answer.

#include "camera/bar/CameraNodeMap.h"
#include "camera/bar/SarnBarTables.h"

#include <cstdint>
#include <memory>
#include <string>

// What the lists need of the bar: its families' node maps and whether any
// family has a camera connected.
class CameraDocListsPort {
public:
    virtual ~CameraDocListsPort() = default;
    virtual const CameraNodeMap& NodeMap(camerabar::CameraFamily family) const = 0;
    virtual bool AnyCameraConnected() const = 0;
};

class CameraDocLists {
public:
    explicit CameraDocLists(std::unique_ptr<CameraDocListsPort> port);

    // The family's node map, as the bar keeps it.
    const CameraNodeMap& NodeMap(camerabar::CameraFamily family) const { return port_->NodeMap(family); }

    void GetDocsOfKind9(CameraDocList& list) const;
    void GetDocsOfKind13(CameraDocList& list) const;
    void GetDocsOfKind18(CameraDocList& list) const;
    void GetDocsOfKind8(CameraDocList& list) const;
    void GetDocsOfKind15to17(CameraDocList& list) const;
    // Groups: 1 V3, 2 SDK v5 family, 3 PZ, 4 X9, 5 DAze.
    void CollectDocListGroup(int32_t group, CameraDocList& list) const;
    // Both empty the list first: kinds 9, 13, 18, 8, 15-17 / groups 2, 3, 1, 4, 5.
    void GetAllCameraDocs(CameraDocList& list) const;
    void GetCameraDocList(CameraDocList& list) const;
    // Kind-9 documents whose camera type holds "bz8" / "bz2" anywhere.
    void GetBz8Docs(CameraDocList& list) const;
    void GetBz2Docs(CameraDocList& list) const;
    // Group-2 documents of model class 12 / with "bz8" in the type; the
    // list is emptied first.
    void GetGroup2Class12Docs(CameraDocList& list) const;
    void GetGroup2Bz8Docs(CameraDocList& list) const;
    // The documents of doc's camera unit (same device type and head, doc
    // itself included): kind 9 for a multi-head BZ camera, kinds 15-17 for
    // a DAze camera; empty for any other.
    CameraDocList GetSameUnitBzDocs(CDevCtlDoc& doc) const;
    CameraDocList GetSameUnitDAzeDocs(CDevCtlDoc& doc) const;

    // The first connected document of the family's node map whose camera
    // type (trimmed) and head equal the texts, in node order; null for none.
    CDevCtlDoc* FindV5DocByTypeAndHead(const std::string& type, const std::string& head) const;
    CDevCtlDoc* FindV6DocByTypeAndHead(const std::string& type, const std::string& head) const;
    CDevCtlDoc* FindV7DocByTypeAndHead(const std::string& type, const std::string& head) const;
    ui::MessageTarget* FindV5FrameByTypeAndHead(const std::string& type, const std::string& head) const;
    ui::MessageTarget* FindV6FrameByTypeAndHead(const std::string& type, const std::string& head) const;
    // The first document of the family's node map whose name is the text,
    // in node order, connected or not; null for none.
    CDevCtlDoc* FindV3DocByName(const std::string& name) const;
    CDevCtlDoc* FindV5DocByName(const std::string& name) const;
    CDevCtlDoc* FindV6DocByName(const std::string& name) const;
    CDevCtlDoc* FindJCamDocByName(const std::string& name) const;
    CDevCtlDoc* FindV7DocByName(const std::string& name) const;
    // V3, SDK v5, SDK v6, X9, then SDK v7.
    CDevCtlDoc* FindDocByName(const std::string& name) const;
    // SDK v5, then v6, then v7.
    CDevCtlDoc* FindDocByNameAllFamilies(const std::string& type, const std::string& head) const;
    // As the type-and-head finders, and the camera number text equal too.
    // The DAze finder compares only the first two characters of the types
    // when the given type begins "l5".
    CDevCtlDoc* FindV5DocByTypeHeadAndNumber(const std::string& type, const std::string& head,
                                             const std::string& number) const;
    CDevCtlDoc* FindV6DocByTypeHeadAndNumber(const std::string& type, const std::string& head,
                                             const std::string& number) const;
    CDevCtlDoc* FindKind15to17DocByTexts(const std::string& type, const std::string& head,
                                         const std::string& number) const;
    // SDK v5, then v6, then the DAze cameras.
    CDevCtlDoc* FindDocByTextsAllFamilies(const std::string& type, const std::string& head,
                                          const std::string& number) const;

    // kind: 9, 13, 15-17 or 18; any other kind asks all cameras. False for
    // an empty list or with no camera connected; documents not connected
    // are skipped.
    bool AreAllCamerasInStatus(const std::string& status, int32_t kind) const;
    bool AreAllCamerasReadyIdle() const;
    // True for no connected document.
    bool AreAllConnectedDocsAdvanced() const;
    bool IsAnyCameraInStatus(const std::string& status) const;
    // The recording mode text compared exactly.
    bool IsAnyCameraInRecMode(const std::string& mode) const;
    bool IsAnyCameraNotInRecMode(const std::string& mode) const;
    // False when a BZ or PZ camera records in a mode outside the multi-camera
    // modes, or with automatic view (1083) on; true for none.
    bool AreRecModesCompatible() const;
    // Over all documents, connected or not.
    bool AnyDocRejects(int32_t code) const;
    bool AnyDocParam2057Set() const;
    // A class-18 camera of group 2 (class 12) or group 5 has the head name.
    bool IsNameUsedByOtherCamera(const std::string& name) const;
    // Some camera of the bar's list has parameter 1538 above 0 or is not READY.
    bool IsAnyCameraBusyOrNotReady() const;

    // Control > Attach / Detach: the connected documents let their wave data go.
    void AttachDetachCameras() const;
    void HideAllDocSegments() const;
    void RefreshParam2054OnDocs() const;
    // The connected documents of the list refresh their cached PZ7 value and
    // their display; 1.
    int32_t RefreshConnectedDocs(const CameraDocList& list) const;
    int32_t RefreshConnectedCameraDocs() const;
    void StopLinkedCameraPlayback() const;
    // Another terminal took the control of the node's DAze camera: its mark
    // is set. The notice for the user, when the unit had no mark before;
    // empty otherwise.
    std::string OnControlTakenByOtherTerminal(int32_t node);
    static void ReleaseWaveDataOfConnectedDocs(const CameraDocList& list);
    static void HideDocSegments(CDevCtlDoc* doc);

private:
    std::unique_ptr<CameraDocListsPort> port_;
};
