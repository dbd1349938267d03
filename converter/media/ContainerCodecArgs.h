#pragma once

#include <QString>
#include <QStringList>

// The encoder options ffmpeg gets for an output suffix (any case); empty for a suffix outside the
// table.
QStringList containerCodecArgs(const QString& suffix);

// The H.264 video set shared by several containers.
QStringList h264Args();
