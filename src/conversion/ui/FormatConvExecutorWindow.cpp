#include "conversion/ui/FormatConvExecutorWindow.h"

namespace conversion {

CFormatConvExecutor::CFormatConvExecutor(std::shared_ptr<ContFCParams> jobs, std::unique_ptr<FcJobFactory> factory,
                                         QObject* parent)
    : QObject(parent), factory_(std::move(factory))
{
    core_ = std::make_unique<FormatConvExecutor>(
        std::move(jobs), *factory_,
        [this](int32_t code, int64_t value, int64_t frames) { emit notify(code, value, frames); },
        [this](int32_t what) { emit nextJob(what); },
        [this](const std::string& text) { emit message(QString::fromStdString(text)); });
}

// The worker ends before the signals it emits go.
CFormatConvExecutor::~CFormatConvExecutor()
{
    core_.reset();
}

void CFormatConvExecutor::Request(int code, qint64 index)
{
    core_->Request(code, index);
}

} // namespace conversion
