#pragma once

// The application's side of the camera table and of the automatic camera
// connection: where the table file is found, which camera document kind a
// device type code selects, the entries' keys, and the connection run at
// start-up over the automatic-connection list. No camera document template
// is registered in this program, so the connection opens nothing and ends
// in the multi-camera bar's "Camera Connection Failed".

#include <functional>
#include <string>
#include <vector>

class CVeltranoKttblParam;

// The camera table's names, tried in order in the program folder.
extern const char* const kCameraTableNames[4];

// The table's path: with debugging on ([DEBUG] DEBUG not 0), the first name
// that exists in the program folder (a name ending in ".lnk" is a link to
// the table: its existing target); empty otherwise.
std::string FindCameraTablePath(bool debugSetting, const std::string& programFolder);

// Numbering groups of the camera documents.
enum class CameraGroup { None, Kt, Bz, Pz, L, JCam };

struct CameraTemplateChoice {
    int templateIndex = -1; // -1: no camera family; 13 stands for the PZ pair 13/14
    CameraGroup group = CameraGroup::None;
};

// The template a device type code selects (rules in order; "kt"/"wk" and
// the "contains" tests case-sensitive, the other prefixes after
// lower-casing).
CameraTemplateChoice CameraTemplateForType(const std::string& typeCode);

// "%-4s%04s" of the type code and the CID: the code left-aligned in four
// characters, the CID right-aligned in four padded with '0'.
std::string CameraTableKey(const std::string& typeCode, const std::string& cid);

// One entry of the automatic-connection list, by its texts.
struct AutoConnectEntry {
    std::string nickname, ipAddress, cid, devType, portNo, camType;
};

// What the connection asks of the program's camera layer.
class CameraConnectPort {
public:
    virtual ~CameraConnectPort() = default;
    virtual void CloseAllDocuments() = 0;
    // A camera document of the template for the entry; null when the
    // template is not registered or the document cannot be made. `pz`
    // lets the port choose between the PZ templates 13 and 14.
    virtual void* OpenCameraDocument(int templateIndex, const CVeltranoKttblParam& entry, bool pz) = 0;
    // The document's number within its group, then its registration with
    // the multi-camera bar.
    virtual void RegisterDocument(void* document, int numberInGroup) = 0;
    // Refreshes the bar's icons and connects every registered camera; the
    // bar reports "Camera Connection Failed" (string 70) when it holds none.
    virtual void ConnectAll() = 0;
};

// The automatic connection; nothing when the list is empty. Returns the
// number of documents opened.
int AutoConnectCameras(const std::vector<AutoConnectEntry>& list, CameraConnectPort& port);
