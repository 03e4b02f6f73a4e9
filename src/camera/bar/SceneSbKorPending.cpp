#include "camera/bar/SceneSbKorPending.h"

#include "camera/docs/CDevCtlDoc.h"
#include "camera/download/ContDownloadParam.h"
#include "camparam/NumericSettingParams.h"

namespace {

constexpr int32_t kMonochromeBitmapType = 6;

} // namespace

int32_t IsSceneSbKorPending(const ContDownloadParam& list, const SceneCamera* camera, CDevCtlDoc& doc,
                            int32_t segment)
{
    if (camera == nullptr)
        return 0;
    for (int i = 0; i < list.GetSceneCount(); ++i) {
        const SceneParam* scene = list.GetScene(i);
        if (scene->m_pDoc != camera || scene->m_iSegNo != segment)
            continue;
        CSBKorCopyFrm record;
        doc.GetSBKorCopyFrame(record);
        // The record's third value: frames still to copy.
        if (scene->m_ConvType.type == kMonochromeBitmapType || record.Value3 > 0)
            return 1;
    }
    return 0;
}
