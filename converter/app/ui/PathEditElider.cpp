/*
 * Keeps the whole path in a child object of the line edit and puts a shortened copy in the edit.
 * showPath() stores the path and elides it, and the event filter elides again from the stored
 * path, so a widened edit regains the hidden part. Code that needs the real path must call
 * shownPath(), as the edit's own text may be cut.
 */
#include "converter/app/ui/PathEditElider.h"

#include "converter/app/Utils.h"

#include <QEvent>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>

namespace {

// QLineEdit keeps this much room on each side of its text inside the contents rectangle.
constexpr int TextMargin = 2;

} // namespace

// The edit is the parent, so the elider dies with it and findChild() can find it again.
PathEditElider::PathEditElider(QLineEdit* edit)
    : QObject(edit)
    , m_edit(edit)
{
    edit->installEventFilter(this);
}

void PathEditElider::showPath(QLineEdit* edit, const QString& path)
{
    // Reusing the elider keeps one path and one event filter per edit.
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

int PathEditElider::textRoom(QLineEdit* edit)
{
    // The style sheet's font and padding apply only after polishing; an edit not yet shown would
    // otherwise be measured without them.
    edit->ensurePolished();
    QStyleOptionFrame option;
    option.initFrom(edit);
    option.lineWidth = edit->hasFrame() ? edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, edit) : 0;
    const QRect contents = edit->style()->subElementRect(QStyle::SE_LineEditContents, &option, edit);
    const QMargins margins = edit->textMargins();
    // With contents 200 wide and text margins of 6 on both sides, 200 - 6 - 6 - 4 leaves 184.
    return contents.width() - margins.left() - margins.right() - 2 * TextMargin;
}

void PathEditElider::elide()
{
    const QString shown = elideMiddle(m_path, m_edit->font(), textRoom(m_edit));
    if (m_edit->text() != shown)
        m_edit->setText(shown);
    // setText() leaves the cursor at the end, which could scroll the start of the path out of
    // view.
    m_edit->setCursorPosition(0);
}
