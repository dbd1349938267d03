#pragma once

#include <QString>
#include <QStringList>

class ImageConverterListWidgetItem;

// The convert run of one image row: the source (its first frame or layer where the output cannot
// hold more), resized to the row's output size; an icon centred on a transparent canvas of exactly
// that size, a PNG flattened on white for formats without its transparency. Input and output carry
// an explicit coder so neither a name nor the content can select another one.
QStringList buildImageConvertArgs(const ImageConverterListWidgetItem& item, const QString& output);
