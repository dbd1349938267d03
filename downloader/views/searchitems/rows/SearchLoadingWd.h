#pragma once

#include <QFrame>

class StdLoading;

// The translucent overlay with a spinner that covers a result page while its first page loads.
// The page places, shows and hides it.
class SearchLoadingWd final : public QFrame
{
    Q_OBJECT
    Q_DISABLE_COPY(SearchLoadingWd)

public:
    explicit SearchLoadingWd(QWidget* parent = nullptr);

protected:
    void changeEvent(QEvent* event) override;

private:
    void retranslateUi();

    StdLoading* gif = nullptr;
};
