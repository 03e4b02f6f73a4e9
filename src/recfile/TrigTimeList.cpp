#include "recfile/TrigTimeList.h"

#include "foundation/StringSplit.h"
#include "platform/win/Format.h"
#include "recfile/SbiList.h"

#include <new>

CTrigTimeParam::CTrigTimeParam(const std::string& itemText, int32_t timeFormat, bool parseNow) : text(itemText)
{
    if (parseNow)
        Parse(timeFormat);
}

bool CTrigTimeParam::Parse(int32_t timeFormat) { return ParseItem(timeFormat, false); }

bool CTrigTimeParam::ParseEvent(int32_t timeFormat) { return ParseItem(timeFormat, true); }

bool CTrigTimeParam::ParseItem(int32_t timeFormat, bool event)
{
    // Every single blank ends a part: two blanks in a row make an empty part.
    std::vector<std::string> parts;
    TokenizeString(parts, text.c_str(), ' ', '\0', false);
    if (parts.size() != 4 && parts.size() != 5)
        return false;
    const int32_t number = static_cast<int32_t>(win::ParseLeadingInt(parts[0]));
    if (event) {
        block = 0;
        frame = number;
    } else {
        block = number;
    }
    try {
        time = AbsTime::FromParts(parts[1], parts[2], parts[3], parts.size() == 5 ? parts[4] : std::string(), 2,
                                  timeFormat == 1);
    } catch (const std::bad_alloc&) {
        throw;
    } catch (const std::exception&) {
        return false;
    }
    return true;
}

bool CTrigTimeList::Parse(const std::string& infoText, int32_t timeFormat_)
{
    return ParseWith(infoText, timeFormat_, false);
}

bool CTrigTimeList::ParseWith(const std::string& infoText, int32_t timeFormat_, bool event)
{
    if (infoText.empty())
        return false;
    timeFormat = timeFormat_;
    const std::string trimmed = TrimText(infoText);
    std::vector<std::string> fields;
    TokenizeString(fields, trimmed.c_str(), '/', '\0', false);
    if (fields.size() < 2)
        return false;
    entries.clear();
    const long long n = win::ParseLeadingInt(fields[0]);
    for (long long i = 1; i <= n; ++i) {
        // An item announced but missing from the text fails like a broken one.
        if (i >= static_cast<long long>(fields.size()))
            return false;
        CTrigTimeParam entry(fields[static_cast<size_t>(i)], timeFormat, false);
        if (!(event ? entry.ParseEvent(timeFormat) : entry.Parse(timeFormat)))
            return false;
        entries.push_back(std::move(entry));
    }
    return true;
}

bool CTrigTimeList::GetTime(size_t index, AbsTime& out) const
{
    if (index >= entries.size())
        return false;
    out = AbsTime(entries[index].time);
    return true;
}

std::string CTrigTimeList::GetTimeText(size_t index, int layout) const
{
    if (index >= entries.size())
        return {};
    return entries[index].time.Format(layout);
}

std::string CTrigTimeList::GetTimeTextByFrame(int32_t frame, int layout) const
{
    for (size_t i = 0; i < entries.size(); ++i) {
        if (entries[i].frame == frame)
            return GetTimeText(i, layout);
    }
    return {};
}

std::pair<AbsTime, std::string> GetBlockTriggerTime(int32_t rate, const SBILIST& list, const CTrigTimeList& triggers,
                                                    const SbiBlock& block, int16_t n, int layout)
{
    std::pair<AbsTime, std::string> result;
    if (n >= 0) {
        result.second = triggers.GetTimeText(static_cast<size_t>(n), layout);
        if (!result.second.empty()) {
            result.first = AbsTime(triggers.entries[static_cast<size_t>(n)].time);
            return result;
        }
    }
    result.first = list.IsBurstMode() ? AbsTime(block.time) : list.FrameAbsTime(rate, n, block.refFrame, layout);
    result.second = result.first.Format(layout);
    return result;
}

std::pair<AbsTime, std::string> GetFirstBlockTriggerTime(int32_t rate, const SBILIST& list,
                                                         const CTrigTimeList& triggers, int16_t n, int layout)
{
    const SbiBlock first = list.blocks.empty() ? SbiBlock() : list.GetBlock(0);
    return GetBlockTriggerTime(rate, list, triggers, first, n, layout);
}
