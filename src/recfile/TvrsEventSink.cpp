#include "recfile/TvrsEventSink.h"

#include "recfile/RecordFileSet.h"

CktTVRSEvents::CktTVRSEvents()
{
    // One argument of any type; its value word is the notice.
    AddMember(1, com::DISPATCH_METHOD, {com::VT_VARIANT}, [this](std::span<com::Variant> args, com::Variant&) {
        com::Variant value = args[0];
        Notify(value.ChangeType(com::VT_I8) == com::S_OK ? value.I8() : 0, nullptr);
    });
}

void CktTVRSEvents::SetOwner(RecordFileSet* owner)
{
    std::scoped_lock lock(mutex_);
    owner_ = owner;
}

void CktTVRSEvents::Deliver(const tvrs::ConverterEvent& event)
{
    if (event.dispid == 1)
        Notify(event.argument, event.image);
}

void CktTVRSEvents::Notify(int64_t value, const Image& image)
{
    std::scoped_lock lock(mutex_);
    if (owner_)
        owner_->OnConvertNotify(value, this, image);
}
