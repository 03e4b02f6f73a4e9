#include "camera/docs/ui/CBZ8ChildFrame.h"

#include "camera/docs/CBZ8Doc.h"
#include "camera/docs/CameraDocHost.h"
#include "camera/docs/CameraFrameMessages.h"
#include "docview/FrameNavigation.h"
#include "platform/app/CommandUpdate.h"

#include <QPointer>

namespace {

constexpr int32_t kStatusParam = 1502;
constexpr int32_t kImageSelParam = 2077;

} // namespace

CBZ8ChildFrame::CBZ8ChildFrame(ui::Document& document, ui::DocTemplate& docTemplate, CameraFrameServices services,
                               SarnV5FrameSettings settings, camsdk::WaitContext wait)
    : CSarnV5ChildFrame(document, docTemplate, std::move(services), settings)
{
    QPointer<CBZ8ChildFrame> self(this);
    BzCameraStates::Port port{
        [self](int id, intptr_t argument) {
            return self && self->FrameTarget()->PostMessage(kMsgCamState, static_cast<uintptr_t>(id), argument);
        },
        [self](int32_t id, const std::string& text) {
            CDevCtlDoc* doc = self ? self->GetActiveDocument() : nullptr;
            return doc ? doc->SetParamText(id, text) : 0;
        },
        [self] {
            CDevCtlDoc* doc = self ? self->GetActiveDocument() : nullptr;
            return doc ? doc->GetParamText(kStatusParam) : std::string();
        }};
    states_ = std::make_unique<BzCameraStates>(std::move(port), std::move(wait));
    // A document whose frame is gone, or going, has its settings refused.
    if (CBZ8Doc* doc = GetBz8Document())
        doc->SetStateRouter([self](int32_t id, const std::string& text) {
            return self && self->states_ ? self->states_->RequestSetting(id, text) : 0;
        });

    ui::CommandTarget& t = CameraCommands();
    t.MapCommand(kCmdImage1st, [this] { OnImage1st(); });
    t.MapCommand(kCmdImage2nd, [this] { OnImage2nd(); });
    t.MapUpdate(kCmdImage1st, [this](ui::CommandUpdate& cmd) { OnUpdateImage(cmd, "1st"); });
    t.MapUpdate(kCmdImage2nd, [this](ui::CommandUpdate& cmd) { OnUpdateImage(cmd, "2nd"); });
}

CBZ8ChildFrame::~CBZ8ChildFrame()
{
    // Before the bases go: a setting asked for while they close finds no
    // machine.
    states_.reset();
}

CBZ8Doc* CBZ8ChildFrame::GetBz8Document() const { return dynamic_cast<CBZ8Doc*>(GetActiveDocument()); }

// ---- the state machine ---------------------------------------------------------------

intptr_t CBZ8ChildFrame::OnStatusUpdate(uintptr_t wParam, intptr_t lParam)
{
    CDevCtlDoc* doc = GetActiveDocument();
    if (doc && states_)
        states_->OnStatusText(doc->GetParamText(kStatusParam));
    return CSarnV5ChildFrame::OnStatusUpdate(wParam, lParam);
}

bool CBZ8ChildFrame::OnMessage(uint32_t msg, uintptr_t wParam, intptr_t lParam)
{
    if (msg == kMsgCamState) {
        if (states_)
            states_->OnStateEvent(static_cast<int>(static_cast<intptr_t>(wParam)), lParam);
        return true;
    }
    return CSarnV5ChildFrame::OnMessage(msg, wParam, lParam);
}

void CBZ8ChildFrame::InitCameraSettings()
{
    CSarnV5ChildFrame::InitCameraSettings();
    if (CBZ8Doc* doc = GetBz8Document())
        doc->TakeImageSelFromCamera();
}

// ---- pair images ---------------------------------------------------------------------

bool CBZ8ChildFrame::CanSelectImage()
{
    CBZ8Doc* doc = GetBz8Document();
    if (!doc)
        return false;
    if (doc->IsView())
        return doc->IsSetting911On() && doc->PairLiveSwitchesOn();
    if (doc->IsReady())
        return doc->IsSetting910On() && doc->PairLiveSwitchesOn() && !doc->IsPlayDataUnavailable();
    return false;
}

void CBZ8ChildFrame::OnUpdateImage(ui::CommandUpdate& cmd, const char* word)
{
    CBZ8Doc* doc = GetBz8Document();
    cmd.SetCheck(doc && doc->GetRecImageSelText() == word ? 1 : 0);
    cmd.Enable(CanSelectImage());
}

void CBZ8ChildFrame::SelectImage(const char* word)
{
    CBZ8Doc* doc = GetBz8Document();
    if (!doc)
        return;
    if (doc->SetRecImageSel(word) != 0)
        OnCameraParamChanged(static_cast<uintptr_t>(doc->GetNodeNumber()), kImageSelParam);
    if (doc->IsReady() && !doc->IsPlayDataUnavailable()) {
        BlockFrame position = doc->GetDisplayFrame();
        int32_t frame = position.frame;
        doc->RoundFramePosition(position, frame);
        doc->SetCurFrame(position);
    }
}

void CBZ8ChildFrame::OnCommand1395(uint32_t id)
{
    CSarnV5ChildFrame::OnCommand1395(id);
    CBZ8Doc* doc = GetBz8Document();
    if (doc && doc->PairLiveSwitchesOn() && doc->GetFullResRequest() != 0)
        doc->ShowLastLivePosition();
}

TimedPosition CBZ8ChildFrame::LandOnPairImage(TimedPosition target, const CBNLightDoc& doc)
{
    int32_t frame = target.position.frame;
    doc.RoundFramePosition(target.position, frame);
    target.position.frame = frame;
    target.time = GetFrameTime(target.position, doc);
    return target;
}

TimedPosition CBZ8ChildFrame::GetPositionTime(const CBNLightDoc& doc)
{
    return LandOnPairImage(CSarnV5ChildFrame::GetPositionTime(doc), doc);
}

TimedPosition CBZ8ChildFrame::GetPositionTime2(const CBNLightDoc& doc)
{
    return LandOnPairImage(CSarnV5ChildFrame::GetPositionTime2(doc), doc);
}
