#pragma once

// What the annotation editor offers and how it turns its fields into an
// item, apart from its widgets: the macro catalogue, the text an entry
// inserts, the opacity in percent and the position limits of OK.

#include <optional>
#include <string>
#include <vector>

// The entries of the macro list in order, group headers ("--- FILE ---")
// included; the rarer macros only with `showAll`.
std::vector<std::string> AnnotationMacroCatalogue(bool showAll);

enum class CatalogueAsk { None, ImageFile, TestImage, AnnotationFile };
// What an entry needs before its text can be built: a picture file, a test
// or an annotation file; None when InsertionText builds it at once.
CatalogueAsk CatalogueEntryAsk(const std::string& entry);
// The text Insert puts in for an entry that needs nothing else: nothing for
// an empty entry (no insertion at all), "" for a group header, the comment
// marker as it stands, "$SET_VISIBLE(1)$", else the entry between dollar
// signs with its placeholder arguments filled in.
std::optional<std::string> InsertionText(const std::string& entry);
std::string ImageFileInsertion(const std::string& path, int width, int height);
std::string TestImageInsertion(int test, int width, int height);
std::string AnnotationFileInsertion(const std::string& path);

// Opacity 0..255 as percent, rounded half away from zero.
int AlphaToPercent(int alpha);
// A percent text (strtol) back to 0..255, rounded, so that 100 is 255 again.
int PercentTextToAlpha(const std::string& text);

// OK keeps a box that is not bound to the image inside the view: at least
// 0 and at most `limit` (the pane's extent less 20, doubled across panes).
int LimitToView(int value, int limit);
