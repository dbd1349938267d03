#pragma once

#include <QFrame>

class QLabel;

// The page shown in place of the results until the user has searched: an illustration and two
// tips, on keyword search and on pasting links.
class SearchHome final : public QFrame
{
    Q_OBJECT
    Q_DISABLE_COPY(SearchHome)

public:
    explicit SearchHome(QWidget* parent = nullptr);

    void updateTips();

protected:
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    QLabel* label = nullptr;
    QLabel* label_tip1 = nullptr;
    QLabel* label_tip2 = nullptr;
    bool m_illustrated = false;
};
