#pragma once

// A camera manager that answers from tables: parameter texts by id (an
// absent id fails the read), connected nodes, status words; it records the
// settings and commands it is asked for.

#include "camera/sdk/CSarnManageBase.h"

#include <map>
#include <set>
#include <string>
#include <vector>

namespace camtest {

class FakeManage : public camsdk::CSarnManageBase {
public:
    std::map<int16_t, std::string> params;
    std::set<int16_t> connected;
    std::map<int16_t, int32_t> status;
    bool refuseCommands = false;
    std::vector<std::string> log;

    bool SendText(int16_t node, const std::string& text) override { return Log("text", node, text); }
    bool SendCommand(int16_t node, int32_t code, const std::string&) override
    {
        Log("command", node, std::to_string(code));
        return !refuseCommands;
    }
    bool SetParam2(int16_t node, int16_t id, const std::string& value) override
    {
        return Log("param2", node, std::to_string(id) + "=" + value);
    }
    bool IsConnected(int16_t node) override
    {
        log.push_back("connected? " + std::to_string(node));
        return connected.count(node) != 0;
    }
    int32_t GetNextNodeNumber() override { return 1; }
    bool SetHeadParam(int16_t node, int32_t unit, int16_t id, const std::string& value) override
    {
        return Log("head", node, std::to_string(unit) + ":" + std::to_string(id) + "=" + value);
    }
    bool SetParam(int16_t node, int16_t id, const std::string& value) override
    {
        return Log("param", node, std::to_string(id) + "=" + value);
    }
    bool GetHeadParam(int16_t node, int32_t, int16_t id, std::string& out) override { return GetParam(node, id, out); }
    bool GetParam(int16_t, int16_t id, std::string& out) override
    {
        const auto found = params.find(id);
        if (found == params.end())
            return false;
        out = found->second;
        return true;
    }
    int32_t GetNodeStatus(int16_t node) override { return status[node]; }
    bool SendTextPair(int16_t node, const std::string& a, const std::string& b) override
    {
        return Log("pair", node, a + "|" + b);
    }
    bool MFcSave(int16_t, const std::vector<camsdk::FcSaveJob>&) override { return true; }
    bool SetRecordParams(int16_t, const camsdk::SarnRecordSettings&) override { return true; }
    bool SetProperty26(int16_t, int16_t) override { return true; }
    std::string& GetControlInfoText(std::string& out, bool) override { return out; }
    void SetNotifyWindow(std::shared_ptr<ui::MessageTarget>) override {}
    bool SetEventMessage(int32_t, uint32_t) override { return true; }
    bool DeleteAllNodes() override { return true; }
    int32_t CallMethod88(int32_t) override { return 88; }
    int32_t CallMethod89(int32_t) override { return 89; }
    int32_t CallMethod84(int32_t, int32_t, int64_t, int32_t*, int32_t*) override { return 84; }
    int32_t CallMethod83(int32_t, int32_t, int64_t, int32_t, uint8_t*, int32_t, int32_t*) override { return 83; }
    int32_t CallMethod85(int32_t, int32_t*, int32_t*) override { return 85; }
    int32_t CallMethod87(int32_t, int32_t) override { return 87; }
    int32_t CallMethod86(int32_t, int32_t, int64_t, int32_t*) override { return 86; }

private:
    bool Log(const std::string& what, int16_t node, const std::string& detail)
    {
        log.push_back(what + " " + std::to_string(node) + " " + detail);
        return true;
    }
};

} // namespace camtest
