#pragma once

#include "downloader/app/LanguageNotify.h"

#include <QIcon>
#include <QWidget>

class QLabel;
class QPushButton;

// One tab header of the site browser: icon, title and close button.
class TabHeaderBtnWd final : public QWidget, public LanguageNotify
{
    Q_OBJECT
    Q_DISABLE_COPY(TabHeaderBtnWd)

public:
    explicit TabHeaderBtnWd(QWidget* parent = nullptr);
    ~TabHeaderBtnWd() override;

    QString title() const { return m_title; }
    // The whole title as the header shows it, before eliding.
    QString shownTitle() const { return m_shownTitle; }
    QLabel* titleLabel() const { return m_titleLabel; }
    QLabel* iconLabel() const { return m_iconLabel; }
    QPushButton* closeButton() const { return m_closeButton; }

    void onLanguageChangedNotify() override;

public slots:
    void setTitle(QString title);
    void setIcon(QIcon icon);

signals:
    void hover();
    void leave();
    void close();
    void clicked();

protected:
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void retranslateUi();
    void elideTitle();

    QLabel* m_titleLabel = nullptr;
    QLabel* m_iconLabel = nullptr;
    QPushButton* m_closeButton = nullptr;
    bool m_pressed = false;
    // What the label shows: the title or the translated "All Sites", elided to the label.
    QString m_shownTitle;
    QString m_title;
};
