#pragma once

#include <QWidget>

// An empty page among the main window's pages; nothing shows it.
class EraseWatermarkWd final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY(EraseWatermarkWd)

public:
    explicit EraseWatermarkWd(QWidget* parent = nullptr);

protected:
    void resizeEvent(QResizeEvent* event) override;
};
