#pragma once

#include <QImage>
#include <QString>
#include <QWidget>

#include <memory>

namespace Ui {
class MusicHomeSite;
}

// One button of the home sites block: a round icon fetched through the search service and the
// site's title; a click opens the site in the site browser.
class MusicHomeSite final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY(MusicHomeSite)

public:
    explicit MusicHomeSite(QWidget* parent = nullptr);
    ~MusicHomeSite() override;

    void setTitle(const QString& title);
    void setUrl(const QString& url);
    void setIcon(const QString& imageUrl);

    QString title() const;
    QString url() const { return m_url; }
    int imageRequestId() const { return m_imageRequestId; }

private slots:
    void onBtnClicked();
    void onUpdateImage(int callbackId, QImage img);

private:
    std::unique_ptr<Ui::MusicHomeSite> m_ui;
    int m_imageRequestId = -1;
    QString m_url;
};
