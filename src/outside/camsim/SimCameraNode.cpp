#include "outside/camsim/SimCameraNode.h"

#include <cstdlib>
#include <sstream>

namespace camsim {

namespace {

constexpr int16_t kStatus = 1502;
constexpr int16_t kPlaySegment = 3500;
constexpr int16_t kFrameHeader = 3070;
constexpr int16_t kRecordedRanges = 3515;
constexpr int16_t kSaveRanges = 3516;
// A write of the save path starts the camera's save; command 7 stops it.
constexpr int16_t kSavePath = 5004;
constexpr int32_t kSaveStop = 7;

// The status a command leaves the camera in; empty for none.
const char* StatusAfter(int32_t command)
{
    switch (command) {
    case 1:
        return "VIEW";
    case 2:
        return "ARM";
    case 3:
        return "REC";
    case 4:
    case 5:
        return "PLAY";
    case 6:
        return "READY";
    default:
        return "";
    }
}

int32_t CompletionOf(int32_t command)
{
    switch (command) {
    case 0:
        return 5001;
    case 7:
        return 5006;
    case 8:
        return 1557;
    case 9:
        return 5002;
    case 10:
        return 5003;
    case 12:
        return 5007;
    default:
        return kStatus;
    }
}

} // namespace

SimCameraNode::SimCameraNode(int16_t node, const std::string& fixture) : node_(node)
{
    std::istringstream lines(fixture);
    std::string line;
    while (std::getline(lines, line)) {
        if (line.empty() || line[0] == '#')
            continue;
        char* end = nullptr;
        const long id = std::strtol(line.c_str(), &end, 10);
        if (end == line.c_str())
            continue;
        std::string text = *end == ' ' ? std::string(end + 1) : std::string(end);
        if (text.rfind("ro", 0) == 0 && (text.size() == 2 || text[2] == ' ')) {
            readOnly_.insert(static_cast<int16_t>(id));
            text = text.size() > 3 ? text.substr(3) : std::string();
        }
        params_[static_cast<int16_t>(id)] = text;
    }
}

SimCameraNode::~SimCameraNode()
{
    eventThread_.Stop();
}

void SimCameraNode::SetSink(CompletionSink sink)
{
    std::lock_guard<std::mutex> hold(lock_);
    sink_ = std::move(sink);
}

void SimCameraNode::SetDisconnectSink(std::function<void()> sink)
{
    std::lock_guard<std::mutex> hold(lock_);
    disconnectSink_ = std::move(sink);
}

bool SimCameraNode::Connected() const
{
    std::lock_guard<std::mutex> hold(lock_);
    return connected_;
}

bool SimCameraNode::Read(int16_t id, std::string& out)
{
    std::lock_guard<std::mutex> hold(lock_);
    log_.push_back("read " + std::to_string(id));
    if (id == kStatus && waitReads_ > 0) {
        --waitReads_;
        out = "WAIT";
        return true;
    }
    const auto it = params_.find(id);
    if (it == params_.end())
        return false;
    out = it->second;
    return true;
}

bool SimCameraNode::ReadAt(int32_t argument, int16_t id, std::string& out)
{
    std::lock_guard<std::mutex> hold(lock_);
    log_.push_back("read " + std::to_string(id) + "@" + std::to_string(argument));
    if (const auto own = paramsAt_.find({argument, id}); own != paramsAt_.end()) {
        out = own->second;
        return true;
    }
    const auto it = params_.find(id);
    if (it == params_.end())
        return false;
    out = it->second;
    return true;
}

void SimCameraNode::SetTextAt(int32_t argument, int16_t id, const std::string& text)
{
    std::lock_guard<std::mutex> hold(lock_);
    paramsAt_[{argument, id}] = text;
}

bool SimCameraNode::Write(int16_t id, const std::string& text)
{
    return WriteLogged(id, text, "write " + std::to_string(id) + "=" + text);
}

bool SimCameraNode::WriteAt(int32_t index, int16_t id, const std::string& text)
{
    return WriteLogged(id, text, "write " + std::to_string(id) + "@" + std::to_string(index) + "=" + text);
}

bool SimCameraNode::WriteLogged(int16_t id, const std::string& text, std::string logLine)
{
    int32_t result = 0;
    bool silent = false;
    {
        std::lock_guard<std::mutex> hold(lock_);
        log_.push_back(std::move(logLine));
        if (!connected_)
            return false;
        silent = silent_.count(id) != 0;
        if (const auto refused = refused_.find(id); refused != refused_.end())
            result = refused->second;
        else if (readOnly_.count(id) != 0)
            result = 105;
        else if (const auto answer = queryAnswers_.find({id, text}); answer != queryAnswers_.end())
            params_[id] = answer->second;
        else if (!text.empty())
            params_[id] = text;
        if (result == 0 && id == kPlaySegment)
            SelectSegment();
        if (result == 0 && id == kFrameHeader) {
            const auto header = frameHeaders_.find(text);
            params_[id] = header == frameHeaders_.end() ? std::string() : header->second;
        }
    }
    if (!silent)
        Complete(id, result);
    if (result == 0 && id == kSavePath)
        eventThread_.Queue([this, text] { StartFileSave(text); });
    return true;
}

bool SimCameraNode::Command(int32_t code)
{
    int32_t completion = 0;
    int32_t result = 0;
    {
        std::lock_guard<std::mutex> hold(lock_);
        log_.push_back("command " + std::to_string(code));
        if (!connected_)
            return false;
        if (code == 9 || code == 10)
            live_ = code == 9;
        if (code == kSaveStop)
            saveStopRequested_ = save_ != nullptr;
        const std::string status = StatusAfter(code);
        if (!status.empty()) {
            params_[kStatus] = status;
            waitReads_ = scriptedWait_;
            scriptedWait_ = 0;
        }
        // A command is silenced or refused by its completion code.
        completion = CompletionOf(code);
        if (silent_.count(static_cast<int16_t>(completion)) != 0)
            return true;
        if (const auto refused = refused_.find(static_cast<int16_t>(completion)); refused != refused_.end())
            result = refused->second;
    }
    Complete(completion, result);
    return true;
}

void SimCameraNode::SetFrameHeader(int segment, int block, int frame, const std::string& text)
{
    std::lock_guard<std::mutex> hold(lock_);
    frameHeaders_[std::to_string(segment) + " " + std::to_string(block) + " " + std::to_string(frame)] = text;
}

bool SimCameraNode::StartSave(const std::string& folder, const std::string& name)
{
    constexpr int16_t kSaveStarted = 7000;
    int32_t result = 0;
    {
        std::lock_guard<std::mutex> hold(lock_);
        log_.push_back("save " + folder + "|" + name);
        if (!connected_)
            return false;
        if (silent_.count(kSaveStarted) != 0)
            return true;
        if (const auto refused = refused_.find(kSaveStarted); refused != refused_.end())
            result = refused->second;
    }
    Complete(kSaveStarted, result);
    return true;
}

bool SimCameraNode::LiveOn() const
{
    std::lock_guard<std::mutex> hold(lock_);
    return live_;
}

void SimCameraNode::SetText(int16_t id, const std::string& text)
{
    std::lock_guard<std::mutex> hold(lock_);
    params_[id] = text;
}

std::string SimCameraNode::Text(int16_t id) const
{
    std::lock_guard<std::mutex> hold(lock_);
    const auto it = params_.find(id);
    return it == params_.end() ? std::string() : it->second;
}

void SimCameraNode::SetConnected(bool connected)
{
    std::lock_guard<std::mutex> hold(lock_);
    connected_ = connected;
}

void SimCameraNode::Refuse(int16_t id, int32_t result)
{
    std::lock_guard<std::mutex> hold(lock_);
    refused_[id] = result;
}

void SimCameraNode::Silence(int16_t id)
{
    std::lock_guard<std::mutex> hold(lock_);
    silent_.insert(id);
}

void SimCameraNode::ScriptWait(int reads)
{
    std::lock_guard<std::mutex> hold(lock_);
    scriptedWait_ = reads;
}

void SimCameraNode::SetSegmentBlocks(int segment, const std::string& recorded, const std::string& saved)
{
    std::lock_guard<std::mutex> hold(lock_);
    segments_[segment] = {recorded, saved};
    SelectSegment();
}

void SimCameraNode::DisconnectAtCompletion(int n)
{
    std::lock_guard<std::mutex> hold(lock_);
    disconnectAt_ = n;
}

bool SimCameraNode::SetConvertType(int16_t type)
{
    std::lock_guard<std::mutex> hold(lock_);
    log_.push_back("convert type " + std::to_string(type));
    convertType_ = type;
    return true;
}

bool SimCameraNode::TakeDisplayRecord(int32_t width, int32_t height)
{
    std::lock_guard<std::mutex> hold(lock_);
    log_.push_back("display record " + std::to_string(width) + "x" + std::to_string(height));
    return true;
}

int16_t SimCameraNode::ConvertType() const
{
    std::lock_guard<std::mutex> hold(lock_);
    return convertType_;
}

std::vector<std::string> SimCameraNode::Log() const
{
    std::lock_guard<std::mutex> hold(lock_);
    return log_;
}

std::vector<std::string> SimCameraNode::Writes() const
{
    std::lock_guard<std::mutex> hold(lock_);
    std::vector<std::string> writes;
    for (const std::string& entry : log_) {
        if (entry.rfind("write ", 0) == 0)
            writes.push_back(entry.substr(6));
    }
    return writes;
}

void SimCameraNode::ClearLog()
{
    std::lock_guard<std::mutex> hold(lock_);
    log_.clear();
}

void SimCameraNode::Drain()
{
    eventThread_.Drain();
}

// Under lock_: the recorded and save ranges follow the play segment.
void SimCameraNode::SelectSegment()
{
    const auto segment = params_.find(kPlaySegment);
    if (segment == params_.end())
        return;
    const auto blocks = segments_.find(std::atoi(segment->second.c_str()));
    if (blocks == segments_.end())
        return;
    params_[kRecordedRanges] = blocks->second.recorded;
    params_[kSaveRanges] = blocks->second.saved;
}

void SimCameraNode::Complete(int32_t code, int32_t result)
{
    CompletionSink sink;
    std::function<void()> disconnectSink;
    bool disconnect = false;
    {
        std::lock_guard<std::mutex> hold(lock_);
        ++completions_;
        if (disconnectAt_ != 0 && completions_ == disconnectAt_) {
            connected_ = false;
            disconnect = true;
        }
        sink = sink_;
        disconnectSink = disconnectSink_;
    }
    std::function<void()> event;
    if (disconnect && disconnectSink)
        event = disconnectSink;
    else if (!disconnect && sink)
        event = [sink, node = node_, code, result] { sink(node, code, result); };
    if (!event)
        return;
    eventThread_.Queue(std::move(event));
}

void SimCameraNode::SetQueryAnswer(int16_t id, const std::string& query, const std::string& answer)
{
    std::lock_guard<std::mutex> hold(lock_);
    queryAnswers_[{id, query}] = answer;
}

} // namespace camsim
