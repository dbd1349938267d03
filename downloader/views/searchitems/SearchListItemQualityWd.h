#pragma once

#include <QWidget>

class QAbstractButton;
class QLabel;
class QPushButton;

// One selectable quality of a quality chooser: a check button with the quality, a badge, the
// output format and the file size, carrying the download address of that quality. Builders put
// the buttons into one exclusive group; readers take the checked button's parent as the row.
class SearchListItemQualityWd final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY(SearchListItemQualityWd)

public:
    explicit SearchListItemQualityWd(QWidget* parent = nullptr);
    ~SearchListItemQualityWd() override;

    QAbstractButton* button() const;
    void setExt(const QString& ext);
    // Kind 1 audio, 2 video; `high` is the reply's hd flag.
    void setQuality(int kind, bool high, const QString& quality);
    void setFileSize(const QString& size);
    void setUrl(const QString& url) { m_url = url; }
    QString url() const { return m_url; }
    void setOriginAudioUrl(const QString& url) { m_originAudioUrl = url; }
    QString originAudioUrl() const { return m_originAudioUrl; }
    void setStandbyUrls(const QString& urls) { m_standbyUrls = urls; }
    QString standbyUrls() const { return m_standbyUrls; }
    QString quality() const { return m_quality; }
    int mediaType() const { return m_kind; }
    bool isHigh() const { return m_high; }
    QString ext() const { return m_ext; }
    // "mp3" for an audio row that is no stream or m4a; the extension otherwise.
    QString format() const;
    bool isM3u8() const;
    bool isM4a() const;
    bool isMpd() const;

    QLabel* qualityLabel() const { return m_qualityLabel; }
    QLabel* formatLabel() const { return m_formatLabel; }
    QLabel* sizeLabel() const { return m_sizeLabel; }
    // The badge picture now shown; empty for none.
    QString badge() const { return m_badge; }

private slots:
    void onButtonToggled(bool bToggled);

private:
    void showBadge(const QString& picture);

    QPushButton* m_button = nullptr;
    QLabel* m_checkLabel = nullptr;
    QLabel* m_qualityLabel = nullptr;
    QLabel* m_hqLabel = nullptr;
    QLabel* m_formatLabel = nullptr;
    QLabel* m_sizeLabel = nullptr;
    int m_kind = 0;
    bool m_high = false;
    QString m_url;
    QString m_originAudioUrl;
    QString m_quality;
    QString m_ext;
    QString m_standbyUrls;
    QString m_badge;
};
