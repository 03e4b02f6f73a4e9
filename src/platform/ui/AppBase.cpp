#include "platform/ui/AppBase.h"

#include "platform/ui/MainFrameBase.h"

namespace ui {

AppBase::~AppBase()
{
    // Documents close (and their frames with them) before the templates go;
    // at this point nothing may keep a window open.
    for (auto& t : templates_)
        t->EndAllDocuments();
}

DocTemplate& AppBase::AddDocTemplate(DocTemplate::Parts parts)
{
    templates_.push_back(std::make_unique<DocTemplate>(std::move(parts)));
    return *templates_.back();
}

DocTemplate* AppBase::GetDocTemplate(size_t position) const
{
    if (templates_.empty())
        return nullptr;
    return templates_[std::min(position, templates_.size() - 1)].get();
}

} // namespace ui
