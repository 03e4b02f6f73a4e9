#pragma once

// The scene list of one multi-camera download, with the range applied to
// all of its scenes and its saving state. The bar, its dialogs and the
// download driver use it on the user-interface thread; it locks nothing.
//
// The implementation is split by concern: ContDownloadParam.cpp (members,
// copies, lookups), ContDownloadOrder.cpp (download order, next scene),
// ContDownloadRanges.cpp (ranges of all scenes), ContDownloadNaming.cpp
// (folders and output names of all scenes).

#include "camera/download/SceneList.h"

#include <cstdint>
#include <string>
#include <vector>

class ContDownloadParam {
public:
    ContDownloadParam(const std::string& base = {}, int32_t option = 1);
    // Every member but the output file, which starts empty.
    ContDownloadParam(const ContDownloadParam& other);
    // Keeps this list's range-set flag and output file.
    ContDownloadParam& operator=(const ContDownloadParam& other);
    virtual ~ContDownloadParam();

    void Clear();
    void SetSaving(int32_t saving);
    int32_t IsSaving() const { return m_bSaving; }
    // A copy of every scene of the other list that still has its camera.
    void CopyScenesWithDocument(const SceneList& other);
    // Null outside the list.
    SceneParam* GetScene(int index) { return m_vecScene.GetScene(index); }
    const SceneParam* GetScene(int index) const { return m_vecScene.GetScene(index); }
    int GetSceneCount() const { return static_cast<int>(m_vecScene.size()); }
    int CountChecked() const;
    int CountInDlState(int32_t state) const;
    // -1 when the camera is null or has no scene.
    int32_t GetGroupOfDoc(SceneCamera* camera) const;
    // The camera's scene of its current segment; null when none.
    SceneParam* FindSceneOfDoc(SceneCamera* camera);
    const SceneParam* FindSceneOfDoc(SceneCamera* camera) const;
    void SetRangeStart(double start) { m_dRangeStart = start; }
    void SetRangeEnd(double end) { m_dRangeEnd = end; }
    double GetRangeStart() const { return m_dRangeStart; }
    double GetRangeEnd() const { return m_dRangeEnd; }
    // The list's second path text, its folder name.
    std::string GetSecondPath() const { return m_strFolder; }

    // 1-based position of the camera's scene of that segment; -1 when none.
    int GetSceneNumber(SceneCamera* camera, int32_t segment) const;
    bool HasCheckedSceneOfDoc(SceneCamera* camera) const;
    bool IsNoSceneSaving() const;
    // The list becomes the camera's scene of its current segment alone.
    bool KeepSceneOfDocument(SceneCamera* camera);

    // ---- order and next scene (ContDownloadOrder.cpp) ----
    // One scene per group: L cameras alone when any is checked, else kt,
    // BZ5, BZ, PZ and jcam cameras in that order. Scenes of no family and
    // unchecked scenes are never ordered.
    void GetSortDloadOrder(std::vector<int>& order) const;
    // Of that order, the scenes whose group has not begun.
    void GetSortUnDloadOrder(std::vector<int>& order) const;
    // Of that order, checked scenes of begun groups not yet saved.
    void GetSortDloadOrder2(std::vector<int>& order) const;
    int CollectDlGroupDocs(std::vector<SceneCamera*>& cameras) const;
    void MarkGroupDL(SceneCamera* camera);
    void ClearDL();
    // The number of checked scenes; the list is saving when there is one.
    int32_t StartSaving();
    // The next unstarted checked scene of the camera's group, or null; the
    // answer says whether the saving list still holds a checked scene.
    int32_t NextSavePrmSub(SceneParam*& scene, SceneCamera* camera);
    int32_t ChkNextSaveParam(SceneParam*& scene, SceneCamera* camera);
    int32_t GetNextSaveParam(SceneParam*& scene, SceneCamera* camera);
    int32_t GetSavingIdx(SceneCamera* camera) const;
    int32_t GetSavingNo(SceneCamera* camera) const;
    int32_t GetOtherSegmentValue(SceneCamera* camera) const;

    // ---- ranges of all scenes (ContDownloadRanges.cpp) ----
    // timeMode: ranges are seconds (else frame numbers at the scenes' rates).
    void SetSaveRangeAll(double start, double end, bool timeMode);
    bool GetSaveRangeAll(double& start, double& end) const;
    int GetSaveRangeUnion();
    int GetSaveRangeUnion(double& start, double& end);
    int GetRecRangeUnion(double& start, double& end, bool timeMode) const;
    int IsRecRangeInSave(int scene, int pair, std::pair<double, double>& range, bool timeMode) const;
    // Frame numbers (counterShowsFrames) at the rate become seconds, exactly
    // (plainConversion) or on each scene's block list, then every checked
    // scene takes the range.
    void SetTimeRangeAll(double start, double end, int32_t rate, bool plainConversion, bool counterShowsFrames);

    // ---- folders and names (ContDownloadNaming.cpp) ----
    void SetNamePrefixAll(const std::string& prefix);
    std::string MakePathInBase(const std::string& name) const;
    void ApplyBaseFolder();
    std::string GetFirstCheckedOutputPath() const;
    // The "-N" number free for every scene (and with allTypes every output
    // kind); -1 when no scene is checked.
    int32_t NextFreeNumberAll(int32_t type, const std::string& prefix, bool force, bool allTypes) const;
    // False, with the message, when a scene's texts leave no usable name;
    // the scenes before it keep their new names.
    bool ApplyOutputNames(int32_t numberingType, int32_t type, const std::string& prefix, bool keepStem,
                          bool regenerate, std::string& error);
    bool ApplyOutputNamesOwnType(const std::string& prefix, bool regenerate, std::string& error);
    bool SetBaseAndApplyNames(const std::string& base, const std::string& name, const std::string& extension,
                              bool keepStem, bool regenerate, std::string& error);
    std::string SetFolderAndNames(const std::string& folder, const std::string& name, const std::string& extension,
                                  bool keepStem);

    // The members, in the record's order.
    double m_dRangeStart = 0;
    double m_dRangeEnd = 0;
    std::string m_strBase;
    int32_t m_iOption = 1;
    std::string m_strFolder;
    int32_t m_bRangeSet = 0;
    SceneList m_vecScene;
    int32_t m_bSaving = 0;
    int32_t m_iMode = 1;
    std::string m_strOutFile;

private:
    // The folder name of the list: the base's last component.
    void StoreFolderName();
};
