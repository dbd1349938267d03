#pragma once

#include <QWidget>

#include <memory>

namespace Ui {
class BubbleWidget;
}

// A small round bubble showing a value above a slider's handle.
class BubbleWidget final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY(BubbleWidget)

public:
    explicit BubbleWidget(QWidget* parent = nullptr);
    ~BubbleWidget() override;

    void setText(const QString& text);
    QString text() const;

private:
    std::unique_ptr<Ui::BubbleWidget> m_ui;
};
