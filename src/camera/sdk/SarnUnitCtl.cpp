#include "camera/sdk/SarnUnitCtl.h"

#include "camera/sdk/DeviceCounts.h"

namespace camsdk {

namespace {

template <class Mgr>
DeviceCounts CountsOf(const Mgr& manager)
{
    using Device = typename Mgr::Device;
    return CountDeviceRecords<Device>(
        [&](int32_t index, Device& record) { return manager.GetDevice(index, record); },
        [](const Device& record) { return std::make_pair(record.deviceType, int32_t{record.cid}); });
}

} // namespace

template <class Mgr>
SarnUnitCtl<Mgr>::SarnUnitCtl(WaitContext context)
    : CStoreCamCtl(std::make_unique<Mgr>(), std::move(context)), unitManager_(static_cast<Mgr*>(&Manager()))
{
}

template <class Mgr>
SarnUnitCtl<Mgr>::~SarnUnitCtl()
{
    ClearNodeEvents(true);
}

template <class Mgr>
int SarnUnitCtl<Mgr>::MapNodes(int16_t node, NodeMap& map)
{
    return MapListNodes(node, map, unitManager_->NodeCount());
}

template <class Mgr>
bool SarnUnitCtl<Mgr>::ReportWaitMessage(int16_t node, std::string& text)
{
    return SendWaitMessage(Mgr::kGeneration == SarnGeneration::V5 ? WM_SARN_V5_WAIT_MESSAGE : WM_SARN_V6_WAIT_MESSAGE,
                           node, text);
}

template <class Mgr>
int32_t SarnUnitCtl<Mgr>::CountConnectedDevices()
{
    return CountsOf(*unitManager_).connected;
}

template <class Mgr>
int32_t SarnUnitCtl<Mgr>::CountDevices()
{
    return CountsOf(*unitManager_).records;
}

template <class Mgr>
int32_t SarnUnitCtl<Mgr>::CountDistinctDevices()
{
    return CountsOf(*unitManager_).distinct;
}

template <class Mgr>
void SarnUnitCtl<Mgr>::GetAllLiveData(int16_t node, std::vector<CLiveData*>& records)
{
    std::vector<int32_t> flags;
    unitManager_->GetAllLiveData(node, records, flags);
}

template <class Mgr>
int32_t SarnUnitCtl<Mgr>::ReleaseAllLiveData(int16_t node, std::vector<CLiveData*>& records)
{
    std::vector<CLiveData*> copy = records;
    unitManager_->ReleaseAllLiveData(node, copy);
    records.clear();
    return 0;
}

template class SarnUnitCtl<CSarnV5Manage>;
template class SarnUnitCtl<CSarnV6Manage>;

win::BOOL CSarnV6Ctl::SendListCommand11(const std::vector<int16_t>& nodes)
{
    return UnitManager().SendCommandToNodes(std::vector<uint16_t>(nodes.begin(), nodes.end()), 11);
}

win::BOOL CSarnV6Ctl::SendListCommand3(const std::vector<int16_t>& nodes)
{
    return UnitManager().SendCommandToNodes(std::vector<uint16_t>(nodes.begin(), nodes.end()), 3);
}

win::BOOL CSarnV6Ctl::RunList(const std::vector<int16_t>& nodes, bool command11)
{
    bool attention = false;
    const win::BOOL armed = ArmListWait(nodes, 1502, &attention);
    win::BOOL result = win::FALSE;
    try {
        if (armed)
            result = command11 ? SendListCommand11(nodes) : SendListCommand3(nodes);
    } catch (const std::exception&) {
        result = win::FALSE;
    }
    if (armed && !result)
        ClearNodeEvents(true);
    return result;
}

CSarnV6Ctl::~CSarnV6Ctl()
{
    group2_->Release(true);
}

void CSarnV6Ctl::OnCommandEnd(int16_t node, int32_t code, int32_t value)
{
    const int32_t group2Code = group2_->ArmedCode();
    if (group2Code != 0 && code == group2Code) {
        if (group2_->Exists()) {
            lastGroup2Value_ = value;
            group2_->Report(group2Node_, code, value);
        } else {
            group2_->Disarm();
        }
        return;
    }
    if (code == GetArmedCode())
        SarnUnitCtl::OnCommandEnd(node, code, value);
}

void CSarnV6Ctl::AbandonWait(int32_t code)
{
    if (code != 0 && code == group2_->ArmedCode())
        group2_->Release(true);
    else if (code == GetArmedCode())
        ClearNodeEvents(true);
}

win::BOOL CSarnV6Ctl::OnGroup2(int16_t node, int16_t id, const std::function<win::BOOL()>& send)
{
    if (!IsConnected(node) || !group2_->Arm(id))
        return win::FALSE;
    group2Node_ = node;
    group2_->Prepare(2, 0, -1, {{node, 1}});
    try {
        if (send() && WaitOnSlots(node, group2_))
            return win::TRUE;
    } catch (const std::exception&) {
    }
    group2_->Release(true);
    return win::FALSE;
}

win::BOOL CSarnV6Ctl::SetParamOnGroup2(int16_t node, int16_t id, const std::string& text)
{
    return OnGroup2(node, id, [&] { return SendParam(node, id, text); });
}

win::BOOL CSarnV6Ctl::SetParam2OnGroup2(int16_t node, int16_t id, const std::string& text)
{
    return OnGroup2(node, id, [&] { return UnitManager().SetParam2(node, id, text); });
}

win::BOOL CSarnV6Ctl::RunListCommand11(const std::vector<int16_t>& nodes)
{
    return RunList(nodes, true);
}

win::BOOL CSarnV6Ctl::RunListCommand3(const std::vector<int16_t>& nodes)
{
    return RunList(nodes, false);
}

} // namespace camsdk
