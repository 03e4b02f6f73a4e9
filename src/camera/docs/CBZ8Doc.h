#pragma once

// The camera document of the BZ8 cameras: the SDK-v5 document with the
// double-frame (pair image) mode, exposure steps, the synchronisation
// signal, trigger reset and the variable recording rate. Settings that
// change the recording mode go through the frame's camera state machine,
// which the frame binds as the document's state router.

#include "camera/docs/CSarnV5Doc.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class CBZ8Doc : public CSarnV5Doc {
public:
    static constexpr const char* kClassName = "CBZ8Doc";
    // Writes a setting through the frame's state machine; its answer.
    using StateRouter = std::function<int(int32_t id, const std::string& text)>;

    CBZ8Doc();
    ~CBZ8Doc() override;

    void SetStateRouter(StateRouter router) { stateRouter_ = std::move(router); }

    // ---- pair images ----
    bool IsImage1st() const { return image1st_ != 0; }
    // Per recording block: 1 when its even frames hold the first image.
    const std::vector<int32_t>& PairParity() const { return pairParity_; }

    // ---- single parameters as texts ("---" offline) ----
    std::string GetRecPivText() { return FamilyText(2074, "---"); }
    std::string GetPlayPivText() { return FamilyText(3074, "---"); }
    virtual std::string GetRecSyncText() { return FamilyText(2075, "---"); }
    virtual std::string GetPlaySyncText() { return FamilyText(3075, "---"); }
    std::string GetRecTrigResetText() { return FamilyText(2076, "---"); }
    std::string GetPlayTrigResetText() { return FamilyText(3076, "---"); }
    std::string GetRecVarRateText() { return FamilyText(2078, "---"); }
    std::string GetPlayVarRateText() { return FamilyText(3078, "---"); }
    std::string GetRecVarRateModeText() { return FamilyText(2079, "---"); }
    std::string GetPlayVarRateModeText() { return FamilyText(3079, "---"); }

    // ---- numbers shown as words ("---" offline and for other numbers) ----
    std::string GetRecImageSelText();
    std::string GetPlayImageSelText();
    int32_t GetRecExposureValue();
    std::string GetRecExposureText();
    std::string GetPlayExposureText();

    // ---- setters: trimmed, one of the allowed words, compare before set ----
    int SetRecPiv(const std::string& text);
    int SetRecSync(const std::string& text);
    int SetRecImageSel(const std::string& text);
    int SetPlayImageSel(const std::string& text);
    int SetRecVarRateText(const std::string& text);
    // Through the state machine: 0 when it refused or the wait ran out.
    int SetRecVarRateMode(const std::string& text);
    int SetRecExposure(const std::string& text);

protected:
    // Empties the per-block parity list and gives it count entries of 1.
    void ResetPairParity(int32_t count);

private:
    // The word's index in words, or -1.
    static int WordIndex(const std::string& text, const std::vector<const char*>& words);
    // Writes written[index of the trimmed text in words] when it differs.
    int SetChoice(int32_t id, const std::string& text, const std::vector<const char*>& words,
                  const std::vector<const char*>& written);

    StateRouter stateRouter_;
    uint8_t image1st_ = 1;
    std::vector<int32_t> pairParity_;
};
