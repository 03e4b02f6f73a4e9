// The application's camera services over the multi-camera bar's lists:
// what detaching the camera documents before they close leaves them with.

#include "app/OpenPort.h"
#include "app/ui/BarCameraDocServices.h"
#include "camera/bar/CSarnBar.h"
#include "camera/docs/CX9Doc.h"
#include "camera/docs/CameraDocSource.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

class ListedDocs : public CameraDocSource {
public:
    std::vector<std::shared_ptr<CDevCtlDoc>> AllCameraDocs() const override { return docs; }
    std::vector<std::shared_ptr<CDevCtlDoc>> docs;
};

TEST(BarCameraDocServices, DetachingForgetsTheSaveCancelAskedOfEveryX9Camera)
{
    auto listed = std::make_shared<ListedDocs>();
    auto asked = std::make_shared<CX9Doc>();
    auto idle = std::make_shared<CX9Doc>();
    listed->docs = {asked, idle};
    InstallCameraDocSource(listed);
    CSarnBar bar;
    OpenPort documents;
    BarCameraDocServices services(bar, documents, {});
    asked->RequestSaveCancel();
    ASSERT_TRUE(asked->IsSaveCancelRequested());
    services.DetachCamerasFromBar();
    EXPECT_FALSE(asked->IsSaveCancelRequested());
    EXPECT_FALSE(idle->IsSaveCancelRequested());
    InstallCameraDocSource(nullptr);
}

} // namespace
