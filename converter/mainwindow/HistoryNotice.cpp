/*
 * Turns the database's reports about the history file into notices over the main window. A
 * zero-delay timer shows the result of the file check and then any refusal already standing; later
 * changes arrive through sWritesRefused. Both routes end in onWritesRefused(), which keeps at most
 * one refusal notice open through m_refusalNotice.
 */
#include "converter/mainwindow/HistoryNotice.h"

#include "converter/app/Database.h"
#include "converter/tools/common/MessageDialog.h"

#include <QDebug>
#include <QDir>
#include <QTimer>
#include <QWidget>

HistoryNotice::HistoryNotice(QWidget* window)
    : QObject(window)
    , m_window(window)
{
    Database* database = Database::instance();
    // The signal covers refusals from here on, and the timer's refusalCode() covers one that began
    // earlier. If both report the same refusal, the second finds the notice open and does nothing.
    connect(database, &Database::sWritesRefused, this, &HistoryNotice::onWritesRefused);
    // Once the window is up, so the notices open over it.
    QTimer::singleShot(0, this, [this] {
        showFileCheck();
        if (const int code = Database::instance()->refusalCode())
            onWritesRefused(code);
    });
}

HistoryNotice::~HistoryNotice()
{
    // Cut here because QObject's own disconnect comes only after m_refusalNotice has been
    // destroyed.
    disconnect(Database::instance(), nullptr, this, nullptr);
}

void HistoryNotice::onWritesRefused(int code)
{
    // Zero is the all-clear. Closing also deletes the notice, which empties the QPointer and lets
    // a later refusal open a new one.
    if (code == 0) {
        qInfo() << "[HistoryNotice] the history's file takes writes again";
        if (m_refusalNotice)
            m_refusalNotice->close();
        return;
    }
    // An open notice keeps its first reason even if the code changes; once the user has closed it,
    // the next non-zero code opens another.
    if (m_refusalNotice)
        return;
    // A code other than the three named ones gets the general disk wording, so the sentence always
    // has a reason.
    const QString why = code == Database::FullCode ? tr("the disk is full")
        : code == Database::ReadOnlyCode           ? tr("the file or its folder is read-only")
        : code == Database::LockedCode             ? tr("another program is using it")
                                                   : tr("the disk refuses to write it");
    qInfo() << "[HistoryNotice] the history cannot be saved; SQLite code" << code;
    m_refusalNotice = show(tr("The conversion history cannot be saved: %1. Your converted files are kept, and "
                              "their records are saved once the history can be written again.")
                               .arg(why));
}

void HistoryNotice::showFileCheck()
{
    const QString kept = QDir::toNativeSeparators(Database::instance()->damagedCopy());
    switch (Database::instance()->fileCheck()) {
    case Database::FileCheck::Mended:
        show(tr("The conversion history's file was damaged. It was kept as %1, and the records that could "
                "still be read were kept in the history.")
                 .arg(kept));
        break;
    case Database::FileCheck::StartedEmpty:
        show(tr("The conversion history could not be read. The file was kept as %1 and a new history was "
                "started.")
                 .arg(kept));
        break;
    case Database::FileCheck::Pending:
    case Database::FileCheck::Sound:
        break;
    }
}

MessageDialog* HistoryNotice::show(const QString& text)
{
    // The window owns the notice, so one left open goes away with it.
    auto* notice = new MessageDialog(text, m_window);
    notice->setObjectName(QStringLiteral("historyNotice"));
    // A window of its own rather than a popup: the window stays usable, and the notice stays until it is
    // read or no longer true.
    notice->setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    // Flags and modality are set before show(), because changing window flags hides a visible
    // widget and modality takes effect only on showing.
    notice->setWindowModality(Qt::NonModal);
    // Without this a closed notice would live on hidden, m_refusalNotice would stay set and later
    // refusals would show nothing.
    notice->setAttribute(Qt::WA_DeleteOnClose);
    notice->show();
    return notice;
}
