#include "conversion/StartChecks.h"

#include "conversion/JobSource.h"
#include "conversion/OutputTypes.h"
#include "foundation/PathHelpers.h"
#include "platform/app/MessageBox.h"
#include "platform/win/AsciiText.h"
#include "platform/win/Format.h"
#include "platform/win/StringTable.h"
#include "strings/StringIds.h"

#include <algorithm>
#include <filesystem>
#include <set>

namespace conversion {
namespace {

bool IsTvrOutput(const FCParam& job)
{
    return job.GetFileExt() == "tvr";
}

std::string Format(uint32_t id, const std::string& arg)
{
    return win::FormatString(win::LoadStringText(id).c_str(), arg.c_str());
}

std::string Names(const std::vector<std::string>& names)
{
    std::string text;
    for (const std::string& name : names)
        text += "\n\t" + name;
    return text;
}

} // namespace

bool IsRangeInBlocks(const FCParam& job)
{
    if (!job.blocks.IsValid() || !job.blocks.IsBurstMode())
        return true;
    const auto inside = [&job](int32_t frame) {
        for (const SbiBlock& block : job.blocks.blocks)
            if (frame >= block.GetRangeStart() && frame <= block.GetRangeEnd())
                return true;
        return false;
    };
    return !job.blocks.blocks.empty() && inside(job.beginFrame) && inside(job.endFrame);
}

int32_t CountCheckedJobs(const ContFCParams& jobs)
{
    return static_cast<int32_t>(
        std::count_if(jobs.jobs.begin(), jobs.jobs.end(), [](const FCParam& job) { return job.enabled != 0; }));
}

int32_t CountCheckedTvrsOutputs(const ContFCParams& jobs)
{
    int32_t n = 0;
    for (const FCParam& job : jobs.jobs)
        if (job.enabled != 0 && IsTvrOutput(job))
            ++n;
    return n;
}

std::vector<std::string> DuplicateOutputPaths(const ContFCParams& jobs)
{
    std::set<std::string> paths;
    for (size_t i = 0; i < jobs.jobs.size(); ++i) {
        if (jobs.jobs[i].enabled == 0)
            continue;
        const std::string path = jobs.jobs[i].GetDstPath();
        for (size_t j = i + 1; j < jobs.jobs.size(); ++j)
            if (win::EqualsNoCase(path, jobs.jobs[j].GetDstPath())) {
                paths.insert(path);
                break;
            }
    }
    return {paths.begin(), paths.end()};
}

bool CheckDeepTiffSupport(const ContFCParams& jobs, std::string& text)
{
    // Why a deep form is missing, where the converter tells: it gives the
    // samples of the other colour.
    std::vector<std::string> unsupported, ko, ncam, notColour, notMono;
    for (const FCParam& job : jobs.jobs) {
        const int32_t t = job.typeParam.type;
        if (job.enabled == 0 || !job.HasOpenRecording()
            || (t != kTypeTiff16Raw && t != kTypeTiff16Mono && t != kTypeTiff48))
            continue;
        const JobSource& source = *job.source;
        const std::string name = source.DisplayName();
        const int16_t form = t == kTypeTiff16Raw ? 0 : t == kTypeTiff16Mono ? 4 : 6;
        if (source.IsKoSeries())
            ko.push_back(name);
        else if (t == kTypeTiff16Raw && source.IsNCam640x416())
            ncam.push_back(name);
        else if (source.QueryFormCount(form) < 1) {
            unsupported.push_back(name);
            if (t == kTypeTiff48 && source.QueryFormCount(4) > 0)
                notColour.push_back(name);
            else if (t != kTypeTiff48 && source.QueryFormCount(6) > 0)
                notMono.push_back(name);
        }
    }
    text.clear();
    if (!unsupported.empty())
        text = win::LoadStringText(IDS_DEEP_TIFF_UNSUPPORTED) + Names(unsupported);
    for (const auto& [list, id] : {std::pair{&ko, IDS_DEEP_TIFF_KO}, std::pair{&ncam, IDS_DEEP_TIFF_NCAM}}) {
        if (list->empty())
            continue;
        if (!text.empty())
            text += "\n";
        text += win::LoadStringText(id) + Names(*list);
    }
    for (const auto& [list, id] : {std::pair{&notColour, IDS_DEEP_TIFF_WHY_COLOUR},
                                   std::pair{&notMono, IDS_DEEP_TIFF_WHY_MONO}})
        if (!list->empty())
            text += "\n\n" + win::LoadStringText(id) + Names(*list);
    return text.empty();
}

bool AllRangesAgree(const ContFCParams& jobs)
{
    double begin = 0, end = 0;
    if (!jobs.GetCommonRange(begin, end))
        return true;
    for (const FCParam& job : jobs.jobs)
        if (job.enabled != 0 && (job.beginState != 0 || job.endState != 0))
            return false;
    return true;
}

bool CheckRangesHaveImages(const ContFCParams& jobs, std::string& text)
{
    text = win::LoadStringText(IDS_SAVE_FILE_NAME) + "\n\n";
    bool ok = true;
    for (const FCParam& job : jobs.jobs)
        if (!IsRangeInBlocks(job)) {
            text += job.dstName + "\n";
            ok = false;
        }
    return ok;
}

bool CheckOutputTargets(const ContFCParams& jobs, const StartCheckSettings& settings, int32_t openRecordings,
                        std::string& text)
{
    for (const FCParam& job : jobs.jobs) {
        if (job.enabled == 0)
            continue;
        std::error_code error;
        if (job.dstFolder.empty() || !std::filesystem::is_directory(job.dstFolder, error)) {
            text = Format(IDS_OPTION_FOLDER_MISSING, job.dstFolder);
            return false;
        }
    }
    if (CountCheckedJobs(jobs) == 0) {
        text = win::LoadStringText(IDS_NO_JOB_CHECKED);
        return false;
    }
    if (CountCheckedTvrsOutputs(jobs) + openRecordings > settings.openLimit && settings.openConverted
        && !settings.closeConvTvrs) {
        text = win::FormatString(win::LoadStringText(IDS_OPEN_LIMIT).c_str(), settings.openLimit);
        return false;
    }
    if (const auto duplicates = DuplicateOutputPaths(jobs); !duplicates.empty()) {
        std::string paths;
        for (const std::string& path : duplicates)
            paths += path + "\n";
        text = Format(IDS_SAME_OUTPUT_NAME, paths);
        return false;
    }
    for (const FCParam& job : jobs.jobs)
        if (job.enabled != 0 && job.typeParam.type == kTypeRecorded && win::EqualsNoCase(job.srcPath, job.GetDstPath())) {
            text = Format(IDS_SAME_AS_SOURCE, job.srcPath);
            return false;
        }
    return true;
}

std::string SizeWarningText(const ContFCParams& jobs, const SizeCheckLists& lists)
{
    std::string text;
    if (!lists.freeSpace.empty()) {
        text += win::LoadStringText(IDS_NO_FREE_SPACE);
        for (const FCParam& job : jobs.jobs) {
            if (job.enabled == 0)
                continue;
            const std::string path = job.GetDstPath();
            for (const std::string& folder : lists.freeSpace)
                if (path.find(folder) != std::string::npos) {
                    text += "\t" + path + "\n";
                    break;
                }
        }
        text += "\n";
    }
    for (const auto& [list, id] : {std::pair{&lists.avi, IDS_AVI1_LIMIT_FILES},
                                   std::pair{&lists.fileSystem, IDS_FS_LIMIT_FILES}}) {
        if (list->empty())
            continue;
        text += win::LoadStringText(id);
        for (const std::string& entry : *list)
            text += "\t" + entry + "\n";
        text += "\n";
    }
    if (text.empty())
        return text;
    return text + "\n" + win::LoadStringText(IDS_CONTINUE_CONVERSION);
}

bool CheckExistingOutputs(const ContFCParams& jobs, std::string& text)
{
    std::string list;
    for (const FCParam& job : jobs.jobs) {
        if (job.enabled == 0)
            continue;
        std::string path = job.GetFramePath(0);
        const int32_t t = job.typeParam.type;
        // Only the name counts: a folder's dot says nothing of the file.
        if ((t == kTypeAvi || t == kTypeRecorded || t == kTypeAviMono)
            && GetPathFileName(path).find('.') == std::string::npos)
            path += "." + job.GetFileExt();
        std::error_code error;
        if (std::filesystem::is_regular_file(path, error))
            list += path + "\n";
    }
    if (list.empty())
        return true;
    text = Format(IDS_OUTPUT_EXISTS, std::string(win::TrimBlanks(list)));
    return false;
}

bool CheckBurstLinearTvrs(const ContFCParams& jobs, const StartCheckSettings& settings, std::string& text)
{
    if (settings.burstWriteTvr)
        return true;
    std::string list;
    for (const FCParam& job : jobs.jobs)
        if (job.enabled != 0 && IsTvrOutput(job)
            && (job.recModeText.find("BURST") != std::string::npos || win::EqualsNoCase(job.recModeText, "LINEAR")))
            list += job.srcPath + "\n";
    if (list.empty())
        return true;
    text = Format(IDS_BURST_LINEAR_TVR, list);
    return false;
}

bool CheckConnectedTvrs(const ContFCParams& jobs, std::string& text)
{
    text = win::LoadStringText(IDS_CONNECTED_TVR) + "\n\n";
    bool ok = true;
    for (const FCParam& job : jobs.jobs)
        if (job.enabled != 0 && IsTvrOutput(job) && job.source && job.source->FileCount() > 1) {
            text += "\t" + job.dstName + "\n";
            ok = false;
        }
    return ok;
}

bool RunStartChecks(const ContFCParams& jobs, const StartCheckSettings& settings, StartCheckPort& port)
{
    std::string text;
    if (!settings.settingsMode && !CheckDeepTiffSupport(jobs, text)) {
        port.Ask(text, ui::MB_OK);
        return false;
    }
    if (!AllRangesAgree(jobs) && port.Ask(win::LoadStringText(IDS_RANGES_DIFFER), ui::MB_OKCANCEL) != ui::IDOK)
        return false;
    if (!CheckRangesHaveImages(jobs, text)) {
        port.Ask(Format(IDS_BURST_RANGE_LIST, text), ui::MB_OK);
        return false;
    }
    if (!CheckOutputTargets(jobs, settings, port.OpenRecordingCount(), text)) {
        port.Ask(text, ui::MB_OK);
        return false;
    }
    SizeCheckLists lists;
    if (!port.CheckOutputSizes(lists)) {
        const std::string warning = SizeWarningText(jobs, lists);
        if (!warning.empty() && port.Ask(warning, ui::MB_YESNO | ui::MB_ICONWARNING) != ui::IDYES)
            return false;
    }
    text.clear();
    if (!CheckExistingOutputs(jobs, text) && port.Ask(text, ui::MB_YESNO) != ui::IDYES)
        return false;
    if (!settings.skipBurstLinearCheck && !CheckBurstLinearTvrs(jobs, settings, text)) {
        port.Ask(text, ui::MB_OK | ui::MB_ICONERROR);
        return false;
    }
    if (!CheckConnectedTvrs(jobs, text)) {
        port.Ask(text, ui::MB_OK);
        return false;
    }
    return true;
}

} // namespace conversion
