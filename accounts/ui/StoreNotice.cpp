#include "accounts/ui/StoreNotice.h"

#include "accounts/core/Config.h"
#include "accounts/core/Database.h"
#include "accounts/ui/AccountStyle.h"

#include <QDir>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

StoreNotice::StoreNotice(QWidget* parent)
    : BaseDialog(parent, true)
{
    setObjectName(QStringLiteral("storeNotice"));
    setCaptionVisible(false);
    setBorderRadius(16);
    setMovable(true);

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
    m_text->setFixedWidth(380);
    m_text->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_text->setStyleSheet(QStringLiteral("font-size: 14px; color: #5C5C5C;"));
    layout->addWidget(m_text);

    auto* buttons = new QWidget(contentFrame());
    buttons->setObjectName(QStringLiteral("storeNoticeButtons"));
    auto* row = new QHBoxLayout(buttons);
    row->setContentsMargins(0, 0, 0, 0);
    row->addStretch();
    auto* ok = new QPushButton(tr("OK"), buttons);
    ok->setObjectName(QStringLiteral("storeNoticeOkBtn"));
    ok->setFixedSize(120, 36);
    ok->setCursor(Qt::PointingHandCursor);
    buttons->setStyleSheet(AccountStyle::primaryButton(QStringLiteral("storeNoticeOkBtn")));
    row->addWidget(ok);
    layout->addWidget(buttons);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
}

StoreNotice::~StoreNotice() = default;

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
        return tr("The key file %1 that protects your password and sign-in cannot be read or made.").arg(file);
    default:
        return tr("The account file %1 cannot be written.").arg(file);
    }
}

void StoreNotice::addReason(int code, const QString& path)
{
    const QString text = reasonText(code, path);
    if (m_reasons.contains(text))
        return;
    m_reasons.append(text);
    m_text->setText(m_reasons.join(QStringLiteral("\n\n")) + QStringLiteral("\n\n")
        + tr("You stay signed in until the program is closed."));
    const QSize content = contentFrame()->layout()->sizeHint();
    setContentSize(content.width(), content.height());
}
