#pragma once

#include <QWidget>

#include <memory>

namespace Ui {
class filterItemBtnClass;
}

// One chip of the filter panel: a text on a rounded background with a small close button. Its
// status follows the site's reply (0 selected, 1 normal, 2 disabled); a press reports the filter's
// address at once.
class filterItemBtn final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY(filterItemBtn)

public:
    explicit filterItemBtn(QWidget* parent = nullptr);
    ~filterItemBtn() override;

    void setText(const QString& text);
    QString text() const;
    void setStatus(int status);
    int status() const { return m_status; }
    void setUrl(const QString& url) { m_url = url; }
    QString url() const { return m_url; }
    bool isHoverable() const { return m_hoverable; }

signals:
    void sClicked(QString url);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    void applyLook(const QString& background, const QString& textColor);
    void applyStatusLook();
    void fitToContent();

    std::unique_ptr<Ui::filterItemBtnClass> ui;
    QString m_url;
    int m_status = 1;
    bool m_hoverable = true;
};
