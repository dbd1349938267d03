/*
 * Builds a page with a title, a hint, an add button and a list, and collects the files given to
 * it. The button and the audio-settings request both open a file dialog and pass the choice to
 * addFiles, which does its work in a queued callback. There m_files and the visible list grow
 * together, so they hold the same paths in the same order. All texts are set in retranslate, which
 * runs at construction, after a new title and on a language change.
 */
#include "ToolPlaceholderPage.h"

#include "DialogUtils.h"
#include "StoragePath.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

ToolPlaceholderPage::ToolPlaceholderPage(QWidget* parent)
    : QWidget(parent)
    , m_titleLabel(new QLabel(this))
    , m_hintLabel(new QLabel(this))
    , m_addButton(new QPushButton(this))
    , m_list(new QListWidget(this))
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(40, 36, 40, 36);
    layout->setSpacing(14);
    m_titleLabel->setObjectName(QStringLiteral("lblToolTitle"));
    m_titleLabel->setStyleSheet(
        QStringLiteral("font-family: 'Poppins SemiBold'; font-size: 20px; color: #101417;"));
    m_hintLabel->setObjectName(QStringLiteral("lblToolHint"));
    m_hintLabel->setStyleSheet(QStringLiteral("font-size: 13px; color: #9C9C9C;"));
    m_hintLabel->setWordWrap(true);
    m_addButton->setObjectName(QStringLiteral("btnAddFiles"));
    m_addButton->setCursor(Qt::PointingHandCursor);
    m_addButton->setFixedSize(140, 36);
    m_addButton->setStyleSheet(QStringLiteral(
        "QPushButton { background: rgb(116, 25, 227); color: white; border: none; border-radius: 8px;"
        " font-size: 14px; } QPushButton:hover { background: rgba(116, 25, 227, 0.85); }"));
    m_list->setObjectName(QStringLiteral("fileList"));
    m_list->setStyleSheet(
        QStringLiteral("QListWidget { border: 1px solid #EFEFEF; border-radius: 8px; padding: 6px;"
                       " font-size: 13px; color: #101417; }"));
    layout->addWidget(m_titleLabel);
    layout->addWidget(m_hintLabel);
    layout->addWidget(m_addButton);
    // The stretch factor of 1 gives the list the spare height; the other widgets keep to their
    // own.
    layout->addWidget(m_list, 1);
    connect(m_addButton, &QPushButton::clicked, this, &ToolPlaceholderPage::onBtnAddFilesClicked);
    retranslate();
}

void ToolPlaceholderPage::setTool(const char* title)
{
    // The untranslated source text is what gets stored, so a later language change can look it up
    // again.
    m_title = title;
    retranslate();
}

void ToolPlaceholderPage::retranslate()
{
    m_titleLabel->setText(QCoreApplication::translate("MainWindow", m_title.constData()));
    m_hintLabel->setText(tr("Add your files to get started. The files you add are listed below."));
    m_addButton->setText(tr("Add Files"));
}

void ToolPlaceholderPage::addFiles(const QStringList& paths)
{
    // With this as context, the callback is dropped if the page is destroyed first. The paths are
    // captured by value because the caller's list may be gone by then.
    QTimer::singleShot(0, this, [this, paths] {
        QStringList taken;
        for (const QString& path : paths) {
            const QFileInfo info(path);
            if (path.isEmpty() || !info.exists())
                continue;
            const QString absolute = info.absoluteFilePath();
            // Duplicates are found by comparing absolute path text, case-sensitively, and links
            // are not resolved. With "/a/x" already listed, adding "/a/x", "/a/y" and "/a/y" takes
            // "/a/y" once, since m_files grows inside the loop.
            if (m_files.contains(absolute))
                continue;
            m_files << absolute;
            m_list->addItem(absolute);
            taken << absolute;
        }
        // Emitted after the loop, so a receiver that calls files() already sees the new entries.
        if (!taken.isEmpty())
            emit sFilesAdded(taken);
    });
}

void ToolPlaceholderPage::onBtnAddFilesClicked()
{
    const QStringList chosen
        = selectFiles(this, tr("Add Files"), StoragePath::instance()->lastAddFileDir(), tr("All Files (*)"));
    if (!chosen.isEmpty())
        addFiles(chosen);
}

void ToolPlaceholderPage::addFileForAudioSetting()
{
    const QStringList chosen = selectFiles(this, tr("Choose a File for Audio Settings"),
        StoragePath::instance()->lastAddFileDir(), tr("All Files (*)"));
    // The dialog may return several files, but only the first is taken.
    if (!chosen.isEmpty())
        addFiles({ chosen.first() });
}

void ToolPlaceholderPage::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QWidget::changeEvent(event);
}
