#pragma once

// Where each camera sits on the synchronisation hubs, from the hub path text
// the camera reports: "M.<hub>/<port>.<kind>/...;S.<hub>/<port>.<kind>/...".
// A kind of exactly "C" marks the level at which the camera hangs; the
// second (Ko) rule also wants the port "-". The connection list keeps one
// entry per camera in insertion order, a sorted copy, and the first key
// seen for each node; every per-node operation finds the node's key and
// acts on the first entry of that key only. Plain values, one thread.

#include <cstdint>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

// Takes the first token off text: when delimiter occurs past position 0,
// head gets what lies before it and text keeps what follows; otherwise head
// gets the whole text and text becomes empty.
void SplitFirstToken(std::string& text, const std::string& delimiter, std::string& head);

class CTHubInfo {
public:
    virtual ~CTHubInfo() = default;
    // Parses one path part without its "M." or "S.". Clears nothing first: a
    // part with no camera level keeps the earlier level fields.
    virtual void Parse(const std::string& text);

    void SetPort(const std::string& port) { Port = port; }
    // Level 0 to 9 is "0".."9", 10 and up "A", "B", ...
    void SetLevel(int32_t level);
    void SetKind(const std::string& kind);
    // Hub, port and kind become one blank; both flags clear.
    void ResetBlank();

    friend bool operator==(const CTHubInfo&, const CTHubInfo&) = default;

    std::string HubId;
    std::string NumberText = "0";
    std::string LevelText;
    std::string Port;
    std::string Kind = "D";
    int32_t Level = -1;
    int32_t Number = 0;
    bool IsCamera = false;
    bool Parsed = false;

protected:
    // The shared walk; match decides whether a level's port and kind mark
    // the camera.
    void ParseWith(const std::string& text, bool (*match)(const std::string& port, const std::string& kind));
};

class CKoTHubInfo : public CTHubInfo {
public:
    void Parse(const std::string& text) override;
};

class CTHubPathInfo {
public:
    virtual ~CTHubPathInfo() = default;
    // Always true.
    bool Parse(const std::string& path, const std::string& key, const std::string& devType,
               const std::string& cameraName, const std::string& docName);
    bool SetBlank(const std::string& cameraName, const std::string& docName);

    friend bool operator==(const CTHubPathInfo&, const CTHubPathInfo&) = default;

    std::string Value1Text = "0";
    CTHubInfo Master;
    CKoTHubInfo MasterKo;
    CTHubInfo Slave;
    std::string Key;
    std::string Value2Text = "0";
    std::string DevType;
    std::string CameraName;
    std::string DocName;
    std::string Value3Text;
    int32_t Value1 = 0;
    int32_t Value2 = 0;
    int32_t Value3 = 0;
    bool Enabled = true;
};

class CTHubConnectInfo {
public:
    virtual ~CTHubConnectInfo() = default;

    // An existing mapping of the node stays as it was.
    void AddCameraPath(int32_t node, const std::string& path, const std::string& key, const std::string& devType,
                       const std::string& cameraName, const std::string& docName);
    void AddBlankEntry(int32_t node, const std::string& cameraName, const std::string& docName);
    // Empties both lists; the node keys stay.
    void ClearPaths();
    // Sorts a copy by the master and slave level texts; an empty list leaves
    // the earlier copy.
    virtual void SortPaths();

    bool FindNodeKey(int32_t node, std::string& key) const;
    void RemoveNode(int32_t node);
    void ReparseNode(int32_t node, const std::string& path);
    void DisableNode(int32_t node);

    // -1 for an unmapped node; 0 when its key has no entry.
    int32_t GetNodeFlagFirst(int32_t node) const;
    int32_t GetNodeFlagSecond(int32_t node) const;
    int32_t GetNodeFlagKo(int32_t node) const;
    std::string GetMasterHubId(int32_t node) const;
    int32_t GetNodeValue1(int32_t node) const;
    int32_t GetNodeValue2(int32_t node) const;
    int32_t GetNodeValue3(int32_t node) const;
    int32_t GetNodeMasterNumber(int32_t node) const;
    int32_t GetNodeSlaveNumber(int32_t node) const;
    void SetNodeValue1(int32_t node, const std::string& text);
    void SetNodeValue2(int32_t node, const std::string& text);
    void SetNodeValue3(int32_t node, const std::string& text);
    void SetNodeMasterNumber(int32_t node, const std::string& text);
    void SetNodeSlaveNumber(int32_t node, const std::string& text);

    const CTHubPathInfo* GetEntry(size_t index) const;
    size_t GetEntryCount() const { return Paths.size(); }
    const CTHubPathInfo* GetSortedEntry(size_t index) const;

    // By index into the sorted copy; out of range gives empty texts, 0, or
    // -1 for the levels.
    std::string GetSortedValue1Text(size_t index) const;
    std::string GetSortedKey(size_t index) const;
    std::string GetSortedDevType(size_t index) const;
    std::string GetSortedCameraName(size_t index) const;
    std::string GetSortedMasterHubId(size_t index) const;
    std::string GetSortedMasterLevelText(size_t index) const;
    std::string GetSortedMasterPort(size_t index) const;
    std::string GetSortedSlaveHubId(size_t index) const;
    std::string GetSortedSlaveLevelText(size_t index) const;
    std::string GetSortedSlavePort(size_t index) const;
    int32_t GetSortedValue1(size_t index) const;
    int32_t GetSortedValue2(size_t index) const;
    int32_t GetSortedMasterNumber(size_t index) const;
    int32_t GetSortedSlaveNumber(size_t index) const;
    int32_t GetSortedMasterLevel(size_t index) const;
    int32_t GetSortedSlaveLevel(size_t index) const;
    int32_t GetSortedMasterIsCamera(size_t index) const;
    int32_t GetSortedSlaveIsCamera(size_t index) const;

    friend bool operator==(const CTHubConnectInfo&, const CTHubConnectInfo&) = default;

    std::vector<CTHubPathInfo> Paths;
    std::vector<CTHubPathInfo> SortedPaths;
    std::map<int32_t, std::string> NodeKeys;

private:
    // The node's first entry in list; null when unmapped or absent.
    const CTHubPathInfo* FindFirst(const std::vector<CTHubPathInfo>& list, int32_t node) const;
    CTHubPathInfo* FindFirst(std::vector<CTHubPathInfo>& list, int32_t node) const;
    template <class Get>
    auto ByNode(int32_t node, Get&& get, decltype(get(CTHubPathInfo{})) absent) const;
    // Applies change to the node's first entry in each list.
    template <class F>
    void ForEachList(int32_t node, F&& change);
};
