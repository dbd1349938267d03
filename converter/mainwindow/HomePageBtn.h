#pragma once

#include <QPushButton>

#include <memory>

namespace Ui {
class HomePageBtn;
}

// A large home card: an 80 x 80 icon over a title and a description, on a light gradient.
class HomePageBtn final : public QPushButton
{
    Q_OBJECT
    Q_DISABLE_COPY(HomePageBtn)

public:
    explicit HomePageBtn(QWidget* parent = nullptr);
    ~HomePageBtn() override;

private:
    std::unique_ptr<Ui::HomePageBtn> m_ui;
};
