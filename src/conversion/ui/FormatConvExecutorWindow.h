#pragma once

// The format conversion dialog's executor as a Qt object: requests arrive
// as calls of Request on the UI thread; the executor's notifications, its
// next-job requests and the texts its jobs ask to show leave as signals,
// emitted from the worker and delivered queued on the receiver's thread.

#include "conversion/FormatConvExecutor.h"

#include <QObject>
#include <QString>

#include <memory>

namespace conversion {

class CFormatConvExecutor : public QObject {
    Q_OBJECT

public:
    CFormatConvExecutor(std::shared_ptr<ContFCParams> jobs, std::unique_ptr<FcJobFactory> factory,
                        QObject* parent = nullptr);
    ~CFormatConvExecutor() override;

    void Request(int code, qint64 index);

signals:
    void notify(int code, qint64 value, qint64 frames);
    void nextJob(int what);
    void message(const QString& text);

private:
    std::unique_ptr<FcJobFactory> factory_;
    std::unique_ptr<FormatConvExecutor> core_;
};

} // namespace conversion
