#pragma once

// One camera's frame-size setting as it was before an operation changed it,
// to put the camera back later. The BZ form keeps the listed and the custom
// size; the form of the window-move PZ cameras keeps the window list.

#include "camparam/CamFszParam.h"

#include <cstdint>

class CameraDocQuery;

class OneCamFszParam {
public:
    // fratePriority: the program's frame-rate priority option, for RoundCustomSize.
    OneCamFszParam(CameraDocQuery* doc, int fratePriority) : m_doc(doc), m_fratePriority(fratePriority) {}
    OneCamFszParam(const OneCamFszParam&) = delete;
    OneCamFszParam& operator=(const OneCamFszParam&) = delete;
    virtual ~OneCamFszParam() = default;

    virtual void Save() = 0;
    // The camera's answer to the last value written back.
    virtual int Restore() = 0;
    virtual bool IsChanged() const = 0;
    // Whether a saved special size ("640x210", "640x416") has been changed.
    virtual bool IsSpecialSizeChanged() const { return false; }
    // Fits the saved custom size to frame straddling; nonzero when it ran or had nothing to do.
    virtual int RoundCustomSize() = 0;
    virtual const CamFszParam& GetSizeParam() const = 0;

    CameraDocQuery* GetDoc() const { return m_doc; }
    int32_t GetSavedParam2006() const { return m_savedParam2006; }
    void SetSavedParam2006(int32_t value) { m_savedParam2006 = value; }

protected:
    // Frame straddling is on and the saved size is not a custom one.
    bool NeedsStraddlingFit(bool savedCustom) const;

    CameraDocQuery* m_doc; // not owned
    int32_t m_savedParam2006 = 0;
    int m_fratePriority;
};

class OneCamFszParam_Bz final : public OneCamFszParam {
public:
    using OneCamFszParam::OneCamFszParam;

    void Save() override;
    int Restore() override;
    bool IsChanged() const override;
    bool IsSpecialSizeChanged() const override;
    int RoundCustomSize() override;
    const CamFszParam& GetSizeParam() const override { return m_size; }
    const CamFszParam& GetCustomParam() const { return m_customSize; }
    // Whether the camera ran its custom size at Save.
    bool WasCustomSize() const { return m_size.IsCustomSize(); }

private:
    CamFszParam_Ex m_size;
    CamFszParamCustom m_customSize;
};

class OneCamFszParam_Pz final : public OneCamFszParam {
public:
    using OneCamFszParam::OneCamFszParam;

    void Save() override;
    int Restore() override;
    bool IsChanged() const override;
    int RoundCustomSize() override;
    const CamFszParam& GetSizeParam() const override { return m_windowSize; }

private:
    bool IsWindowListChanged() const;

    CamFszParamWm m_windowSize;
};
