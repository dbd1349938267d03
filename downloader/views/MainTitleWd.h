#pragma once

#include "downloader/app/LanguageNotify.h"

#include <QPointer>
#include <QString>
#include <QTimer>
#include <QWidget>

#include <memory>

namespace Ui {
class TitleWd;
}
class FocusLineEdit;

// The 48-pixel bar across the top of the downloader's window: the title, the search box that
// feeds the search routing and its history and suggestion lists, the paste button with its
// clipboard watch, and the window buttons.
class MainTitleWd final : public QWidget, public LanguageNotify
{
    Q_OBJECT
    Q_DISABLE_COPY(MainTitleWd)

public:
    // Suggestions are asked for once typing has paused this long, not on every key.
    static constexpr int SuggestionDelayMs = 250;
    static constexpr int UnfocusHideDelayMs = 200;

    explicit MainTitleWd(QWidget* parent = nullptr);
    ~MainTitleWd() override;

    FocusLineEdit* searchEdit() const;
    void setVersionText(const QString& text);
    void setSearchText(const QString& text);
    void setSearchEditExpanded(bool on);
    // One pass of the clipboard watch; the main window runs it twice a second.
    void checkClipboard();
    void rememberClipboardUrls();
    QString lastClipboardUrls() const { return m_lastClipboardUrls; }
    bool isRedPointShown() const;

    void onLanguageChangedNotify() override;
    void retranslate();

signals:
    void searchKeyword(QString keyword);
    void showAssociate(bool show);
    void sLoginBtnClicked();
    void sUserBtnClicked();
    void prePageClicked();
    void backPageCkciked();
    void sKillSearchText();
    void sShowSettingPage();
    void sChangePwd();

public slots:
    void onWindowShowState(bool showmax);
    void onOtherSearchTextChanged(QString txt);
    void onMaxBtnClicked();
    void onResBtnClicked();
    void onMinBtnClicked();
    void onCloseBtnClicked();
    void onSearchEditReturnPressed();
    void onSearchKeyword(QString txt);
    void onPasteAndQuery();
    void onSearchEditFocused();
    void onSearchEditUnfocused();
    void onClearSearchEdit();
    void onUseLang(QString lan);
    void onSearchPlaylistUrl(QString url);
    void onPreBtnEnable(bool enable);
    void onBackBtnEnable(bool enable);
    void onReadClipboard();
    void onHelpClicked();
    void onUserInfoUpdate(int type);
    void onShowCurrentPageHistory(int nPageId, bool bShow);
    void onPageActionChanged(int pageId, int action);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void applyWindowButtonStyles();
    void setupPasteButton();
    void resolveWindow();
    void setRedPoint(bool shown);
    void askSuggestions();
    QString currentClipboardUrls() const;

    std::unique_ptr<Ui::TitleWd> m_ui;
    QPointer<QWidget> m_window;
    QString m_lastClipboardUrls;
    QString m_accountText;
    int m_accountState = 0;
    QString m_appliedLanguage;
    QTimer m_suggestionTimer;
    QString m_pendingSuggestion;
};
