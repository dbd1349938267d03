#pragma once

#include <QPushButton>

#include <memory>

namespace Ui {
class LoadingButton;
}
class QLabel;
class StdLoading;

// A push button with a spinning image before its label; the image always shows, only its turning
// is started and stopped.
class LoadingButton final : public QPushButton
{
    Q_OBJECT
    Q_DISABLE_COPY(LoadingButton)

public:
    explicit LoadingButton(QWidget* parent = nullptr);
    ~LoadingButton() override;

    // The label's text; the button's own text stays empty.
    void setText(const QString& text);
    void startLoading();
    void stopLoading();

    StdLoading* spinner() const;
    QLabel* textLabel() const;

private:
    std::unique_ptr<Ui::LoadingButton> m_ui;
};
