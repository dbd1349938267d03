#pragma once

#include "downloader/app/LanguageNotify.h"

#include <QWidget>

class QLabel;
class StdLabel;

// The page shown when a search by address (a link, a channel, an account) found nothing; the
// message names the kind of search.
class SearchNoFoundUrl final : public QWidget, public LanguageNotify
{
    Q_OBJECT
    Q_DISABLE_COPY(SearchNoFoundUrl)

public:
    explicit SearchNoFoundUrl(QWidget* parent = nullptr);

    void setSearchType(const QString& type);
    QString searchType() const { return m_searchType; }
    void setContactVisible(bool visible);
    // The search could not be done: said so instead of the kind's empty-result message.
    void setFailed(bool failed);
    bool isContactHidden() const;
    void updateMessage();
    QString message() const;
    void retranslate();
    void onLanguageChangedNotify() override { retranslate(); }

protected:
    void changeEvent(QEvent* event) override;

private:
    void retranslateUi();

    QLabel* label_2 = nullptr;
    StdLabel* label_contact = nullptr;
    QString m_searchType;
    bool m_failed = false;
};
