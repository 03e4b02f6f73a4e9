#pragma once

// The text of a list's column header, at most 255 characters; empty for a
// column the list does not have.

#include <QString>

class QTreeWidget;

QString GetHeaderItemText(const QTreeWidget& list, int column);
