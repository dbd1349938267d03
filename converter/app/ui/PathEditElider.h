#pragma once

#include <QObject>
#include <QString>

class QLineEdit;

// Shows a path in a read-only line edit that is narrower than most paths: elided in the middle,
// so both the start and the folder's own name stay readable, and whole in the edit's tool tip.
// The edit is elided again whenever its size changes.
class PathEditElider final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY(PathEditElider)

public:
    static void showPath(QLineEdit* edit, const QString& path);
    // The whole path last shown in the edit; empty when none was.
    static QString shownPath(const QLineEdit* edit);
    // The width a line edit gives its text, measured in the font and padding its style sheet gives it.
    static int textRoom(QLineEdit* edit);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit PathEditElider(QLineEdit* edit);
    void elide();

    QLineEdit* m_edit;
    QString m_path;
};
