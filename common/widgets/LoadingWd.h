#pragma once

#include <QFrame>

#include <memory>

namespace Ui {
class LoadingWd;
}
class StdLoading;

// A small busy panel holding one running spinner. In the downloader's and the accounts library's
// builds it lays a faint dark veil over what lies under it; in the converter's build it shows a
// dark rounded backdrop whose size follows the panel's width.
class LoadingWd final : public QFrame
{
    Q_OBJECT
    Q_DISABLE_COPY(LoadingWd)

public:
    explicit LoadingWd(QWidget* parent = nullptr);
    ~LoadingWd() override;

    // The converter's inner backdrop.
    void setBackground(const QString& color, int radius);

    StdLoading* spinner() const;
    QWidget* backgroundWidget() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    std::unique_ptr<Ui::LoadingWd> m_ui;
};
