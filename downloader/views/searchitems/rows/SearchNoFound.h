#pragma once

#include "downloader/app/LanguageNotify.h"

#include <QWidget>

class QLabel;
class StdLabel;

// The page shown when a keyword search found nothing: a picture and "No results found".
class SearchNoFound final : public QWidget, public LanguageNotify
{
    Q_OBJECT
    Q_DISABLE_COPY(SearchNoFound)

public:
    explicit SearchNoFound(QWidget* parent = nullptr);

    QString message() const;
    void retranslate();
    void onLanguageChangedNotify() override { retranslate(); }

protected:
    void changeEvent(QEvent* event) override;

private:
    void retranslateUi();

    QLabel* label_2 = nullptr;
    StdLabel* label_contact = nullptr;
};
