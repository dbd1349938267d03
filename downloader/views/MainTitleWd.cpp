/*
 * Runs the bar across the window's top: it turns typing, pasting and button presses into signals
 * for the main window and calls on that window. Typed text starts a timer whose end asks the
 * engine for suggestions; the replies go to the main window, not back here. Return or a URL
 * accepted in the paste dialog leaves as searchKeyword. The clipboard watch compares the URLs now
 * on the clipboard with m_lastClipboardUrls, the list last dealt with, and this decides about the
 * red point and the automatic paste dialog. The window buttons look up the enclosing BaseDialog at
 * each press.
 */
#include "downloader/views/MainTitleWd.h"

#include "common/core/GAnalytics.h"
#include "common/core/Teardown.h"
#include "common/widgets/BaseDialog.h"
#include "common/widgets/FocusLineEdit.h"
#include "common/widgets/IconRedPointButton.h"
#include "common/widgets/ModalRunner.h"
#include "downloader/app/AppInfo.h"
#include "downloader/app/AppTheme.h"
#include "downloader/app/EditionResources.h"
#include "downloader/app/FileUtils.h"
#include "downloader/app/MainWindowSupport.h"
#include "downloader/app/TesselTranslatorManage.h"
#include "downloader/app/TextFormat.h"
#include "downloader/app/UrlTools.h"
#include "downloader/app/ui/Clipboard.h"
#include "downloader/browser/CefBridge.h"
#include "downloader/engine/Spindrel.h"
#include "downloader/storage/Config.h"
#include "downloader/storage/StoragePath.h"
#include "downloader/views/paste/PasteUrlDialog.h"
#include "ui_TitleWd.h"

#include <QIcon>
#include <QPointer>
#include <QResizeEvent>

namespace {

// In the paste button's own coordinates: 8 by 8 pixels, covering x 19 to 26 and y 4 to 11.
const QRect RedPointRect(19, 4, 8, 8);

// Builds the three looks of one button from its object name and picture stem. With the stem
// nav_close they are nav_close, nav_close_hover and, while pressed, nav_close_hover_main, each
// with @2x.png behind it in the edition's folder. A new button needs all three pictures.
QString windowButtonStyle(const QString& name, const QString& stem)
{
    // Quoted: the style-sheet parser rejects an unquoted address with "@" in it.
    return QStringLiteral("QPushButton#%1 {border-radius:4px; background: transparent; image: "
                          "url(\":/image/title_tool/%2/%3@2x.png\"); } QPushButton#%1:hover {image: "
                          "url(\":/image/title_tool/%2/%3_hover@2x.png\"); } QPushButton#%1:pressed {image: "
                          "url(\":/image/title_tool/%2/%3_hover_main@2x.png\");}")
        .arg(name, editionName(), stem);
}

void sendEvent(const char* category, const char* name, const char* parameter, const char* value)
{
    GAnalytics::instance()->sendEvent(
        QLatin1String(category), QLatin1String(name), QLatin1String(parameter), QLatin1String(value));
}

} // namespace

MainTitleWd::MainTitleWd(QWidget* parent)
    : QWidget(parent)
    , m_ui(std::make_unique<Ui::TitleWd>())
    , m_window(parent)
{
    m_ui->setupUi(this);
    setMouseTracking(true);
    applyWindowButtonStyles();
    setCursor(Qt::ArrowCursor);
    setupPasteButton();
    // URLs already on the clipboard at start count as seen, so the first pass of the watch does
    // not open the paste dialog for them.
    rememberClipboardUrls();
    m_ui->label_logo->setPixmap(QPixmap(QStringLiteral(":/image/logo/%1/title_logo.png").arg(editionName())));
    m_ui->appVersion->setText(AppInfo::instance()->version());

    m_suggestionTimer.setSingleShot(true);
    m_suggestionTimer.setInterval(SuggestionDelayMs);
    connect(&m_suggestionTimer, &QTimer::timeout, this, &MainTitleWd::askSuggestions);

    connect(m_ui->title_pasteBtn, &QPushButton::clicked, this, &MainTitleWd::onPasteAndQuery);
    connect(m_ui->title_minbtn, &QPushButton::clicked, this, &MainTitleWd::onMinBtnClicked);
    connect(m_ui->title_maxbtn, &QPushButton::clicked, this, &MainTitleWd::onMaxBtnClicked);
    connect(m_ui->title_resbtn, &QPushButton::clicked, this, &MainTitleWd::onResBtnClicked);
    connect(m_ui->title_closebtn, &QPushButton::clicked, this, &MainTitleWd::onCloseBtnClicked);
    connect(m_ui->title_enterbtn, &QPushButton::clicked, this, &MainTitleWd::onSearchEditReturnPressed);
    connect(m_ui->title_clearbtn, &QPushButton::clicked, this, &MainTitleWd::onClearSearchEdit);
    // textEdited comes from the user's typing alone. Text set by the program must not ask for
    // suggestions, so setSearchText and onClearSearchEdit look after the clear button themselves.
    connect(m_ui->title_searchedit, &QLineEdit::textEdited, this, &MainTitleWd::onSearchKeyword);
    connect(m_ui->title_searchedit, &QLineEdit::returnPressed, this, &MainTitleWd::onSearchEditReturnPressed);
    connect(m_ui->title_searchedit, &FocusLineEdit::sFocus, this, &MainTitleWd::onSearchEditFocused);
    // A click that focused the box has asked already, with the focus.
    connect(m_ui->title_searchedit, &FocusLineEdit::clicked, this, [this] {
        if (!m_ui->title_searchedit->clickGaveFocus())
            onSearchEditFocused();
    });
    connect(m_ui->title_searchedit, &FocusLineEdit::sUnfocus, this, &MainTitleWd::onSearchEditUnfocused);
    connect(m_ui->title_login2btn, &QPushButton::clicked, this, &MainTitleWd::sLoginBtnClicked);
    // Bare pictures inside the search box, without a button frame.
    for (QPushButton* inBox : { m_ui->title_clearbtn, m_ui->title_enterbtn })
        inBox->setStyleSheet(QStringLiteral("QPushButton { border: 0; background: transparent; }"));
    m_ui->title_clearbtn->hide();
    // The window must be known before the next lines, because only a dialog found here gets its
    // state signal connected. The later calls of resolveWindow find the window for a press but
    // connect nothing.
    resolveWindow();
    if (auto* dialog = qobject_cast<BaseDialog*>(m_window.data()))
        connect(dialog, &BaseDialog::windowShowState, this, &MainTitleWd::onWindowShowState);

    retranslate();
    // The casts give the braced list a single element type, without which it does not compile. The
    // restore button starts hidden here and takes turns with the maximize button in
    // onWindowShowState.
    for (QWidget* hidden : {m_ui->title_userwd, static_cast<QWidget*>(m_ui->title_optbtn), m_ui->appLogo,
             static_cast<QWidget*>(m_ui->appVersion), m_ui->widget_4, static_cast<QWidget*>(m_ui->title_resbtn)})
        hidden->hide();
    m_ui->appTitle->setStyleSheet(QStringLiteral("font-size:20px;color: #101417;"));
}

MainTitleWd::~MainTitleWd()
{
    Teardown::detach(this);
}

FocusLineEdit* MainTitleWd::searchEdit() const
{
    return m_ui->title_searchedit;
}

void MainTitleWd::setVersionText(const QString& text)
{
    m_ui->appVersion->setText(text);
}

void MainTitleWd::applyWindowButtonStyles()
{
    const QPair<QPushButton*, const char*> buttons[] = {{m_ui->title_closebtn, "nav_close"},
        {m_ui->title_maxbtn, "nav_max"}, {m_ui->title_minbtn, "nav_min"}, {m_ui->title_optbtn, "nav_option"},
        {m_ui->title_resbtn, "nav_restore"}};
    for (const auto& button : buttons) {
        // The sheet's picture is the whole button: the form's icon would cover its hover state.
        button.first->setIcon(QIcon());
        button.first->setStyleSheet(windowButtonStyle(button.first->objectName(), QLatin1String(button.second)));
    }
}

void MainTitleWd::setupPasteButton()
{
    // One picture serves all four states, so the button's hover and press do not change its icon.
    const QPixmap paste(QStringLiteral(":/image/nav_paste.png"));
    IconRedPointButton* button = m_ui->title_pasteBtn;
    button->setNormalPixmap(paste);
    button->setHoverPixmap(paste);
    button->setPressedPixmap(paste);
    button->setDisabledPixmap(paste);
    const QString background = QStringLiteral("rgba(116, 25, 227, 1)");
    // Without a border of its own the button keeps the platform's bevel, which tints the colour
    // and frames it.
    m_ui->title_pasteWidget->setStyleSheet(m_ui->title_pasteWidget->styleSheet()
        + QStringLiteral("QPushButton#title_pasteBtn { background: %1; color: %3;font-size:14px;font-weight:460;"
                         "border: none; border-radius: 4px; padding: 0 12px;}"
                         "QPushButton#title_pasteBtn:hover { background: %2; }")
              .arg(background, background, AppTheme::instance()->navPasteButtonText()));
}

void MainTitleWd::resolveWindow()
{
    // Climbs from the given parent to the nearest BaseDialog and stores it. If none is found
    // m_window stays as it was, so minimize and close act on the plain parent while maximize does
    // nothing.
    if (qobject_cast<BaseDialog*>(m_window.data()))
        return;
    for (QWidget* widget = m_window ? m_window.data() : parentWidget(); widget; widget = widget->parentWidget()) {
        if (qobject_cast<BaseDialog*>(widget)) {
            m_window = widget;
            return;
        }
    }
}

void MainTitleWd::onWindowShowState(bool showmax)
{
    m_ui->title_maxbtn->setVisible(!showmax);
    m_ui->title_resbtn->setVisible(showmax);
}

void MainTitleWd::onMaxBtnClicked()
{
    // Looked up again at the press, since the bar may have been placed under its dialog after it
    // was constructed.
    resolveWindow();
    if (auto* dialog = qobject_cast<BaseDialog*>(m_window.data()))
        dialog->maximizedOrNormalWindow();
}

void MainTitleWd::onResBtnClicked()
{
    // maximizedOrNormalWindow serves both directions, so the restore button shares the maximize
    // button's path.
    onMaxBtnClicked();
}

void MainTitleWd::onMinBtnClicked()
{
    resolveWindow();
    if (m_window)
        m_window->showMinimized();
}

void MainTitleWd::onCloseBtnClicked()
{
    resolveWindow();
    if (m_window)
        m_window->close();
}

void MainTitleWd::setSearchText(const QString& text)
{
    m_ui->title_searchedit->setText(text);
    m_ui->title_clearbtn->setVisible(!text.isEmpty());
    // After setText the cursor stands at the end, and a long address would show only its tail. At
    // position 0 the host name is in view.
    if (isUrl(text))
        m_ui->title_searchedit->setCursorPosition(0);
}

void MainTitleWd::onOtherSearchTextChanged(QString txt)
{
    setSearchText(txt);
    m_ui->title_clearbtn->setVisible(!txt.isEmpty());
    // Giving up the focus lets the box fall back to its narrow form and the drop-down go, through
    // onSearchEditUnfocused.
    m_ui->title_searchedit->clearFocus();
}

void MainTitleWd::onSearchPlaylistUrl(QString url)
{
    // The main window handles this signal directly and may run its playlist question inside it, so
    // the box shows the address only after that handler has returned.
    emit searchKeyword(url);
    setSearchText(url);
}

void MainTitleWd::setSearchEditExpanded(bool on)
{
    m_ui->title_pasteWidget->setVisible(!on);
    m_ui->title_searchedit->setFixedWidth(on ? 420 : 240);
    // While the box is wide its two inner buttons take no focus. A click on one would otherwise
    // take the focus from the edit, which collapses the box in the middle of the click.
    const Qt::FocusPolicy policy = on ? Qt::NoFocus : Qt::StrongFocus;
    m_ui->title_clearbtn->setFocusPolicy(policy);
    m_ui->title_enterbtn->setFocusPolicy(policy);
}

void MainTitleWd::onSearchEditFocused()
{
    setSearchEditExpanded(true);
    // The answer comes later to the main window, which shows the history only if the edit still
    // has the focus.
    Spindrel::instance()->associateHistory();
}

void MainTitleWd::onSearchEditUnfocused()
{
    // Typing that was waiting for its pause is dropped, so no request goes out after the box was
    // left. The drop-down is hidden with a delay, which leaves a click on one of its entries time
    // to arrive.
    m_suggestionTimer.stop();
    QTimer::singleShot(UnfocusHideDelayMs, this, [this] { emit showAssociate(false); });
    setSearchEditExpanded(false);
}

void MainTitleWd::onClearSearchEdit()
{
    m_suggestionTimer.stop();
    m_ui->title_searchedit->clear();
    m_ui->title_clearbtn->hide();
}

void MainTitleWd::onSearchKeyword(QString txt)
{
    // The button goes by the trimmed text and the request by the raw text. Three spaces hide the
    // button yet start the timer; the main window then drops the suggestions because the
    // simplified text is empty.
    m_ui->title_clearbtn->setVisible(!txt.trimmed().isEmpty());
    if (txt.isEmpty()) {
        m_suggestionTimer.stop();
        emit showAssociate(false);
        return;
    }
    // One request once typing pauses: a reply for every key would only be overtaken by the next.
    m_pendingSuggestion = txt;
    // Starting a running timer begins its wait anew. Keys at 0, 100 and 200 ms lead to one
    // request, at about 450 ms.
    m_suggestionTimer.start();
}

void MainTitleWd::askSuggestions()
{
    // The box may have been changed by the program since the last key, for instance by a picked
    // entry. A request for text that is no longer there is left out.
    if (!m_pendingSuggestion.isEmpty() && m_ui->title_searchedit->text() == m_pendingSuggestion)
        Spindrel::instance()->associate(m_pendingSuggestion);
}

void MainTitleWd::onSearchEditReturnPressed()
{
    // Called directly, because Return leaves the focus in the edit. It stops a waiting suggestion
    // request and hides the list that would otherwise cover the results.
    onSearchEditUnfocused();
    const QString keyword = m_ui->title_searchedit->text().simplified();
    if (keyword.isEmpty())
        return;
    sendEvent("User", "search", "search_type", isUrl(keyword) ? "url" : "keywords");
    sendEvent("User", "search", "search_id", "header");
    emit searchKeyword(keyword);
}

void MainTitleWd::onUseLang(QString lan)
{
    if (lan.isEmpty())
        lan = QStringLiteral("en");
    // From here the value returned by languageFile replaces the argument: the translator and the
    // pages get it as it is, and only m_appliedLanguage turns an empty one into en.
    lan = StoragePath::languageFile(lan);
    m_appliedLanguage = lan.isEmpty() ? QStringLiteral("en") : lan;
    TesselTranslatorManage::instance()->setLanguage(lan);
    if (CefBridge* bridge = CefBridge::instance()) {
        bridge->languageChange(lan);
        bridge->sendGtagClientEvent(12, lan);
    }
}

void MainTitleWd::resizeEvent(QResizeEvent* event)
{
    QRect sys = m_ui->title_syswd->geometry();
    // QRect's right edge is the last pixel inside, hence the extra 1. In a bar 1000 wide the
    // buttons end at 989, which leaves 10 pixels free; the account area then ends 16 pixels before
    // them.
    sys.moveRight(width() - 1 - 10);
    m_ui->title_syswd->move(sys.topLeft());
    QRect user = m_ui->title_userwd->geometry();
    user.moveRight(sys.left() - 1 - 16);
    m_ui->title_userwd->move(user.topLeft());
    // The stored language is applied when it differs from the one in use: re-applying it on every
    // resize would retranslate every view and reload every page's language while the user drags.
    QString stored = StoragePath::readLanguageFile();
    if (stored.isEmpty())
        stored = QStringLiteral("en");
    // An empty language means English on both sides, so an empty value and en compare as equal and
    // nothing is applied again.
    QString current = TesselTranslatorManage::instance()->language();
    if (current.isEmpty())
        current = QStringLiteral("en");
    if (stored != current && isInterfaceLanguage(stored))
        onUseLang(stored);
    QWidget::resizeEvent(event);
}

void MainTitleWd::onLanguageChangedNotify()
{
    retranslate();
}

void MainTitleWd::retranslate()
{
    // Puts the form's texts back into its widgets, so the texts set by the program have to follow
    // it.
    m_ui->retranslateUi(this);
    // The form's own text is a placeholder; the title is the program's name in every language.
    m_ui->appTitle->setText(QStringLiteral("Downloader"));
    if (m_accountState == 0)
        m_accountText = tr("Login");
    if (!m_accountText.isEmpty())
        m_ui->title_login2btn->setText(QCoreApplication::translate("TitleWd", m_accountText.toUtf8().constData()));
    m_ui->title_pasteBtn->setToolTip(smallTextHtml(tr("Paste URL")));
    m_ui->title_minbtn->setToolTip(smallTextHtml(tr("Minimize")));
    m_ui->title_maxbtn->setToolTip(smallTextHtml(tr("Maximize")));
    m_ui->title_resbtn->setToolTip(smallTextHtml(tr("Restore")));
    m_ui->title_closebtn->setToolTip(smallTextHtml(tr("Close")));
}

QString MainTitleWd::currentClipboardUrls() const
{
    return joinedUrlList(extractUrls(clipboardText().trimmed()));
}

void MainTitleWd::rememberClipboardUrls()
{
    // Stores the list in the joined form that checkClipboard compares with. The two must be built
    // alike, or URLs already seen would look new.
    m_lastClipboardUrls = currentClipboardUrls();
}

bool MainTitleWd::isRedPointShown() const
{
    // Asked relative to the button, so the answer holds while the window itself is hidden.
    return m_ui->title_pasteBtn->redPoint().isVisibleTo(m_ui->title_pasteBtn);
}

void MainTitleWd::setRedPoint(bool shown)
{
    m_ui->title_pasteBtn->setRedPointGeometry(shown, RedPointRect);
}

void MainTitleWd::checkClipboard()
{
    // Goes through the cheap answers first: no URL, or a list already seen, or a paste dialog
    // already open, clears the red point and ends the pass. One URL of a supported site is enough
    // for the rest.
    const QStringList urls = extractUrls(clipboardText().trimmed());
    if (urls.isEmpty()) {
        setRedPoint(false);
        return;
    }
    if (joinedUrlList(urls) == m_lastClipboardUrls || PasteUrlDialog::isOpen()) {
        setRedPoint(false);
        return;
    }
    const QString text = clipboardText().trimmed();
    bool supported = false;
    for (const QString& url : extractUrls(text)) {
        if (Spindrel::instance()->isUrlInSupportedSites(url)) {
            supported = true;
            break;
        }
    }
    if (!supported)
        return;
    setRedPoint(true);
    // With the automatic dialog turned off the list is not remembered, so the red point stays
    // until the paste button's dialog has been used.
    if (Config::instance()->getPasteurlNoautoclipboard())
        return;
    // The watch goes on ticking inside the dialog's event loop, where PasteUrlDialog::isOpen keeps
    // a second dialog from opening. The dialog belongs to the window; had it gone meanwhile, the
    // pointer is null and the delete does nothing.
    QPointer<PasteUrlDialog> dialog = new PasteUrlDialog(window());
    dialog->setUrlText(text);
    connect(dialog, &PasteUrlDialog::sSearchUrl, this, &MainTitleWd::onSearchPlaylistUrl);
    ModalRunner::exec(dialog);
    delete dialog.data();
    sendEvent("User", "paste_url_popup", "auto_popup", "1");
    // Reads the clipboard afresh, so URLs copied while the dialog was up count as seen too.
    rememberClipboardUrls();
}

void MainTitleWd::onPasteAndQuery()
{
    GAnalytics::instance()->sendEvent(QStringLiteral("paste_url_button"));
    const QString text = clipboardText().trimmed();
    QWidget* host = window();
    QPointer<PasteUrlDialog> dialog = new PasteUrlDialog(host);
    dialog->setBallStartPoint(m_ui->title_pasteBtn->mapToGlobal(QPoint(50, 15)));
    // Other clipboard text is not put into the dialog, which then opens without it.
    if (matchesUrlPattern(text))
        dialog->setUrlText(text);
    connect(dialog, &PasteUrlDialog::sSearchUrl, this, &MainTitleWd::onSearchPlaylistUrl);
    connect(dialog, &PasteUrlDialog::sShowSettingPage, this, &MainTitleWd::sShowSettingPage);
    // The size must be final before the position is worked out from it. A dialog 600 wide over a
    // host 1000 wide starts at x 500 - 300 = 200, mapped to the screen.
    dialog->adjustSize();
    dialog->move(host->mapToGlobal(
        QPoint(host->width() / 2 - dialog->width() / 2, host->height() / 2 - dialog->height() / 2)));
    ModalRunner::exec(dialog);
    delete dialog.data();
    rememberClipboardUrls();
}

void MainTitleWd::onPreBtnEnable(bool) {}
void MainTitleWd::onBackBtnEnable(bool) {}
void MainTitleWd::onReadClipboard() {}
void MainTitleWd::onHelpClicked() {}
void MainTitleWd::onUserInfoUpdate(int) {}
void MainTitleWd::onShowCurrentPageHistory(int, bool) {}
void MainTitleWd::onPageActionChanged(int, int) {}
