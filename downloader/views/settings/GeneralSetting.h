#pragma once

#include <QFrame>
#include <QString>

#include <functional>
#include <memory>

namespace Ui {
class generalSettingFrame;
}

// The General page: the download folder, the embedded browser's cache with its measured size and
// a way to clear it, and starting with the user's session. Changes are stored at once.
class GeneralSetting final : public QFrame
{
    Q_OBJECT
    Q_DISABLE_COPY(GeneralSetting)

public:
    using FolderChooser = std::function<QString(QWidget* parent, const QString& caption, const QString& start)>;

    explicit GeneralSetting(QWidget* parent = nullptr);
    ~GeneralSetting() override;

    virtual bool isChanged();
    virtual void apply();

    // Seam for tests: the folder chooser.
    static void setFolderChooser(FolderChooser chooser);
    // The cache line's text as shown, and the last toast's text.
    QString cacheLine() const;
    QString lastToast() const { return m_lastToast; }

public slots:
    void onChangeLocationBtnClicked();
    void onAutoSystemStartup(bool bFlag);
    void onShowAdult(bool bFlag);
    void onClearWebCache();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void loadConfig();
    void initStyle();
    void refreshCacheLabel(bool underlined);
    void showLocation(const QString& folder);
    void elideLocation();

    std::unique_ptr<Ui::generalSettingFrame> m_ui;
    QString m_appliedLocation;
    QString m_chosenLocation;
    QString m_shownLocation;
    bool m_showAdult = false;
    bool m_appliedStartup = false;
    bool m_chosenStartup = false;
    QString m_cacheTemplate;
    qint64 m_cleanedBytes = 0;
    QString m_lastToast;
};
