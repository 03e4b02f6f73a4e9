// Recording-setting files ("*.rec") and camera parameter files ("*.prm")
// are text anyone can edit: any bytes must load without fault, and the
// trigger and shutter texts a loaded file holds must reach a camera
// document's setters without fault (a number no camera value holds is
// refused, never converted).

#include "FuzzFile.h"

#include "camera/docs/CSarnV5Doc.h"
#include "camparam/RecPlayParam.h"
#include "camparam/SarnParamFile.h"
#include "outside/camsim/SimStoreCamCtl.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

namespace {

// A connected camera that records 1000 frames and times its shutter in
// nanoseconds, the units that multiply a parsed number.
const char* const kCamera = "1502 VIEW\n2512 1000\n2005 START\n2006 0\n2026 FIXED\n2033 1000 1000000000 7\n";

struct Camera {
    Camera()
    {
        doc.SetNodeNumber(1);
        doc.SetWaitContext(Context());
        doc.SetControl(&control);
        doc.SetReadFailureReporter([](const std::string&) {});
    }
    camsdk::WaitContext Context()
    {
        return {[this] { return clock; },
                [this](const std::function<bool()>& ready, uint32_t timeoutMs) {
                    node->Drain();
                    control.DeliverPosted();
                    if (ready())
                        return true;
                    clock += timeoutMs;
                    return false;
                }};
    }
    uint32_t clock = 1000;
    std::shared_ptr<camsim::SimCameraNode> node = std::make_shared<camsim::SimCameraNode>(1, kCamera);
    camsim::SimStoreCamCtl control{{node}, Context()};
    CSarnV5Doc doc;
};

void Send(CSarnV5Doc& doc, const std::string& trigger, const std::string& shutterValue)
{
    doc.SetRecTrigger(trigger);
    doc.SetRecShutterVal(shutterValue);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static fuzzing::InputFile recFile(".rec");
    static fuzzing::InputFile prmFile(".prm");
    static Camera camera;

    CRecParam rec;
    if (rec.Read(recFile.Hold(data, size)))
        Send(camera.doc, rec.Value(CRecParam::TRIGGER), rec.Value(CRecParam::SHUTTER_VAL));

    CSarnParamFile prm;
    if (prm.Load(prmFile.Hold(data, size)))
        for (const CSarnParam& record : prm)
            Send(camera.doc, record.Trigger, record.ShutterVal);
    return 0;
}
