#include "platform/ui/SplitterPanes.h"

#include "platform/win/Profile.h"

#include <QApplication>
#include <QMouseEvent>
#include <QSplitterHandle>

#include <charconv>

namespace ui {

namespace {

// A bar that says when the user lets go of it.
class ReleasingHandle : public QSplitterHandle {
public:
    ReleasingHandle(Qt::Orientation orientation, QSplitter* parent, std::function<void()> released)
        : QSplitterHandle(orientation, parent), released_(std::move(released))
    {
    }

protected:
    void mouseReleaseEvent(QMouseEvent* event) override
    {
        QSplitterHandle::mouseReleaseEvent(event);
        if (event->button() == Qt::LeftButton && released_)
            released_();
    }

private:
    std::function<void()> released_;
};

} // namespace

std::string PaneSizesText(const QList<int>& sizes)
{
    std::string out;
    for (int s : sizes) {
        if (!out.empty())
            out += ',';
        out += std::to_string(s);
    }
    return out;
}

std::optional<QList<int>> ParsePaneSizes(const std::string& text)
{
    QList<int> sizes;
    const char* p = text.data();
    const char* end = text.data() + text.size();
    while (p < end) {
        int value = 0;
        const auto [next, error] = std::from_chars(p, end, value);
        if (error != std::errc() || value < 0)
            return std::nullopt;
        sizes.append(value);
        p = next;
        if (p < end && *p++ != ',')
            return std::nullopt;
        if (p == end && text.back() == ',')
            return std::nullopt;
    }
    if (sizes.isEmpty())
        return std::nullopt;
    return sizes;
}

SplitterPanes::SplitterPanes(Qt::Orientation orientation, QWidget* parent) : QSplitter(orientation, parent)
{
    focusWatch_ =
        connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) { OnFocusChanged(now); });
}

SplitterPanes::~SplitterPanes()
{
    // Destroying the panes moves the focus; this object is no splitter of
    // panes any more by then.
    disconnect(focusWatch_);
}

void SplitterPanes::KeepSizes(std::string iniFile, std::string section, std::string key)
{
    iniFile_ = std::move(iniFile);
    section_ = std::move(section);
    key_ = std::move(key);
    const std::optional<QList<int>> stored = ParsePaneSizes(win::GetProfileText(section_, key_, "", iniFile_));
    if (stored && stored->size() == count())
        setSizes(*stored);
}

QSplitterHandle* SplitterPanes::createHandle()
{
    return new ReleasingHandle(orientation(), this, [this] { OnHandleReleased(); }); // owned by the splitter
}

void SplitterPanes::OnHandleReleased()
{
    const QList<int> chosen = sizes();
    if (!key_.empty() && (!mayStore_ || mayStore_()))
        win::WritePrivateProfileString(section_.c_str(), key_.c_str(), PaneSizesText(chosen).c_str(),
                                       iniFile_.c_str());
    emit SizesChosen(chosen);
}

void SplitterPanes::OnFocusChanged(QWidget* now)
{
    for (int i = 0; now && i < count(); ++i) {
        QWidget* pane = widget(i);
        if (pane == now || pane->isAncestorOf(now)) {
            if (i != activePane_) {
                activePane_ = i;
                emit ActivePaneChanged(i);
            }
            return;
        }
    }
}

} // namespace ui
