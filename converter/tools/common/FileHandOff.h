#pragma once

#include <QString>

#include <functional>

// Hands a finished output to another tool page. The main window installs the receiver that
// passes the file to the page's add-files flow; without one the file goes nowhere.
namespace FileHandOff {

enum class Tool
{
    Converter,
    Compressor,
    Trimmer,
    Merger
};

using Receiver = std::function<void(Tool tool, const QString& filePath)>;

void setReceiver(Receiver receiver);
void send(Tool tool, const QString& filePath);

} // namespace FileHandOff
