#pragma once

// Scripted BZ8 cameras that each carry a rounding table, kept where they are
// for as long as the tables refer to them; and a string-language switch that
// the test undoes.

#include "FakeCameraDoc.h"

#include "camparam/RoundFszEntryPoints.h"
#include "platform/win/StringTable.h"

#include <list>
#include <map>
#include <memory>
#include <string>
#include <vector>

class RoundingCameras {
public:
    FakeCameraDoc& AddBz8(const std::map<std::string, std::string>& texts)
    {
        FakeCameraDoc& doc = docs_.emplace_back();
        doc.bz8 = true;
        doc.bzSeries = true;
        doc.texts = texts;
        tables_.push_back(std::make_unique<RoundFszEntryPoints>(doc, RoundFszEntryPoints::Family::Bz8));
        doc.rounding = tables_.back().get();
        pointers_.push_back(&doc);
        return doc;
    }

    const std::vector<CameraDocQuery*>& List() const { return pointers_; }

private:
    std::list<FakeCameraDoc> docs_;
    std::vector<std::unique_ptr<RoundFszEntryPoints>> tables_;
    std::vector<CameraDocQuery*> pointers_;
};

class LanguageScope {
public:
    explicit LanguageScope(win::WORD language) : previous_(win::GetStringLanguage())
    {
        win::SetStringLanguage(language);
    }
    ~LanguageScope() { win::SetStringLanguage(previous_); }
    LanguageScope(const LanguageScope&) = delete;
    LanguageScope& operator=(const LanguageScope&) = delete;

private:
    win::WORD previous_;
};
