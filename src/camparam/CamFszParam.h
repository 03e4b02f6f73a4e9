#pragma once

// One camera's recording frame-size setting: rate, size and shutter as the
// camera document gives them ("500", "640x480", a trailing "*" on a custom
// size) with the numbers parsed from them. It is read from a document and
// applied to one; applying first reads the camera again and sends nothing
// when the camera already has the value.

#include "camparam/CIFSZWParam.h"

#include <cstdint>
#include <string>
#include <vector>

class CameraDocQuery;

class CamFszParam {
public:
    int32_t m_custom = 0;
    std::string m_rateText;
    std::string m_sizeText;
    int32_t m_rate = 0;
    int32_t m_width = 0;
    int32_t m_height = 0;
    std::string m_shutterText;

    CamFszParam() = default;
    CamFszParam(int32_t custom, const std::string& rateText, const std::string& sizeText,
                const std::string& shutterText);
    CamFszParam(int32_t custom, int32_t rate, int32_t width, int32_t height, const std::string& shutterText);
    CamFszParam(const CamFszParam&) = default;
    CamFszParam& operator=(const CamFszParam&) = default;
    virtual ~CamFszParam() = default;

    virtual bool ReadFromDoc(const CameraDocQuery* doc);
    virtual bool IsCustomSize() const { return m_custom != 0; }
    virtual bool ApplyToDoc(CameraDocQuery* doc) const;
    // The shutter goes only this way; the document's answer is not looked at.
    virtual bool ApplyShutterToDoc(CameraDocQuery* doc) const;

    // Numbers from the texts ("*" ignored; a size field that does not read keeps its value).
    bool ParseNumbers();
    bool FormatTexts();
    bool SetTexts(int32_t custom, const std::string& rateText, const std::string& sizeText,
                  const std::string& shutterText);
    bool SetNumbers(int32_t custom, int32_t rate, int32_t width, int32_t height, const std::string& shutterText);
    std::string GetRateText() const { return m_rateText; }
    std::string GetSizeText() const { return m_sizeText; }
    void SetRateText(const std::string& text);
    void SetSizeText(const std::string& text);
    bool ReadCustomFromDoc(const CameraDocQuery* doc);
    static void SetNumbersAll(std::vector<CamFszParam*>& values, int32_t custom, int32_t rate, int32_t width,
                              int32_t height, const std::string& shutterText);

    bool IsEqual(const CamFszParam& other) const;
    bool IsDifferent(const CamFszParam& other) const { return !IsEqual(other); }
};

class CamFszParam_Ex : public CamFszParam {
public:
    int32_t m_sizeMode = 2; // 0: the camera was running its custom size

    bool ReadFromDoc(const CameraDocQuery* doc) override;
    bool IsCustomSize() const override { return m_sizeMode == 0; }
    bool ApplyToDoc(CameraDocQuery* doc) const override;
    virtual void ReadDetails(const CameraDocQuery* doc) { ReadFromDoc(doc); }
};

// The camera's custom size, whether or not the camera runs it.
class CamFszParamCustom final : public CamFszParam_Ex {
public:
    bool ApplyToDoc(CameraDocQuery* doc) const override;
    void ReadDetails(const CameraDocQuery* doc) override;
};

// The window list of the window-move PZ cameras.
class CamFszParamWm final : public CamFszParam_Ex {
public:
    CIFSZWParam2 m_windows;
    std::string m_customParamText; // camera parameter 2054

    bool ApplyToDoc(CameraDocQuery* doc) const override;
    void ReadDetails(const CameraDocQuery* doc) override;
    bool IsEqual(const CamFszParamWm& other) const;
    bool IsDifferent(const CamFszParamWm& other) const { return !IsEqual(other); }
};

struct CamFszChange {
    CameraDocQuery* doc = nullptr; // not owned
    CamFszParam m_current;
    CamFszParam m_new;
};

class CamFszChangeList {
public:
    bool IsValidIndex(int i) const { return i >= 0 && static_cast<size_t>(i) < entries_.size(); }
    bool IsChanged(int i) const;
    CameraDocQuery* GetDoc(int i) const;
    const CamFszParam* GetCurrent(int i) const;
    const CamFszParam* GetNew(int i) const;
    bool Add(CameraDocQuery* doc, const CamFszParam& current, const CamFszParam& next);
    void Clear() { entries_.clear(); }
    int GetCount() const { return static_cast<int>(entries_.size()); }
    // Sends each changed entry's new rate and size; returns the documents that accepted them.
    std::vector<CameraDocQuery*> ApplyChanged() const;

private:
    std::vector<CamFszChange> entries_;
};
