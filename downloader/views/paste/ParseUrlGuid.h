#pragma once

#include <QWidget>

#include <memory>

namespace Ui {
class parse_url_guidClass;
}

// The "Click to paste URL(s)" card of an empty list: a press anywhere on it opens the paste dialog
// by the same road as the paste button, through a message inside the downloader.
class ParseUrlGuid final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY(ParseUrlGuid)

public:
    explicit ParseUrlGuid(QWidget* parent = nullptr);
    ~ParseUrlGuid() override;

signals:
    void sClicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    std::unique_ptr<Ui::parse_url_guidClass> m_ui;
};
