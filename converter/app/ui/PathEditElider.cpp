#include "converter/app/ui/PathEditElider.h"

#include <QEvent>
#include <QFontMetrics>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>

namespace {

// QLineEdit keeps this much room on each side of its text inside the contents rectangle.
constexpr int TextMargin = 2;

} // namespace

PathEditElider::PathEditElider(QLineEdit* edit)
    : QObject(edit)
    , m_edit(edit)
{
    edit->installEventFilter(this);
}

void PathEditElider::showPath(QLineEdit* edit, const QString& path)
{
    auto* elider = edit->findChild<PathEditElider*>(QString(), Qt::FindDirectChildrenOnly);
    if (!elider)
        elider = new PathEditElider(edit);
    elider->m_path = path;
    edit->setToolTip(path);
    elider->elide();
}

QString PathEditElider::shownPath(const QLineEdit* edit)
{
    const auto* elider = edit->findChild<PathEditElider*>(QString(), Qt::FindDirectChildrenOnly);
    return elider ? elider->m_path : QString();
}

bool PathEditElider::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_edit && (event->type() == QEvent::Resize || event->type() == QEvent::FontChange))
        elide();
    return QObject::eventFilter(watched, event);
}

void PathEditElider::elide()
{
    // Measured in the font and padding the edit's style sheet gives it.
    m_edit->ensurePolished();
    QStyleOptionFrame option;
    option.initFrom(m_edit);
    option.lineWidth = m_edit->hasFrame()
        ? m_edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, m_edit)
        : 0;
    const QRect contents = m_edit->style()->subElementRect(QStyle::SE_LineEditContents, &option, m_edit);
    const QMargins margins = m_edit->textMargins();
    const int room = contents.width() - margins.left() - margins.right() - 2 * TextMargin;
    const QString shown = QFontMetrics(m_edit->font()).elidedText(m_path, Qt::ElideMiddle, room);
    if (m_edit->text() != shown)
        m_edit->setText(shown);
    m_edit->setCursorPosition(0);
}
