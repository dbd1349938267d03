/*
 * Fills the widget from a form and writes one of two messages into it, picked by the failure flag.
 * A language change writes the message again from that flag.
 */
#include "downloader/views/searchitems/rows/SearchNoFound.h"

#include "common/widgets/StdLabel.h"
#include "downloader/views/searchitems/rows/NoResultForm.h"

#include <QEvent>
#include <QLabel>

SearchNoFound::SearchNoFound(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("SearchNoFound"));
    // The form object ends with the constructor, so the labels used later are copied out of it
    // first.
    NoResultForm form;
    form.setupUi(this, 18);
    label_2 = form.label_2;
    label_contact = form.label_contact;
    retranslate();
    label_contact->hide();
}

QString SearchNoFound::message() const
{
    return label_2->text();
}

void SearchNoFound::setFailed(bool failed)
{
    // Kept as a flag, so message() follows it in whatever language is current.
    m_failed = failed;
    retranslateUi();
}

void SearchNoFound::retranslateUi()
{
    setWindowTitle(tr("SearchNoFound"));
    label_2->setText(m_failed ? tr("The search failed. Please try again later.") : tr("No results found"));
}

void SearchNoFound::retranslate()
{
    retranslateUi();
}

void SearchNoFound::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    QWidget::changeEvent(event);
}
