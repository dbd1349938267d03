/*
 * Keeps one receiver for the whole process, created on first use; send calls it directly, or just
 * logs while none is installed.
 */
#include "converter/tools/common/FileHandOff.h"

#include <QDebug>

namespace FileHandOff {

namespace {

Receiver& receiver()
{
    static Receiver current;
    return current;
}

} // namespace

void setReceiver(Receiver replacement)
{
    receiver() = std::move(replacement);
}

void send(Tool tool, const QString& filePath)
{
    if (!receiver()) {
        qDebug() << "No tool page takes files handed over yet";
        return;
    }
    receiver()(tool, filePath);
}

} // namespace FileHandOff
