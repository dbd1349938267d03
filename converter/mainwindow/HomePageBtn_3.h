#pragma once

#include <QPushButton>

#include <memory>

namespace Ui {
class HomePageBtn_3;
}

// A home tile: a 40 x 40 icon in a band at the top and two centred lines of text under it.
class HomePageBtn_3 final : public QPushButton
{
    Q_OBJECT
    Q_DISABLE_COPY(HomePageBtn_3)

public:
    explicit HomePageBtn_3(QWidget* parent = nullptr);
    ~HomePageBtn_3() override;

private:
    std::unique_ptr<Ui::HomePageBtn_3> m_ui;
};
