#include "recfile/RecordFileSet.h"

#include "foundation/FileSearch.h"
#include "outside/tvrs/ConverterEvents.h"
#include "platform/app/MessageBox.h"
#include "platform/win/Format.h"
#include "platform/win/StringTable.h"
#include "recfile/FileNameAna.h"
#include "recfile/SplitPartListing.h"
#include "recfile/TvrsConverter.h"
#include "recfile/TvrsEventSink.h"
#include "strings/StringIds.h"

#include <algorithm>
#include <cctype>

namespace {

tvrs::ConverterEvents* EventsOf(const CTvrsConverter& converter)
{
    return dynamic_cast<tvrs::ConverterEvents*>(converter.Dispatch().get());
}

} // namespace

RecordFileSet::RecordFileSet(RecordFileSetOwner* owner) : owner_(owner) {}

RecordFileSet::~RecordFileSet()
{
    Clear();
}

void RecordFileSet::Clear()
{
    // A part that fails to close must not keep the others open or bound: each
    // is closed on its own, and all are released whatever happened.
    for (TvrsFileData& part : files_) {
        if (!part.converter || (part.state != TvrsFileData::kNotOpen && part.state != TvrsFileData::kOpen))
            continue;
        GuardConverterCall(ConverterCatch::E5, "Close", [&] { part.converter->Close(); });
        part.state = TvrsFileData::kNotOpen;
    }
    ReleaseConverters();
    ResetFiles();
}

RecordFileSet::ReadingParts RecordFileSet::PartsForReading() const
{
    ReadingParts parts{{}, combined_, mode_, nullptr};
    parts.files.reserve(files_.size());
    for (const TvrsFileData& part : files_) {
        TvrsFileData copy = part;
        copy.sink = nullptr;
        copy.adviseCookie = 0;
        // A driver of its own on the same object: the set may release its
        // drivers while another thread copies through these.
        if (part.converter)
            copy.converter = std::make_shared<CTvrsConverter>(part.converter->Dispatch());
        if (part.converter.get() == current_)
            parts.current = copy.converter.get();
        parts.files.push_back(std::move(copy));
    }
    return parts;
}

std::unique_ptr<RecordFileSet> RecordFileSet::CloneForReading(const ReadingParts& parts)
{
    auto clone = std::make_unique<RecordFileSet>();
    clone->reportFailures_ = false;
    clone->combined_ = parts.combined;
    clone->mode_ = parts.mode;
    for (const TvrsFileData& part : parts.files) {
        TvrsFileData copy = part;
        if (part.converter && part.state == TvrsFileData::kOpen) {
            try {
                copy.converter = part.converter->CloneForReading();
            } catch (...) {
                copy.converter = nullptr;
            }
            if (!copy.converter)
                return nullptr;
        } else {
            // A part that is not open reads nothing here either.
            copy.converter = nullptr;
        }
        if (part.converter.get() == parts.current)
            clone->current_ = copy.converter.get();
        clone->files_.push_back(std::move(copy));
    }
    return clone;
}

void RecordFileSet::ResetFiles()
{
    files_.clear();
    current_ = nullptr;
    combined_ = SBILIST();
    combined_.count = 0;
    mode_ = 0;
}

bool RecordFileSet::CreateConverter(std::shared_ptr<CTvrsConverter>& converter, CktTVRSEvents*& sink,
                                    uint32_t& cookie)
{
    converter = std::make_shared<CTvrsConverter>();
    sink = nullptr;
    const auto fail = [this](const std::string& text) {
        lastFailure_ = text;
        if (reportFailures_)
            ui::MessageBox(text);
        else
            TraceDroppedConverterError("CreateConverter", text.c_str());
        return false;
    };
    try {
        com::HRESULT error = com::S_OK;
        if (!converter->CreateConverter(&error))
            return fail(win::FormatString("TVRS CreateDispatch Failed[%d].", static_cast<int>(error)));
        auto events = std::make_shared<CktTVRSEvents>();
        tvrs::ConverterEvents* source = EventsOf(*converter);
        if (!source)
            return fail("TVRS Event AtlAdvise Failed.");
        // From here on only the connection holds the sink.
        cookie = source->Advise([events](const tvrs::ConverterEvent& event) { events->Deliver(event); });
        events->SetOwner(this);
        sink = events.get();
        return true;
    } catch (const com::Exception& e) {
        return fail(e.what());
    } catch (...) {
        return fail("Can't create KT_TVRS_FC!!");
    }
}

void RecordFileSet::ReleaseConverter(CTvrsConverter* converter, CktTVRSEvents* sink, uint32_t cookie)
{
    if (!converter)
        return;
    try {
        if (sink)
            sink->SetOwner(nullptr);
        if (tvrs::ConverterEvents* source = EventsOf(*converter); source && cookie != 0)
            source->Unadvise(cookie);
        converter->ReleaseDispatch();
    } catch (const com::Exception& e) {
        ui::MessageBox(e.what());
    } catch (...) {
        ui::MessageBox(IDS_RELEASE_FAILED);
    }
}

void RecordFileSet::ReleaseConverters()
{
    for (TvrsFileData& part : files_) {
        ReleaseConverter(part.converter.get(), part.sink, part.adviseCookie);
        part.Reset();
    }
}

bool RecordFileSet::AddFile(const std::string& path, bool singleFile, int openCount, int openLimit)
{
    lastFailure_.clear();
    if (!FileExists(path))
        return false;
    ReleaseConverters();
    files_.clear();
    current_ = nullptr;
    std::vector<std::string> parts;
    FindSplitFiles(path, parts);
    std::vector<std::string> names;
    if (singleFile) {
        names = {path};
    } else if (openCount != -1 && openLimit != -1 && openLimit < openCount + static_cast<int>(parts.size())) {
        mode_ = kSplitOverLimit;
        names = {path};
    } else {
        names = parts;
    }
    if (names.empty())
        return false;
    bool created = true;
    for (const std::string& name : names) {
        std::shared_ptr<CTvrsConverter> converter;
        CktTVRSEvents* sink = nullptr;
        uint32_t cookie = 0;
        const bool ok = CreateConverter(converter, sink, cookie);
        TvrsFileData part(converter, sink, cookie);
        part.state = ok ? TvrsFileData::kNotOpen : TvrsFileData::kCreationFailed;
        part.path = name;
        files_.push_back(part);
        if (files_.size() == 1)
            current_ = converter.get();
        created = created && ok;
    }
    if (!created) {
        Clear();
        return false;
    }
    return true;
}

void RecordFileSet::FindSplitFiles(const std::string& path, std::vector<std::string>& list)
{
    list = SplitPartListing(FileNameAna(path).folder).PartsOf(path);
}

void RecordFileSet::OpenAll()
{
    for (TvrsFileData& part : files_) {
        if (!part.converter)
            continue;
        part.converter->Open(part.path);
        part.state = TvrsFileData::kOpen;
    }
    LoadBlockLists();
    LinkParts();
}

void RecordFileSet::OpenAllWithMode(int16_t mode)
{
    for (TvrsFileData& part : files_) {
        if (!part.converter)
            continue;
        part.converter->OpenWithMode(part.path, mode);
        part.state = TvrsFileData::kOpen;
    }
    LoadBlockLists();
    LinkParts();
}

void RecordFileSet::CloseAll()
{
    for (TvrsFileData& part : files_) {
        if (!part.converter || (part.state != TvrsFileData::kNotOpen && part.state != TvrsFileData::kOpen))
            continue;
        part.converter->Close();
        part.state = TvrsFileData::kNotOpen;
    }
}

bool RecordFileSet::LoadBlockLists()
{
    bool loaded = true;
    for (TvrsFileData& part : files_) {
        if (!part.converter)
            continue;
        const int32_t format = TvrsFileData::GetBlockTimeFormat(*part.converter);
        loaded = part.LoadBlockLists(format) && loaded;
    }
    if (!loaded || files_.empty() || !files_.front().converter)
        return loaded;
    CTvrsConverter& first = *files_.front().converter;
    const int32_t format = TvrsFileData::GetBlockTimeFormat(first);
    SBILIST combined;
    TvrsFileData::ParseBlockInfo(&first, format, GetPartBlockInfoText(first), combined);
    for (size_t j = 1; j < files_.size(); ++j) {
        if (!files_[j].converter)
            continue;
        SBILIST part;
        TvrsFileData::ParseBlockInfo(files_[j].converter.get(), format, GetPartBlockInfoText(*files_[j].converter),
                                     part);
        for (int k = 0; k < combined.GetBlockCount(); ++k) {
            SbiBlock mine, theirs;
            const bool haveMine = combined.FindBlock(static_cast<int16_t>(k), mine) && mine.IsRangeValid();
            const bool haveTheirs = part.FindBlock(static_cast<int16_t>(k), theirs) && theirs.IsRangeValid();
            int32_t start = 0, end = 0;
            if (haveMine && haveTheirs) {
                start = std::min(mine.rangeStart, theirs.rangeStart);
                end = std::max(mine.rangeEnd, theirs.rangeEnd);
            } else if (haveTheirs) {
                start = theirs.rangeStart;
                end = theirs.rangeEnd;
            } else {
                continue;
            }
            // The combined range of block k goes to the k-th entry.
            combined.SetBlockRangeStart(0, static_cast<int16_t>(k), start);
            combined.SetBlockRangeEnd(0, static_cast<int16_t>(k), end);
        }
    }
    if (combined.IsValid())
        combined_ = combined;
    return true;
}

void RecordFileSet::LinkParts()
{
    if (files_.size() < 2)
        return;
    for (size_t i = 0; i + 1 < files_.size(); ++i) {
        TvrsFileData& part = files_[i];
        TvrsFileData& next = files_[i + 1];
        if (!part.converter || !next.converter)
            continue;
        const SBILIST& own = next.ownBlocks;
        BlockFrame position{-1, 0};
        for (int k = 0; k < own.GetBlockCount() && position.block < 0; ++k) {
            SbiBlock b;
            if (own.FindBlock(static_cast<int16_t>(k), b) && b.IsValid())
                position = {static_cast<int16_t>(k), b.rangeStart};
        }
        if (position.block < 0)
            continue;
        GuardConverterCall(ConverterCatch::E5, "LinkParts", [&] {
            int16_t size = 0;
            next.converter->GetPositionData(position.block, position.frame, &size, {});
            if (size <= 0)
                return;
            const int16_t wanted = size;
            std::vector<std::byte> data(static_cast<size_t>(wanted));
            next.converter->GetPositionData(position.block, position.frame, &size, data);
            part.converter->SetPositionData(position.block, position.frame, wanted, data);
        });
    }
}

void RecordFileSet::GetFilePaths(std::vector<std::string>& paths) const
{
    paths.clear();
    for (const TvrsFileData& part : files_)
        paths.push_back(part.path);
}

std::string RecordFileSet::GetFirstFilePath() const
{
    return files_.empty() ? std::string() : files_.front().path;
}

void RecordFileSet::OnConvertNotify(int64_t value, const CktTVRSEvents* sink,
                                    const std::shared_ptr<const std::vector<std::byte>>& image)
{
    const bool ours = std::any_of(files_.begin(), files_.end(),
                                  [sink](const TvrsFileData& part) { return part.sink == sink; });
    if (ours && sink && owner_)
        owner_->OnFileSetNotify(value, image);
}
