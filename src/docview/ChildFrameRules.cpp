#include "docview/ChildFrameRules.h"

#include "platform/win/Format.h"

namespace {

bool ShowsImages(const DocEnableState& doc)
{
    return doc.opened && !doc.noImageData;
}

} // namespace

EnableAnswer CanEnableCommandRule(const DocEnableState& doc)
{
    if (!doc.present)
        return {std::nullopt, true};
    if (doc.playing || !ShowsImages(doc))
        return {false, false};
    return {std::nullopt, true};
}

EnableAnswer CanEnablePaneCommandRule(const DocEnableState& paneDoc, int pane, bool halfPlaying)
{
    if (!paneDoc.present)
        return {std::nullopt, true};
    if (((pane == 0 || pane == 1) && halfPlaying) || !ShowsImages(paneDoc))
        return {false, false};
    return {std::nullopt, true};
}

EnableAnswer EnablePaneNavigationRule(const DocEnableState& paneDoc)
{
    const bool on = !paneDoc.present || ShowsImages(paneDoc);
    return {on, on};
}

EnableAnswer EnableIfNotEmptyRule(const DocEnableState& doc)
{
    const bool on = !doc.present || ShowsImages(doc);
    return {on, on};
}

std::optional<GraphSplit> GraphSplitOf(int division)
{
    switch (division) {
    case 0:
    case 2:
    case 4:
        return GraphSplit::Below;
    case 1:
    case 3:
        return GraphSplit::Right;
    default:
        return std::nullopt;
    }
}

int SliderParam8ForKind(int kind)
{
    switch (kind) {
    case 1:
    case 3:
    case 4:
    case 5:
    case 9:
    case 13:
    case 15:
    case 16:
    case 17:
        return 0;
    default:
        return 200;
    }
}

ActivationFeed FeedForActivation(bool activate, bool opened, bool hasWaveData)
{
    ActivationFeed feed;
    feed.isActive = activate ? 1 : 0;
    feed.barsActive = activate && opened;
    feed.takeWaveSettings = activate && hasWaveData;
    return feed;
}

bool AcceptsCurrent(const BlockFrame& p, bool inBlock, const BlockFrame& first, const BlockFrame& last)
{
    return inBlock && first <= p && p <= last;
}

bool AcceptsStart(const BlockFrame& p, const BlockFrame& first, const BlockFrame& end)
{
    return first <= p && p <= end;
}

bool AcceptsEnd(const BlockFrame& p, const BlockFrame& start, const BlockFrame& last)
{
    return start <= p && p <= last;
}

int ZoomPercent(int numerator, int denominator)
{
    return denominator == 0 ? 0 : numerator * 100 / denominator;
}

int ParseZoomPercent(const std::string& text)
{
    return static_cast<int>(win::ParseLeadingInt(text));
}
