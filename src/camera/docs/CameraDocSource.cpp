#include "camera/docs/CameraDocSource.h"

#include "camera/docs/CDevCtlDoc.h"

namespace {

std::shared_ptr<CameraDocSource>& Installed()
{
    static std::shared_ptr<CameraDocSource> source = std::make_shared<CameraDocSource>();
    return source;
}

} // namespace

std::vector<std::shared_ptr<CDevCtlDoc>> CameraDocSource::DocsOfKind(int kind) const
{
    std::vector<std::shared_ptr<CDevCtlDoc>> docs = AllCameraDocs();
    std::erase_if(docs, [kind](const std::shared_ptr<CDevCtlDoc>& doc) { return !doc || doc->GetDocType() != kind; });
    return docs;
}

void InstallCameraDocSource(std::shared_ptr<CameraDocSource> source)
{
    Installed() = source ? std::move(source) : std::make_shared<CameraDocSource>();
}

const CameraDocSource& CameraDocs()
{
    return *Installed();
}
