#pragma once

#include <QIcon>
#include <QString>

class QAbstractButton;

// Icons that every row of a list shows alike. A QIcon made from a file decodes its picture at once
// and keeps its own copy, so rows that each loaded theirs paid the decoding and the memory once per
// row; these are loaded once per process and shared by every row. GUI thread only.
namespace SharedIcons {

QIcon icon(const QString& resourcePath);
void set(QAbstractButton* button, const QString& resourcePath);

} // namespace SharedIcons
