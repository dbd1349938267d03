#pragma once

#include <QPoint>
#include <QString>

// Where the ball of a pasted list starts: the view that started the list remembers the screen
// point under the list's address, and the view that animates takes it when the queue announces
// the list's row (which may come after the pasting dialog is gone). GUI thread.
class BallStartPoints final
{
public:
    static void remember(const QString& listUrl, QPoint globalPoint);
    // The point remembered for the list, once; a null point when none was (the ball then flies
    // from its usual place).
    static QPoint take(const QString& listUrl);

private:
    BallStartPoints() = delete;
};
