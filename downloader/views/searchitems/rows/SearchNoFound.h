#pragma once

#include "downloader/app/LanguageNotify.h"

#include <QWidget>

class QLabel;
class StdLabel;

// The page shown when a keyword search found nothing: a picture and "No results found", or that
// the search itself failed.
class SearchNoFound final : public QWidget, public LanguageNotify
{
    Q_OBJECT
    Q_DISABLE_COPY(SearchNoFound)

public:
    explicit SearchNoFound(QWidget* parent = nullptr);

    QString message() const;
    // The search could not be done (its tool gave no answer in time, the site could not be
    // reached): said so instead of reading as an empty result.
    void setFailed(bool failed);
    void retranslate();
    void onLanguageChangedNotify() override { retranslate(); }

protected:
    void changeEvent(QEvent* event) override;

private:
    void retranslateUi();

    QLabel* label_2 = nullptr;
    StdLabel* label_contact = nullptr;
    bool m_failed = false;
};
