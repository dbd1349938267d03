/*
 * Gathers sentences about trouble with the account file or key file into one growing message,
 * shown in a window-modal dialog. The constructor lays out a title, an empty text and an OK
 * button. After that, addReason turns each code and path into a sentence through reasonText, drops
 * repeats, and sets the title, text and size from all that has been gathered. The reasons and the
 * refused flag are kept for the dialog's lifetime, so a later, milder reason does not take back an
 * earlier refusal.
 */
#include "accounts/ui/StoreNotice.h"

#include "accounts/core/AccountServiceConfig.h"
#include "accounts/core/Config.h"
#include "accounts/core/Database.h"
#include "accounts/ui/AccountStyle.h"

#include <QDir>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

StoreNotice::StoreNotice(QWidget* parent)
    : BaseDialog(parent, true)
{
    setObjectName(QStringLiteral("storeNotice"));
    setCaptionVisible(false);
    setBorderRadius(16);
    setMovable(true);
    setWindowModality(Qt::WindowModal);

    auto* layout = new QVBoxLayout(contentFrame());
    layout->setContentsMargins(30, 26, 30, 24);
    layout->setSpacing(16);
    m_title = new QLabel(tr("Your sign-in cannot be remembered"), contentFrame());
    m_title->setObjectName(QStringLiteral("storeNoticeTitle"));
    m_title->setAlignment(Qt::AlignCenter);
    m_title->setWordWrap(true);
    m_title->setStyleSheet(
        QStringLiteral("font-size: 20px; font-weight: 460; color: #101417; background: transparent;"));
    layout->addWidget(m_title);
    m_text = new QLabel(contentFrame());
    m_text->setObjectName(QStringLiteral("storeNoticeText"));
    m_text->setWordWrap(true);
    // The text wraps at this width, so more reasons change only its height. With the 30 px side
    // margins the layout asks for at least 440 px.
    m_text->setFixedWidth(380);
    m_text->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_text->setStyleSheet(QStringLiteral("font-size: 14px; color: #5C5C5C;"));
    layout->addWidget(m_text);

    // Kept as a member because showEvent puts the style sheet on this parent; its rules reach the
    // button by object name.
    auto* buttons = m_buttons = new QWidget(contentFrame());
    buttons->setObjectName(QStringLiteral("storeNoticeButtons"));
    auto* row = new QHBoxLayout(buttons);
    row->setContentsMargins(0, 0, 0, 0);
    row->addStretch();
    auto* ok = new QPushButton(tr("OK"), buttons);
    ok->setObjectName(QStringLiteral("storeNoticeOkBtn"));
    ok->setFixedSize(120, 36);
    ok->setCursor(Qt::PointingHandCursor);
    row->addWidget(ok);
    layout->addWidget(buttons);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
}

StoreNotice::~StoreNotice() = default;

void StoreNotice::showEvent(QShowEvent* event)
{
    // The host may not have given the library its colours yet when the store is opened; without
    // them the white label would sit on no background at all.
    const bool styled = !AccountServiceConfig::instance().normal_color.isEmpty();
    // Set again at each show, so colours that arrived since the last one are picked up.
    m_buttons->setStyleSheet(styled
            ? AccountStyle::primaryButton(QStringLiteral("storeNoticeOkBtn"))
            : QStringLiteral("QPushButton#storeNoticeOkBtn { border: 0; background: #4F4F4F; "
                             "border-radius: 4px; font-size: 16px; color: white; }"
                             "QPushButton#storeNoticeOkBtn:hover { background: #6B6B6B; }"));
    BaseDialog::showEvent(event);
}

QString StoreNotice::reasonText(int code, const QString& path)
{
    const QString file = QDir::toNativeSeparators(path);
    switch (code) {
    case Database::kReadOnlyCode:
        return tr("The account file %1 is read-only.").arg(file);
    case Database::kFullCode:
        return tr("The disk that holds the account file %1 is full.").arg(file);
    case Config::kKeyDamaged:
        return tr("The key file %1 that protects your password and sign-in is damaged.").arg(file);
    case Config::kKeyUnavailable:
        return tr("The key file %1 that protects your password and sign-in cannot be read or made.")
            .arg(file);
    // For this code and the next, the path names the damaged copy that was set aside, not the file
    // now in use.
    case Config::kFileMended:
        return tr("The account file was damaged. It was kept as %1, and what could still be read was carried "
                  "into a new one.")
            .arg(file);
    case Config::kFileStartedEmpty:
        return tr("The account file could not be read. It was kept as %1, and a new one was started: sign in "
                  "again to be remembered.")
            .arg(file);
    // A code not listed above still gets a sentence, and addReason counts it as a refusal.
    default:
        return tr("The account file %1 cannot be written.").arg(file);
    }
}

void StoreNotice::addReason(int code, const QString& path)
{
    // Repeats are found by the finished sentence: the same code with another path is a new reason,
    // while two unlisted codes with one path show once.
    const QString text = reasonText(code, path);
    if (m_reasons.contains(text))
        return;
    m_reasons.append(text);
    // Once true it stays true. A mended file alone gives the "damaged" title; a read-only code
    // after it switches the title and adds the closing line.
    m_refused = m_refused || (code != Config::kFileMended && code != Config::kFileStartedEmpty);
    m_title->setText(
        m_refused ? tr("Your sign-in cannot be remembered") : tr("The account file was damaged"));
    QString shown = m_reasons.join(QStringLiteral("\n\n"));
    // Added to the shown string and not to m_reasons, so it stays last and appears once however
    // many reasons come.
    if (m_refused)
        shown += QStringLiteral("\n\n") + tr("You stay signed in until the program is closed.");
    m_text->setText(shown);
    // The wrapped text is as tall as its width makes it, which the layout's own hint does not say.
    QLayout* layout = contentFrame()->layout();
    // Lays out at once, so that the sizes read below belong to the text just set.
    layout->activate();
    const int width = layout->sizeHint().width();
    const int height
        = layout->hasHeightForWidth() ? layout->totalHeightForWidth(width) : layout->sizeHint().height();
    setContentSize(width, std::max(height, layout->totalMinimumSize().height()));
}
