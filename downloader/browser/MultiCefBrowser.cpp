/*
 * Runs one browser tab: an address bar with navigation buttons above a web view, plus a download
 * button, a tip and a parse panel that float over the page. An address enters through loadUrl and
 * goes to the shared CefBridge with the tab's view id; the bridge's notices come back to the slots
 * here, which drop those meant for other ids. m_address, the current address, decides whether the
 * download button appears and what a click on it does, and m_closeState says whether the panel is
 * open.
 */
#include "downloader/browser/MultiCefBrowser.h"

#include "common/browser/CefViewWidget.h"
#include "common/browser/PageAnswerProbe.h"
#include "common/core/DeploymentSettings.h"
#include "common/core/Teardown.h"
#include "common/widgets/ArrowWidget.h"
#include "common/widgets/BallWd.h"
#include "common/widgets/BaseDialog.h"
#include "common/widgets/FocusLineEdit.h"
#include "common/widgets/KitServices.h"
#include "common/widgets/OfflinePage.h"
#include "downloader/app/EditionResources.h"
#include "downloader/app/Pages.h"
#include "downloader/app/TesselTranslatorManage.h"
#include "downloader/app/TextFormat.h"
#include "downloader/app/UrlTools.h"
#include "downloader/browser/CefBridge.h"
#include "downloader/browser/WebParseWd.h"
#include "downloader/browser/bridge/ScriptText.h"
#include "downloader/storage/Config.h"

#include <QDebug>
#include <QLabel>
#include <QPropertyAnimation>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace {

const char Accent[] = "rgba(185, 125, 255, 1)";

// The bubble under a site's sign-in button. %1 message, %2 accent, %3 button text, %4 font sheet,
// %5 the elements to decorate; every value arrives as the content of a quoted string. A page can
// report more than one finished load (a late one of the page before, a site's own navigation), so
// what is already there is left as it is.
const char HintScript[] = R"JS(
(function () {
  var message = '%1', accent = '%2', loginText = '%3';
  var mark = 'data-sign-in-hint';
  if (!document.head.querySelector('link[' + mark + ']')) {
    var font = document.createElement('link');
    font.rel = 'stylesheet';
    font.href = '%4';
    font.setAttribute(mark, '');
    document.head.appendChild(font);
  }
  var targets = %5;
  for (var i = 0; i < targets.length; ++i) {
    var element = targets[i];
    if (element.querySelector(':scope > div[' + mark + ']'))
      continue;
    var box = element.getBoundingClientRect();
    var bubble = document.createElement('div');
    bubble.setAttribute(mark, '');
    var s = bubble.style;
    s.position = 'absolute'; s.background = accent; s.color = '#FFFFFF'; s.width = '210px';
    s.padding = '20px 24px 24px 20px'; s.textAlign = 'center'; s.wordWrap = 'break-word';
    s.whiteSpace = 'normal'; s.fontFamily = 'Poppins'; s.fontSize = '14px'; s.fontWeight = '400';
    s.lineHeight = '24px'; s.borderRadius = '8px'; s.right = '-13px'; s.top = '48px';
    bubble.appendChild(document.createTextNode(message));
    var button = document.createElement('button');
    var b = button.style;
    b.background = '#FFFFFF'; b.color = accent; b.border = 'none'; b.borderRadius = '4px';
    b.fontFamily = 'Poppins'; b.fontSize = '14px'; b.fontWeight = '500'; b.lineHeight = '16px';
    b.height = '28px'; b.minWidth = '88px'; b.padding = '6px 20px'; b.marginTop = '16px'; b.cursor = 'pointer';
    button.textContent = loginText;
    bubble.appendChild(button);
    var arrow = document.createElement('div');
    var a = arrow.style;
    a.width = '0'; a.height = '0'; a.position = 'absolute'; a.top = '-6px'; a.right = (box.width / 2) + 'px';
    a.borderLeft = '6px solid transparent'; a.borderRight = '6px solid transparent';
    a.borderBottom = '6px solid ' + accent;
    bubble.appendChild(arrow);
    element.style.position = 'relative';
    element.appendChild(bubble);
  }
})();
)JS";

QString deploymentValue(const char* key)
{
    return DeploymentSettings::instance().value(QString::fromLatin1(key));
}

QPushButton* navButton(QWidget* parent, const char* name, const QRect& geometry, const QString& icon,
                       const QString& disabledIcon)
{
    auto* button = new QPushButton(parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setGeometry(geometry);
    button->setCursor(Qt::PointingHandCursor);
    button->setFocusPolicy(Qt::NoFocus);
    QIcon pictures;
    pictures.addFile(icon, QSize(), QIcon::Normal);
    pictures.addFile(disabledIcon, QSize(), QIcon::Disabled);
    button->setIcon(pictures);
    return button;
}

} // namespace

QString MultiCefBrowser::ownSiteHost()
{
    return QUrl(deploymentValue("makerWebSite")).host();
}

QString MultiCefBrowser::signInHintScript(const QString& address, const QString& message, const QString& accent,
                                          const QString& loginText)
{
    QString targets;
    if (address.contains(QLatin1String("tiktok"))) {
        targets = QStringLiteral("document.querySelectorAll('[id*=\"header-login-button\"]')");
    } else if (address.contains(QLatin1String("youtube"))) {
        // Keeps the labelled elements whose link leads to the sign-in page. The link is looked for
        // around the element, then inside it, and failing both the element itself is asked; one
        // without an href counts as empty text.
        targets = QStringLiteral("Array.prototype.filter.call(document.querySelectorAll('[aria-label]'), function (e) {"
                                 " var link = e.closest('a') || e.querySelector('a') || e;"
                                 " return String(link.href || '').indexOf('%1') >= 0; })")
                      .arg(ScriptText::quoted(deploymentValue("googleSignInPage")));
    } else {
        return QString();
    }
    const QString fonts = deploymentValue("webFontService")
        + QStringLiteral("/css2?family=Poppins:wght@400;500&display=swap");
    // One arg() call with all the values replaces the markers in a single pass. Chained calls
    // would search the text already filled in, so a "%2" inside a translated message would be
    // replaced too. The targets go in unquoted because they are an expression.
    return QString::fromLatin1(HintScript)
        .arg(ScriptText::quoted(message), ScriptText::quoted(accent), ScriptText::quoted(loginText),
             ScriptText::quoted(fonts), targets);
}

MultiCefBrowser::MultiCefBrowser(CefViewWidget* view, QWidget* parent)
    : QWidget(parent)
    , m_view(view)
{
    setObjectName(QStringLiteral("MultiCefBrowser"));
    // The widget is still hidden, so Qt holds the resize event back until it is first shown.
    // resizeEvent uses the children created below and would otherwise meet them unset.
    resize(683, 449);

    m_barBackground = new QWidget(this);
    m_barBackground->setObjectName(QStringLiteral("link_bgwd"));
    m_barBackground->setGeometry(0, 0, 671, 45);
    m_prevBtn = navButton(this, "link_prebtn", QRect(23, 5, 24, 24), QStringLiteral(":/image/sites_tabs_prev@2x.png"),
                          QStringLiteral(":/image/sites_tabs_prev_disable@2x.png"));
    m_forwardBtn = navButton(this, "link_forwardkbtn", QRect(60, 5, 24, 24),
                             QStringLiteral(":/image/sites_tabs_next@2x.png"),
                             QStringLiteral(":/image/sites_tabs_next_disable@2x.png"));
    m_refreshBtn = navButton(this, "link_refreshbtn", QRect(96, 5, 24, 24),
                             QStringLiteral(":/image/sites_tabs_reload@2x.png"),
                             QStringLiteral(":/image/sites_tabs_reload_disable@2x.png"));
    m_refreshBtn->setStyleSheet(
        QStringLiteral("QToolTip { font-size: 8pt; font-family: 'Open Sans', Arial; color: #333333; }"));
    m_input = new FocusLineEdit(this);
    m_input->setObjectName(QStringLiteral("llink_input"));
    m_input->setGeometry(133, 5, 391, 23);
    m_helpContainer = new QWidget(this);
    m_helpContainer->setObjectName(QStringLiteral("link_dw_containwd"));
    m_helpContainer->setGeometry(620, 5, 31, 31);
    m_helpBtn = new QPushButton(m_helpContainer);
    m_helpBtn->setObjectName(QStringLiteral("link_helpbtn"));
    m_helpBtn->setGeometry(0, 0, 24, 24);
    m_helpBtn->setIconSize(QSize(22, 22));
    m_helpBtn->setCursor(Qt::PointingHandCursor);
    m_helpBtn->setFocusPolicy(Qt::NoFocus);
    m_cefArea = new QWidget(this);
    m_cefArea->setObjectName(QStringLiteral("cef_wd"));
    m_cefArea->setGeometry(0, 50, 671, 391);
    setTabOrder(m_input, m_prevBtn);
    setTabOrder(m_prevBtn, m_forwardBtn);
    setTabOrder(m_forwardBtn, m_refreshBtn);
    setTabOrder(m_refreshBtn, m_helpBtn);
    retranslateUi();

    // The view, the offline label and the unreachable page share this layout. showOfflineState
    // leaves at most one of them visible, and that one fills the area.
    auto* layout = new QVBoxLayout(m_cefArea);
    layout->setContentsMargins(0, 0, 0, 0);
    if (view) {
        layout->addWidget(view);
        m_viewId = view->viewId();
        // Kept apart because onBack sets m_viewId to -1 while the view stays registered under its
        // old id; loadUrl and onTryAgain fall back on this copy.
        m_registeredViewId = m_viewId;
    }
    // In the view's place while the tab has no address and no page server is configured.
    m_offline = new QLabel(m_cefArea);
    m_offline->setObjectName(QStringLiteral("link_offline"));
    m_offline->setAlignment(Qt::AlignCenter);
    m_offline->setWordWrap(true);
    m_offline->setTextFormat(Qt::PlainText);
    m_offline->setStyleSheet(QStringLiteral("QLabel#link_offline { background: #FAFAFA; color: #9C9C9C;"
                                            " font-family: 'Open Sans', Arial; font-size: 14px; padding: 24px; }"));
    m_offline->hide();
    layout->addWidget(m_offline);
    m_unreachable = new OfflinePage(m_cefArea);
    m_unreachable->hide();
    layout->addWidget(m_unreachable);
    connect(m_unreachable, &OfflinePage::sTryAgain, this, &MultiCefBrowser::onTryAgain);
    m_answerProbe = new PageAnswerProbe(this);
    connect(m_answerProbe, &PageAnswerProbe::sAnswered, this, [this](int status) {
        // An answer that is no error (the page is back) says as little as none did.
        m_unreachable->setAnswerStatus(status >= 400 ? status : 0);
    });
    if (view)
        connect(view, &CefViewWidget::sPageReached, this, &MultiCefBrowser::onPageReached);

    // The tip, the panel and the button are normally children of an outer widget, not of the tab,
    // so they can reach past the tab's own rectangle. In return setVisible, the placing methods
    // and the destructor have to look after them by hand.
    QWidget* floating = floatParent();
    m_arrow = new ArrowWidget(floating);
    m_arrow->setArrowDirection(ArrowWidget::Right);
    m_arrow->hide();
    m_arrow->setText(tr("Click here to download music & video"));

    m_parsePanel = new WebParseWd(floating);
    m_parsePanel->hide();
    connect(m_parsePanel, &WebParseWd::sHideAndStopParse, this, &MultiCefBrowser::onHideAndStopParse);
    connect(m_parsePanel, &WebParseWd::sHideWd, this, &MultiCefBrowser::onHideWebParseWd);

    m_parseBtn = new QPushButton(floating);
    m_parseBtn->setObjectName(QStringLiteral("link_parsebtn"));
    m_parseBtn->setGeometry(504, 290, 56, 56);
    m_parseBtn->setCursor(Qt::PointingHandCursor);
    m_parseBtn->hide();
    m_parseBtn->setToolTip(smallTextHtml(tr("Fast Download button")));
    m_parseBtn->setProperty("state", QStringLiteral("download"));

    m_helpContainer->setStyleSheet(m_helpContainer->styleSheet()
                                   + QStringLiteral("QPushButton#link_helpbtn:hover { background: %1; }")
                                         .arg(QLatin1String(Accent)));
    m_helpBtn->setStyleSheet(QStringLiteral("QPushButton{border-image:url(:/image/sites_tabs_help_%1.png)}"
                                            "QPushButton#link_helpbtn:hover {background: %2; }")
                                 .arg(editionName(), QLatin1String(Accent)));

    connect(m_helpBtn, &QPushButton::clicked, this, &MultiCefBrowser::showHelp);
    connect(m_prevBtn, &QPushButton::clicked, this, &MultiCefBrowser::onBack);
    connect(m_forwardBtn, &QPushButton::clicked, this, &MultiCefBrowser::onForward);
    connect(m_refreshBtn, &QPushButton::clicked, this, &MultiCefBrowser::onReload);
    connect(m_parseBtn, &QPushButton::clicked, this, &MultiCefBrowser::onParseBtnClicked);
    connect(m_input, &QLineEdit::returnPressed, this, &MultiCefBrowser::onReturnPressed);
    if (CefBridge* bridge = CefBridge::instance()) {
        connect(bridge, &CefBridge::loadFinished, this, &MultiCefBrowser::onLoadFinished);
        connect(bridge, &CefBridge::iconChanged, this, &MultiCefBrowser::onIconChanged);
        connect(bridge, &CefBridge::titleChanged, this, &MultiCefBrowser::onTitleChanged);
        connect(bridge, &CefBridge::urlChanged, this, &MultiCefBrowser::onUrlChanged);
    }

    m_ball = new BallWd(KitServices::mainWindow() ? KitServices::mainWindow() : floating);
    m_ball->setAnimationTarget(nullptr);

    m_prevBtn->setEnabled(false);
    m_forwardBtn->setEnabled(false);
    // The first call came before m_offline existed and skipped its text, so this second one fills
    // it in.
    retranslateUi();
    showOfflineState();
}

MultiCefBrowser::~MultiCefBrowser()
{
    Teardown::detach(this);
    // The tab's own children go with it, but these normally hang on outer widgets and would stay
    // behind. Where floatParent() returned the tab itself, deleting a child takes it off the
    // parent's list, so nothing is freed twice.
    delete m_ball;
    delete m_parsePanel;
    delete m_arrow;
    delete m_parseBtn;
}

// Prefers the grandparent, then the parent, then the tab itself, so the result is not null. mapTo
// needs an ancestor or the widget itself, which all three are.
QWidget* MultiCefBrowser::floatParent() const
{
    QWidget* parent = parentWidget();
    if (parent && parent->parentWidget())
        return parent->parentWidget();
    return parent ? parent : const_cast<MultiCefBrowser*>(this);
}

void MultiCefBrowser::retranslateUi()
{
    setWindowTitle(QStringLiteral("MultiCefBrowser"));
    m_refreshBtn->setToolTip(tr("Refresh"));
    m_helpBtn->setToolTip(tr("<html><head/><body><p><span style=\" font-family:'Open Sans','Arial'; font-size:8pt; "
                             "color:#333333;\">How to download</span></p></body></html>"));
    if (m_offline) {
        m_offline->setText(tr("The start page is not available.") + QLatin1Char('\n')
                           + tr("Type the address of a site in the box above."));
    }
}

bool MultiCefBrowser::isOffline() const
{
    return m_address.isEmpty() && CefBridge::pageUrl(PAGE_BROWSER_TAB).isEmpty();
}

void MultiCefBrowser::showOfflineState()
{
    const bool offline = isOffline();
    const bool unreachable = !offline && m_pageServerFailed;
    m_offline->setVisible(offline);
    m_unreachable->setVisible(unreachable);
    if (m_view)
        m_view->setVisible(!offline && !unreachable);
}

void MultiCefBrowser::onPageReached(bool reached)
{
    // Only our own pages get the offline state; a site the user opened keeps the engine's answer.
    const QUrl server(CefBridge::pageUrl(PAGE_BROWSER_TAB));
    const QUrl page(m_address);
    // Host and port must both match; the scheme is not compared. port() is -1 where an address
    // names none, so an address that spells out its default port does not match one that leaves it
    // out.
    const bool ours = !server.host().isEmpty() && page.host() == server.host() && page.port() == server.port();
    const bool failedBefore = m_pageServerFailed;
    m_pageServerFailed = !reached && ours;
    // Nothing to download from the offline page; the button comes back with the page.
    if (m_pageServerFailed) {
        m_parseBtn->hide();
        // The engine fails a page the same way whether the server answered an error or not at
        // all; only the first is worth telling the user to check the connection for.
        if (!failedBefore)
            m_unreachable->setAnswerStatus(-1);
        // Runs on repeated failures too, but the status was reset to -1 only for the first, so
        // during a retry the page keeps what the last probe reported. The answer arrives in the
        // constructor's lambda: 503 is passed on as 503, 200 turns into 0.
        m_answerProbe->start(page);
    }
    else if (failedBefore && isVisible())
        m_parseBtn->setVisible(!showsOwnSite());
    // A hidden tab is left alone, since showing the view here would undo the hide in setVisible;
    // setVisible(true) catches up.
    if (isVisible())
        showOfflineState();
}

// Goes straight to the bridge, because loadUrl would clear m_pageServerFailed and bring the view
// back before the outcome is known. onPageReached ends the state.
void MultiCefBrowser::onTryAgain()
{
    // The offline state stays until the page is there, so the engine's error page never flashes up.
    if (CefBridge* bridge = CefBridge::instance())
        bridge->loadUrl(m_view, m_viewId == -1 ? m_registeredViewId : m_viewId, m_address);
}

void MultiCefBrowser::onLanguageChangedNotify()
{
    retranslateUi();
    // m_tooltipText holds the untranslated source text, so it can be looked up again in the new
    // language. It is empty until setParseButtonClose has first set it.
    if (!m_tooltipText.isEmpty())
        m_parseBtn->setToolTip(smallTextHtml(tr(m_tooltipText.toUtf8().constData())));
}

bool MultiCefBrowser::showsOwnSite() const
{
    const QString host = ownSiteHost();
    // The host may stand anywhere in the address, also in a path or a query. The empty test
    // matters because contains() is true for an empty string, which would hide the button on all
    // sites.
    return !host.isEmpty() && m_address.contains(host);
}

void MultiCefBrowser::setParseButtonClose(bool close)
{
    // Repeated calls with the same state end here, so callers need not check first. m_styled lets
    // the first call through even if the state is unchanged, since without it the button would
    // have no picture.
    if (close == m_closeState && m_styled)
        return;
    m_styled = true;
    m_closeState = close;
    QString image;
    if (close) {
        image = QStringLiteral("parse_btn_close\\@2x.png");
        m_parsePanel->show();
        m_parseBtn->setProperty("state", QStringLiteral("close"));
        m_tooltipText = QStringLiteral("Close");
    } else {
        image = QStringLiteral("parse_btn_download\\@2x_%1.png").arg(editionName());
        m_parsePanel->hide();
        m_tooltipText = QStringLiteral("Fast Download button");
        m_parseBtn->setProperty("state", QStringLiteral("download"));
    }
    m_parseBtn->setStyleSheet(
        QStringLiteral("QPushButton#link_parsebtn { border-radius: 28px; background: transparent; border: none;"
                       " image: url(:/image/%1); }"
                       "QPushButton#link_parsebtn:hover { border-color: #00ffffff; border-width: 2px 1px 1px 2px; }"
                       "QPushButton#link_parsebtn:pressed { border-color: #00ffffff; border-width: 2px 2px 2px 2px; }")
            .arg(image));
    // The two texts the tool tip can show, for the translation catalogues.
    static const char* const Texts[] = {QT_TR_NOOP("Close"), QT_TR_NOOP("Fast Download button")};
    Q_UNUSED(Texts)
    m_parseBtn->setToolTip(smallTextHtml(tr(m_tooltipText.toUtf8().constData())));
}

// Hiding the button also changes where the panel goes: placeParsePanel then covers the web area
// instead of standing beside the button. Does nothing on a blank tab, so the flag keeps its old
// value there.
void MultiCefBrowser::setParseButtonHidden(bool hidden)
{
    if (isBlank() || hidden == m_parseButtonHidden)
        return;
    m_parseBtn->setVisible(!hidden);
    m_parseButtonHidden = hidden;
    placeParsePanel();
}

void MultiCefBrowser::setParseButtonVisible(bool visible)
{
    m_parseBtn->setVisible(visible);
}

bool MultiCefBrowser::isBlank()
{
    CefBridge* bridge = CefBridge::instance();
    return !bridge || bridge->currentUrl(m_viewId).isEmpty();
}

// Reaches the view through m_viewId, so it has to run while that id is still set; onBack resets it
// only afterwards. setVisible(false) also hides the view and the panel.
void MultiCefBrowser::stopPage()
{
    if (CefBridge* bridge = CefBridge::instance())
        bridge->loadUrl(nullptr, m_viewId, QStringLiteral("about:blank"));
    m_parseBtn->hide();
    m_arrow->hide();
    setVisible(false);
    qDebug() << "[link_parsebtn stop]";
}

int MultiCefBrowser::loadUrl(QString url, bool newTab)
{
    Q_UNUSED(newTab)
    m_input->setText(CefBridge::isDownloadStartPage(url) ? QString() : url);
    setParseButtonClose(false);
    m_arrow->hide();
    m_address = url;
    m_pageServerFailed = false;
    showOfflineState();
    m_parseBtn->setVisible(!showsOwnSite() && !url.isEmpty());
    // A page that went blank loads through the id its view is registered under.
    if (m_viewId == -1)
        m_viewId = m_registeredViewId;
    // Without an address (no page server for the start page) nothing is loaded.
    CefBridge* bridge = CefBridge::instance();
    if (bridge && !url.isEmpty())
        bridge->loadUrl(m_view, m_viewId, url);
    // Sent once the load has been requested, not when it is done; it goes out even for an empty
    // address.
    emit pageLoaded();
    QTimer::singleShot(ShakeDelayMs, this, &MultiCefBrowser::onShakeWindow);
    return m_viewId;
}

QRect MultiCefBrowser::helpButtonRect() const
{
    auto* main = qobject_cast<BaseDialog*>(KitServices::mainWindow());
    // The stored rectangle is in screen coordinates from the last resize, and moving the window
    // resizes nothing. So the shift of the window's content rectangle since then is added: from
    // (100, 100) to (130, 110) moves the result by (30, 10).
    const QPoint moved = main ? main->contentRect().topLeft() - m_mainContentRect.topLeft() : QPoint();
    return QRect(m_helpButtonRect.topLeft() + moved, m_helpButtonRect.size());
}

QRect MultiCefBrowser::parseButtonRect() const
{
    auto* main = qobject_cast<BaseDialog*>(KitServices::mainWindow());
    const QPoint moved = main ? main->contentRect().topLeft() - m_mainContentRect.topLeft() : QPoint();
    return QRect(m_parseButtonRect.topLeft() + moved, m_parseButtonRect.size());
}

// The bridge announces the loads of all tabs, so other ids are dropped, and -1 as well, which
// stands for a tab gone blank. Then the navigation buttons are brought up to date, and on YouTube
// and TikTok the sign-in hint is scheduled, whether the load succeeded or not.
void MultiCefBrowser::onLoadFinished(int page, bool ok)
{
    Q_UNUSED(ok)
    if (page != m_viewId || m_viewId == -1)
        return;
    CefBridge* bridge = CefBridge::instance();
    m_prevBtn->setEnabled(bridge->canGoBack(m_viewId));
    m_forwardBtn->setEnabled(bridge->canGoForward(m_viewId));

    if (!m_address.contains(QLatin1String("youtube")) && !m_address.contains(QLatin1String("tiktok")))
        return;
    const bool tiktok = m_address.contains(QLatin1String("tiktok"));
    const QString message = tiktok
        ? tr("Authorize TikTok to unlock downloads of Favorites, Liked, and private videos.")
        : tr("Authorize YouTube to unlock downloads of age-restricted videos, watch later, liked videos, and private "
             "content.");
    const QString script = signInHintScript(tiktok ? QStringLiteral("tiktok") : QStringLiteral("youtube"), message,
                                            QLatin1String(Accent), tr("Log in"));
    const int viewId = m_viewId;
    // Not bound to the page: it carries only the view id, which reaches nothing once the view is gone.
    QTimer::singleShot(HintDelayMs, CefBridge::instance(), [viewId, script] {
        if (CefBridge* b = CefBridge::instance())
            b->runJs(viewId, script, false);
    });
    Config::instance()->setYtTip(true);
}

void MultiCefBrowser::onIconChanged(int page, QIcon icon)
{
    if (page == m_viewId && m_viewId != -1)
        emit iconChanged(icon);
}

void MultiCefBrowser::onTitleChanged(int page, QString title)
{
    if (page == m_viewId && m_viewId != -1)
        emit titleChanged(page, title);
}

void MultiCefBrowser::onUrlChanged(int page, QUrl url)
{
    if (page != m_viewId || m_viewId == -1)
        return;
    CefBridge* bridge = CefBridge::instance();
    m_prevBtn->setEnabled(bridge->canGoBack(m_viewId));
    m_forwardBtn->setEnabled(bridge->canGoForward(m_viewId));
    m_arrow->hide();
    const QString text = url.toString();
    // The start page's addresses made in different minutes are the same page.
    const bool startPage = CefBridge::isDownloadStartPage(text) && CefBridge::isDownloadStartPage(m_address);
    // A change of letter case alone is ignored. Anything else, such as a redirect or a link
    // followed in the page, becomes the address that the download button and the site checks work
    // with.
    if (text.compare(m_address, Qt::CaseInsensitive) != 0 && !startPage) {
        m_address = text;
        m_input->setText(text);
    }
}

void MultiCefBrowser::onBack()
{
    CefBridge* bridge = CefBridge::instance();
    if (bridge->canGoBack(m_viewId)) {
        bridge->goBack(m_viewId);
    } else {
        stopPage();
        // Set after stopPage, which still needs the id. From here the slots for the bridge's
        // notices ignore this view, and so any late ones of about:blank, until loadUrl puts the id
        // back.
        m_viewId = -1;
        m_input->clear();
        m_prevBtn->setEnabled(false);
        m_forwardBtn->setEnabled(false);
        m_parseBtn->hide();
        emit backToBlank();
    }
    setParseButtonClose(false);
}

void MultiCefBrowser::onForward()
{
    CefBridge::instance()->goForward(m_viewId);
    setParseButtonClose(false);
}

void MultiCefBrowser::onReload()
{
    setParseButtonClose(false);
    // setParseButtonClose returns early when the button already shows the download state, so the
    // panel is hidden here in any case.
    m_parsePanel->hide();
    CefBridge::instance()->reload(m_viewId);
}

void MultiCefBrowser::onReturnPressed()
{
    QString address = m_input->text().trimmed();
    // An empty box asks for the start page. The search for a scheme begins at index 1, so a "://"
    // at the very start does not count as one and gets the prefix, just as a bare host name does.
    if (address.isEmpty())
        address = CefBridge::pageUrl(PAGE_BROWSER_TAB);
    else if (address.indexOf(QLatin1String("://"), 1) < 0)
        address = tr("http://") + address;
    setParseButtonClose(false);
    m_parsePanel->hide();
    loadUrl(address, false);
    emit pageLoaded();
}

// In the download state the address decides: one that cannot be parsed brings the tip, a list or
// account address goes to the playlist search, and the panel stays closed for both. In the close
// state neither test runs, so the panel can be shut whatever the address is.
void MultiCefBrowser::onParseBtnClicked()
{
    m_arrow->hide();
    if (m_parseBtn->property("state").toString() == QLatin1String("download")) {
        if (!isParsablePageUrl(m_address)) {
            m_arrow->setText(tr("Nothing to parse. Please play videos or audio files first."));
            m_arrow->setTipEnabled(true);
            placeParseButton();
            m_arrow->show();
            return;
        }
        if (isSearchListUrl(m_address) || isTikTokPlaylistUrl(m_address) || isTikTokAccountUrl(m_address)
            || isTikTokTagUrl(m_address) || isTikTokSearchUrl(m_address)) {
            Pages::instance()->searchPlaylistUrl(m_address);
            return;
        }
    }
    // setParseButtonClose flips m_closeState, so the test after it sees the new state: with false
    // before, the panel opens, the flag becomes true and the panel gets the address. On closing it
    // gets none.
    m_parsePanel->setVisible(!m_closeState);
    setParseButtonClose(!m_closeState);
    if (m_closeState)
        m_parsePanel->setUrl(m_address);
}

void MultiCefBrowser::onBallAnimation()
{
    QWidget* main = KitServices::mainWindow();
    const QPoint origin = main ? main->geometry().topLeft() : QPoint();
    m_ball->animation(origin + QPoint(162, 320));
}

// QWidget's show() and hide() end up here too, which is how the floating button and panel follow
// the tab. m_closeState outlives the hiding, so a panel that was open comes back with the tab.
void MultiCefBrowser::setVisible(bool visible)
{
    QWidget::setVisible(visible);
    m_parseBtn->setVisible(visible && !isBlank() && !showsOwnSite() && !m_pageServerFailed);
    if (visible) {
        showOfflineState();
        m_parsePanel->setVisible(m_closeState);
    } else {
        if (m_view)
            m_view->hide();
        m_parsePanel->hide();
    }
}

void MultiCefBrowser::onHideAndStopParse()
{
    // Stands in for a click: with the panel open the state is "close", so the address tests are
    // skipped and the panel shuts.
    onParseBtnClicked();
}

void MultiCefBrowser::onHideWebParseWd()
{
    m_parsePanel->hide();
    setParseButtonClose(false);
}

void MultiCefBrowser::onShakeWindow()
{
    // Nothing to download from our offline page: no tip, no button.
    if (m_pageServerFailed)
        return;
    m_arrow->setTipEnabled(Config::instance()->canShowDownloadTip());
    m_arrow->setVisible(!showsOwnSite());
    if (m_viewId != -1)
        m_parseBtn->setVisible(!showsOwnSite());
    const QPoint start = m_parseBtn->pos();
    // Owned by the button: a page closed while the button bobs takes the animation with it.
    auto* bob = new QPropertyAnimation(m_parseBtn, "pos", m_parseBtn);
    bob->setDuration(2500);
    bob->setLoopCount(1);
    // Ten equal steps of 250 ms swing 12 pixels around the resting place: a button at y 290 goes
    // 302, 278, 302 and so on, is at 278 at nine tenths, and ends at 290, where it stood.
    bob->setKeyValueAt(0, QPoint(start.x(), start.y() + 12));
    for (int i = 1; i < 10; ++i)
        bob->setKeyValueAt(i / 10.0, QPoint(start.x(), start.y() + (i % 2 == 0 ? 12 : -12)));
    bob->setKeyValueAt(1, start);
    bob->start(QAbstractAnimation::DeleteWhenStopped);
}

void MultiCefBrowser::placeParseButton()
{
    // The page's rectangle in the coordinates of the widget the button floats in.
    const QRect r(mapTo(floatParent(), QPoint(0, 0)), size());
    QRect button = m_parseBtn->geometry();
    // A page whose right edge is at 1000 and bottom at 600 gets a button ending at 934 and 615, so
    // 15 pixels below the page. The floor may then lift it.
    button.moveRight(r.right() - 66);
    button.moveBottom(r.bottom() + 15);
    // It hangs over the player bar under the page; where nothing is below the page it stays
    // clear of the window's edge, or it is cut off there.
    const int floor = m_parseBtn->parentWidget()->height() - 1 - ParseButtonEdgeGap;
    if (button.bottom() > floor)
        button.moveBottom(floor);
    m_parseBtn->setGeometry(button);
    m_parseButtonRect = QRect(m_parseBtn->parentWidget()->mapToGlobal(button.topLeft()), button.size());

    const QString language = TesselTranslatorManage::instance()->language();
    int width = 500;
    if (language == QLatin1String("fr") || language == QLatin1String("ja"))
        width = 600;
    else if (language == QLatin1String("pl"))
        width = 700;
    // The tip ends one pixel left of the button whatever its width: a button at x 879 and a width
    // of 500 give 379 to 878. Only the left edge moves with the language.
    m_arrow->setGeometry(button.left() - width, button.top() - 45, width, 90);
}

void MultiCefBrowser::placeParsePanel()
{
    if (m_parseButtonHidden) {
        const QRect view = m_cefArea->geometry();
        m_parsePanel->setGeometry(QRect(mapTo(floatParent(), view.topLeft()), view.size()));
        return;
    }
    QRect panel(0, 0, 538, 475);
    const QRect button = m_parseBtn->geometry();
    panel.moveRight(button.left() - 15);
    panel.moveBottom(button.bottom());
    // The button hangs below the page; the panel stays within what it floats in, or its bottom
    // (the Download button) is cut off.
    const int floor = m_parsePanel->parentWidget()->height() - 1;
    if (panel.bottom() > floor)
        panel.moveBottom(floor);
    // Tested last, so the top wins where the panel does not fit: in a parent 400 high the bottom
    // goes to 399 and the top to -75, then the top is moved to 0 and the bottom is cut off
    // instead.
    if (panel.top() < 0)
        panel.moveTop(0);
    m_parsePanel->setGeometry(panel);
}

void MultiCefBrowser::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    const QRect r = rect();
    // The order matters from here on: the web area starts under the bar, the box ends before the
    // help container, and the panel is placed by the button's new geometry.
    QRect bar = m_barBackground->geometry();
    bar.setRight(r.right());
    m_barBackground->setGeometry(bar);
    QRect help = m_helpContainer->geometry();
    help.moveRight(r.right() - 1);
    m_helpContainer->setGeometry(help);
    if (auto* main = qobject_cast<BaseDialog*>(KitServices::mainWindow()))
        m_mainContentRect = main->contentRect();
    m_helpButtonRect = QRect(mapToGlobal(help.topLeft()), m_helpBtn->size());
    m_cefArea->setGeometry(QRect(QPoint(r.left(), bar.bottom() + 1), r.bottomRight()));
    QRect input = m_input->geometry();
    // Only the right edge moves: at width 1000 the help container spans 968 to 998 and the box
    // ends at 957.
    input.setRight(help.left() - 11);
    m_input->setGeometry(input);
    placeParseButton();
    placeParsePanel();
}
