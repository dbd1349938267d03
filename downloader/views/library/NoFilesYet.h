#pragma once

#include "downloader/app/LanguageNotify.h"

#include <QWidget>

#include <memory>

class Pages;

namespace Ui {
class NoFilesYet;
}

// Shown by a list page in place of its empty list: the paste guide, with a no-files page behind it
// whose hint line leads home (library pages) or to the library (the Downloading page).
class NoFilesYet final : public QWidget, public LanguageNotify
{
    Q_OBJECT
    Q_DISABLE_COPY(NoFilesYet)

public:
    explicit NoFilesYet(QWidget* parent);
    ~NoFilesYet() override;

    void showHomeHint();
    void showDownloadedHint();
    void onLanguageChangedNotify() override;

    // The page that holds the paste guide.
    QWidget* guidePage() const;
    QString hintText() const;
    int currentPage() const;

private:
    void setHint(const QString& text, void (Pages::*navigate)());

    std::unique_ptr<Ui::NoFilesYet> m_ui;
    int m_hintMode = 0;
    QMetaObject::Connection m_hintConnection;
};
