// The exports that show dialogs. Dialogs live on the thread of the caller's
// QApplication: showing and hiding asked for on another thread is queued
// there, and the modal setters refuse to run anywhere else.

#include "TONIX.h"
#include "formats/Bitmap.h"
#include "libs/tone/export/ExportSupport.h"
#include "libs/tone/ui/CustomChromaDlg.h"
#include "libs/tone/ui/CustomGainDlg.h"
#include "libs/tone/ui/HistgramWnd.h"
#include "libs/tone/ui/CustomLutDlg2.h"
#include "libs/tone/ui/CustomWBDlg.h"
#include "libs/tone/ui/DlgTONIX.h"
#include "libs/tone/ui/ToneDialogObject.h"

#include <QApplication>
#include <QPointer>
#include <QThread>


using namespace tone;
using tone::exports::WithHandle;

namespace {

bool OnUiThread()
{
    return qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr &&
           QThread::currentThread() == QCoreApplication::instance()->thread();
}

ToneDialogObject* DialogOf(ToneContext& h)
{
    return dynamic_cast<ToneDialogObject*>(h.Dialog());
}

template <class Work>
void OnUi(Work work)
{
    QMetaObject::invokeMethod(QCoreApplication::instance(), std::move(work), Qt::QueuedConnection);
}

int32_t Show(const std::shared_ptr<ToneContext>& h, Bitmap* source, Bitmap* destination, QWidget* parent,
             std::shared_ptr<ui::MessageTarget> target, uint32_t converted, uint32_t ok, uint32_t cancel, int32_t show)
{
    ToneDialogObject* dialog = DialogOf(*h);
    if (show == 0) {
        if (dialog)
            dialog->DestroyWindow();
        return Ok;
    }
    if (dialog == nullptr) {
        auto created = std::make_unique<ToneDialogObject>(h);
        dialog = created.get();
        h->SetDialog(std::move(created));
    }
    return dialog->Show(source, destination, parent, std::move(target), converted, ok, cancel) ? Ok
                                                                                               : SourceUnreadable;
}

int32_t ShowStyle(ToneContext& h, int32_t command)
{
    ToneDialogObject* dialog = DialogOf(h);
    if (dialog == nullptr || dialog->Window() == nullptr)
        return Ok;
    QWidget* window = dialog->Window();
    const bool wasVisible = window->isVisible();
    switch (command) {
    case TONIX_SW_HIDE: window->hide(); break;
    case TONIX_SW_SHOWMINIMIZED:
    case TONIX_SW_MINIMIZE:
    case TONIX_SW_SHOWMINNOACTIVE: window->showMinimized(); break;
    case TONIX_SW_SHOWMAXIMIZED: window->showMaximized(); break;
    case TONIX_SW_SHOWNORMAL:
    case TONIX_SW_RESTORE: window->showNormal(); break;
    default: window->show(); break;
    }
    return wasVisible ? Ok : OutOfRange;
}

// Runs a modal setter: `run` shows the dialog and says whether it ended with
// OK; on any other end `restore` puts the values back and the caller's
// window hears once more.
template <class Run, class Restore>
int32_t RunModal(TONIX_HANDLE handle, const TONIX_WINDOW* window, uint32_t message, Run run, Restore restore)
{
    return WithHandle(handle, [&](ToneContext& h) {
        if (!OnUiThread())
            return static_cast<int32_t>(Failed);
        const ToneState saved = h.State();
        Notifier notify{window ? window->target : nullptr, message};
        if (run(h, window ? window->widget : nullptr, notify))
            return static_cast<int32_t>(Ok);
        ToneState now = h.State();
        restore(now, saved);
        h.Restore(now);
        notify.Post();
        return -1;
    });
}

} // namespace

TONIX_API int32_t TONIX_ShowAllGUI(TONIX_HANDLE handle, Bitmap* source, Bitmap* destination,
                                   const TONIX_WINDOW* parent, uint32_t convertedMessage, uint32_t okMessage,
                                   uint32_t cancelMessage, int32_t show)
{
    return WithHandle(handle, [&](ToneContext&) {
        if (qobject_cast<QApplication*>(QCoreApplication::instance()) == nullptr)
            return static_cast<int32_t>(show == 0 ? Ok : Failed);
        std::shared_ptr<ToneContext> h = tone::exports::Find(handle);
        QPointer<QWidget> widget = parent ? parent->widget : nullptr;
        std::shared_ptr<ui::MessageTarget> target = parent ? parent->target : nullptr;
        if (OnUiThread())
            return Show(h, source, destination, widget, target, convertedMessage, okMessage, cancelMessage, show);
        OnUi([=] { Show(h, source, destination, widget, target, convertedMessage, okMessage, cancelMessage, show); });
        return static_cast<int32_t>(Ok);
    });
}

TONIX_API int32_t TONIX_SetGUINotify(TONIX_HANDLE handle, int32_t flag)
{
    return WithHandle(handle, [&](ToneContext& h) {
        if (ToneDialogObject* dialog = DialogOf(h))
            dialog->State()->notify = flag != 0;
        return static_cast<int32_t>(Ok);
    });
}

TONIX_API int32_t TONIX_SetAllGUIShowStyle(TONIX_HANDLE handle, int32_t showCommand)
{
    return WithHandle(handle, [&](ToneContext& h) {
        if (OnUiThread())
            return ShowStyle(h, showCommand);
        if (QCoreApplication::instance() != nullptr) {
            std::shared_ptr<ToneContext> kept = tone::exports::Find(handle);
            OnUi([kept, showCommand] { ShowStyle(*kept, showCommand); });
        }
        return static_cast<int32_t>(Ok);
    });
}

TONIX_API QWidget* TONIX_GetAllGUIHandle(TONIX_HANDLE handle)
{
    try {
        const auto h = tone::exports::Find(handle);
        ToneDialogObject* dialog = h && OnUiThread() ? DialogOf(*h) : nullptr;
        return dialog ? dialog->Window() : nullptr;
    } catch (...) {
        return nullptr;
    }
}

TONIX_API int32_t TONIX_FilterDllMsg(void*)
{
    // The dialogs handle their own keys; nothing reaches them through the host.
    return 0;
}

TONIX_API int32_t TONIX_SetRGBGainGUI(TONIX_HANDLE handle, const TONIX_WINDOW* window, uint32_t message,
                                      double* red, double* green, double* blue)
{
    if (red == nullptr || green == nullptr || blue == nullptr)
        return Failed;
    return RunModal(
        handle, window, message,
        [&](ToneContext& h, QWidget* parent, const Notifier& notify) {
            h.GetRGBGain(*red, *green, *blue);
            double r = *red, g = *green, b = *blue;
            CCustomWBDlg dialog(r, g, b, [&] { h.SetRGBGain(r, g, b); }, parent);
            dialog.notify = notify;
            if (dialog.exec() != QDialog::Accepted)
                return false;
            h.GetRGBGain(*red, *green, *blue);
            return true;
        },
        [](ToneState& now, const ToneState& saved) {
            now.params.redGain = saved.params.redGain;
            now.params.greenGain = saved.params.greenGain;
            now.params.blueGain = saved.params.blueGain;
        });
}

TONIX_API int32_t TONIX_SetBrightContGUI(TONIX_HANDLE handle, const TONIX_WINDOW* window, uint32_t message,
                                         double* brightness, double* contrast)
{
    if (brightness == nullptr || contrast == nullptr)
        return Failed;
    return RunModal(
        handle, window, message,
        [&](ToneContext& h, QWidget* parent, const Notifier& notify) {
            // The dialog edits the raw offset (1/255 of full scale) as a whole
            // number; after OK the export reports it as offset / 100, not in
            // the getter's offset / 255.
            h.GetBrightCont(*brightness, *contrast);
            int16_t offset = h.BrightOffset();
            double c = *contrast;
            const ToneContext::LuminancePlane plane = h.GetLuminancePlane();
            CCustomGainDlg dialog(offset, c, [&] { h.SetBrightOffsetCont(offset, c); }, parent, plane.width,
                                  plane.height, plane.samples.empty() ? nullptr : plane.samples.data());
            dialog.notify = notify;
            dialog.Histogram()->lowLevel = 0;
            dialog.Histogram()->highLevel = 511;
            if (dialog.exec() != QDialog::Accepted)
                return false;
            *brightness = h.BrightOffset() / 100.0;
            *contrast = h.State().params.contrast;
            return true;
        },
        [](ToneState& now, const ToneState& saved) {
            now.params.brightOffset = saved.params.brightOffset;
            now.params.contrast = saved.params.contrast;
        });
}

TONIX_API int32_t TONIX_SetChromaGUI(TONIX_HANDLE handle, const TONIX_WINDOW* window, uint32_t message,
                                     double* chroma, double* hue)
{
    if (chroma == nullptr || hue == nullptr)
        return Failed;
    return RunModal(
        handle, window, message,
        [&](ToneContext& h, QWidget* parent, const Notifier& notify) {
            h.GetChroma(*chroma, *hue);
            double c = *chroma, angle = *hue;
            CCustomChromaDlg dialog(angle, c, [&] { h.SetChroma(c, angle); }, parent);
            dialog.notify = notify;
            if (dialog.exec() != QDialog::Accepted)
                return false;
            h.GetChroma(*chroma, *hue);
            return true;
        },
        [](ToneState& now, const ToneState& saved) {
            now.params.byGain = saved.params.byGain;
            now.params.chromaGain = saved.params.chromaGain;
            now.params.hue = saved.params.hue;
        });
}

TONIX_API int32_t TONIX_SetGammaGUI(TONIX_HANDLE handle, const TONIX_WINDOW* window, uint32_t message,
                                    int16_t* lowerLevel, int16_t* upperLevel, double* coefficient)
{
    if (lowerLevel == nullptr || upperLevel == nullptr || coefficient == nullptr)
        return Failed;
    return RunModal(
        handle, window, message,
        [&](ToneContext& h, QWidget* parent, const Notifier& notify) {
            // The curve is custom while the dialog runs.
            h.SetCurveKind(-1);
            CCustomLutDlg2 dialog(h.GetLUT(), [&](const LutLevels& l) { h.SetLUT(l.lower, l.upper, l.coefficient); },
                                  parent);
            dialog.notify = notify;
            if (dialog.exec() != QDialog::Accepted)
                return false;
            const LutLevels levels = h.GetLUT();
            *lowerLevel = static_cast<int16_t>(levels.lower);
            *upperLevel = static_cast<int16_t>(levels.upper);
            *coefficient = levels.coefficient;
            return true;
        },
        [](ToneState& now, const ToneState& saved) {
            now.levels = saved.levels;
            now.curveKind = saved.curveKind;
        });
}
