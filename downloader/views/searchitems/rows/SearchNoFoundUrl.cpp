/*
 * Fills the widget from a form and picks its message from two stored values, the search type and
 * the failure flag. Both setters end in updateMessage(), so they may be called in either order.
 */
#include "downloader/views/searchitems/rows/SearchNoFoundUrl.h"

#include "common/widgets/StdLabel.h"
#include "downloader/views/searchitems/rows/NoResultForm.h"

#include <QEvent>
#include <QLabel>

SearchNoFoundUrl::SearchNoFoundUrl(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("SearchNoFoundUrl"));
    NoResultForm form;
    form.setupUi(this, 40);
    label_2 = form.label_2;
    label_contact = form.label_contact;
    // Stands until the first setter call or language change runs updateMessage().
    label_2->setText(QStringLiteral("No results found"));
    retranslateUi();
    label_contact->setCursor(Qt::ArrowCursor);
}

void SearchNoFoundUrl::setSearchType(const QString& type)
{
    m_searchType = type;
    updateMessage();
}

void SearchNoFoundUrl::setFailed(bool failed)
{
    m_failed = failed;
    updateMessage();
}

void SearchNoFoundUrl::setContactVisible(bool visible)
{
    label_contact->setVisible(visible);
}

bool SearchNoFoundUrl::isContactHidden() const
{
    return label_contact->isHidden();
}

QString SearchNoFoundUrl::message() const
{
    return label_2->text();
}

void SearchNoFoundUrl::updateMessage()
{
    // Failure outranks the type: with yt_channel_videos set, setFailed(true) shows the failure
    // text and setFailed(false) brings the channel's text back.
    if (m_failed) {
        label_2->setText(tr("The search failed. Please try again later."));
    } else if (m_searchType == QLatin1String("yt_channel_videos")
        || m_searchType == QLatin1String("yt_channel_shorts")
        || m_searchType == QLatin1String("yt_channel_streams")) {
        label_2->setText(tr("This channel has no videos."));
        // This branch and the next hide the contact label, the others leave it as it was. For
        // these types setContactVisible(true) therefore has to follow the setters.
        label_contact->hide();
    } else if (m_searchType == QLatin1String("tiktok_account_videos")) {
        label_2->setText(tr("This user has not published any videos."));
        label_contact->hide();
    } else if (m_searchType == QLatin1String("tiktok_account_liked")) {
        label_2->setText(tr("This user's liked videos are private or empty."));
    } else if (m_searchType == QLatin1String("tiktok_account_favorites")) {
        label_2->setText(tr("This user's favorites are empty."));
    } else {
        // An unknown or still empty type ends here.
        label_2->setText(tr("No results found"));
    }
}

void SearchNoFoundUrl::retranslateUi()
{
    setWindowTitle(tr("SearchNoFoundUrl"));
}

void SearchNoFoundUrl::retranslate()
{
    retranslateUi();
}

void SearchNoFoundUrl::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        retranslateUi();
        // The message depends on the state, so it is rebuilt apart from the title.
        updateMessage();
    }
    QWidget::changeEvent(event);
}
