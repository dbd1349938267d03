/*
 * Builds a popup with five site rows, paints at most one of them as checked and turns a click into
 * a source key. A click passes through its slot to choose(), which emits sUseSource and, if it was
 * given a value for it, sends an analytics event. The click leaves the check mark alone: the mark
 * moves only when setCheckedIndex is called. Hiding rests on m_hovered, which the enter and leave
 * events write and onSearchTitleLeave reads.
 */
#include "downloader/views/search/pages/SourceList.h"

#include "common/core/Teardown.h"
#include "downloader/views/search/model/SearchViewServices.h"

#include <QGraphicsDropShadowEffect>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

SourceList::SourceList(QWidget* parent)
    : QFrame(parent)
{
    setObjectName(QStringLiteral("SourceList"));
    resize(144, 194);
    setMinimumHeight(81);
    setStyleSheet(QStringLiteral("QFrame#SourceList{background: #fff; border-radius: 6px;}"
                                 "QLabel{font-size: 14px; font-family: \"Open Sans Semibold\"; color: #9C9C9C;}"));
    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(8);
    layout->setContentsMargins(0, 0, 0, 0);
    // Rows in display order; the chooser index order differs (see setCheckedIndex).
    m_rows[0] = makeRow(QStringLiteral("youtubeBtn"), QStringLiteral("youtubeBtnCheckbox"),
        QStringLiteral("youtubeBtnText"), tr("YouTube"), 90);
    m_rows[4] = makeRow(QStringLiteral("youtubeMusicBtn"), QStringLiteral("ytbMusicBtnCheckbox"),
        QStringLiteral("ytbMusicBtnText"), tr("YouTubeMusic"), 120);
    m_rows[1] = makeRow(QStringLiteral("jamendoBtn"), QStringLiteral("jamendoBtnCheckbox"),
        QStringLiteral("jamendoBtnText"), tr("Jamendo"), 90);
    m_rows[2] = makeRow(QStringLiteral("fourSharedBtn"), QStringLiteral("fourSharedBtnCheckbox"),
        QStringLiteral("fourSharedBtnText"), tr("4Shared"), 90);
    m_rows[3] = makeRow(QStringLiteral("soundCloudBtn"), QStringLiteral("soundCloudBtnCheckbox"),
        QStringLiteral("soundCloudBtnText"), tr("SoundCloud"), 90);
    // Shorthand for the row buttons, so the layout and the connections below need not deal in
    // chooser indexes.
    youtubeBtn = m_rows[0].button;
    youtubeMusicBtn = m_rows[4].button;
    jamendoBtn = m_rows[1].button;
    fourSharedBtn = m_rows[2].button;
    soundCloudBtn = m_rows[3].button;
    // Adding order is display order: chooser indexes 0, 4, 1, 2, 3 from top to bottom.
    for (QPushButton* button : {youtubeBtn, youtubeMusicBtn, jamendoBtn, fourSharedBtn, soundCloudBtn})
        layout->addWidget(button);

    // Comes after the rows are built, since it writes to the labels of all five.
    setCheckedIndex(0);
    connect(youtubeBtn, &QPushButton::clicked, this, &SourceList::onYoutubeBtnClicked);
    connect(youtubeMusicBtn, &QPushButton::clicked, this, &SourceList::onYoutubeMusicBtnClicked);
    connect(jamendoBtn, &QPushButton::clicked, this, &SourceList::onJamendoBtnClicked);
    connect(fourSharedBtn, &QPushButton::clicked, this, &SourceList::onFourSharedBtnClicked);
    connect(soundCloudBtn, &QPushButton::clicked, this, &SourceList::onSoundCloudBtnClicked);
    // The signal loops back to this object's own slot, so emitting sSearchTitleLeave from outside
    // is enough to run the hover test there.
    connect(this, &SourceList::sSearchTitleLeave, this, &SourceList::onSearchTitleLeave);
    auto* shadow = new QGraphicsDropShadowEffect(this);
    shadow->setBlurRadius(16);
    shadow->setColor(QColor(0, 0, 0, 60));
    shadow->setOffset(2, 4);
    setGraphicsEffect(shadow);
}

SourceList::~SourceList()
{
    Teardown::detach(this);
}

// The two labels are children of the button with fixed positions and no layout, so textWidth must
// suit the text: a label of 90 starting at 44 ends at 134, within the 144 of the button. Plain
// labels leave mouse presses unhandled, so a click on them still reaches the button.
SourceList::Row SourceList::makeRow(
    const QString& name, const QString& checkName, const QString& textName, const QString& text, int textWidth)
{
    Row row;
    row.button = new QPushButton(this);
    row.button->setObjectName(name);
    row.button->setMinimumSize(144, 35);
    row.button->setStyleSheet(QStringLiteral("border: 0;"));
    row.button->setCursor(Qt::PointingHandCursor);
    // A click must not take the focus from the popup: its focus-out hides it.
    row.button->setFocusPolicy(Qt::NoFocus);
    row.check = new QLabel(row.button);
    row.check->setObjectName(checkName);
    row.check->setGeometry(17, 9, 16, 16);
    row.check->setScaledContents(true);
    row.text = new QLabel(row.button);
    row.text->setObjectName(textName);
    row.text->setGeometry(44, 0, textWidth, 34);
    row.text->setMinimumWidth(textWidth);
    row.text->setText(text);
    return row;
}

// Clears all rows first, so at most one stays marked. Index 4 marks YouTube Music, the second row
// on screen; -1 or 5 leaves no mark and checkedIndex() returns -1.
void SourceList::setCheckedIndex(int index)
{
    for (const Row& row : m_rows) {
        row.check->setPixmap(QPixmap(QStringLiteral(":/image/checkable@2x.png")));
        row.text->setStyleSheet(QStringLiteral("color: #9C9C9C;"));
    }
    m_checkedIndex = -1;
    if (index < 0 || index > 4)
        return;
    m_checkedIndex = index;
    m_rows[index].check->setPixmap(QPixmap(QStringLiteral(":/image/checked@2x.png")));
    m_rows[index].text->setStyleSheet(QStringLiteral("color: %1;").arg(QStringLiteral("rgba(185, 125, 255, 1)")));
}

// The source signal goes out before the analytics event. An empty analyticsValue means that no
// event is sent.
void SourceList::choose(const QString& key, const QString& analyticsValue)
{
    emit sUseSource(key);
    if (!analyticsValue.isEmpty()) {
        SearchViewServices::instance()->sendEvent(
            QStringLiteral("User"), QStringLiteral("search_source"), QStringLiteral("search_type"), analyticsValue);
    }
}

void SourceList::onYoutubeBtnClicked()
{
    choose(QStringLiteral("youtube"), QStringLiteral("youtube"));
}

void SourceList::onYoutubeMusicBtnClicked()
{
    // The empty value makes choose() skip the analytics event for this site.
    choose(QStringLiteral("youtubeMusic"), QString());
}

void SourceList::onJamendoBtnClicked()
{
    choose(QStringLiteral("jamendo"), QStringLiteral("jamendo"));
}

void SourceList::onFourSharedBtnClicked()
{
    // The source key and the analytics value are spelled differently here, so they can't be
    // swapped.
    choose(QStringLiteral("fourshared"), QStringLiteral("4shared"));
}

void SourceList::onSoundCloudBtnClicked()
{
    choose(QStringLiteral("soundcloud"), QStringLiteral("soundcloud"));
}

// Keeps the popup open if the pointer is already over it.
void SourceList::onSearchTitleLeave()
{
    if (!m_hovered)
        hide();
}

void SourceList::focusOutEvent(QFocusEvent* event)
{
    hide();
    QFrame::focusOutEvent(event);
}

void SourceList::enterEvent(QEvent* event)
{
    m_hovered = true;
    // Brings the popup back if it was hidden just before the pointer arrived, for instance by
    // onSearchTitleLeave while m_hovered was still false.
    setVisible(true);
    QFrame::enterEvent(event);
}

// Moving onto one of the row buttons doesn't end up here, because Qt sends no leave event to a
// parent when the pointer enters its child.
void SourceList::leaveEvent(QEvent* event)
{
    m_hovered = false;
    hide();
    QFrame::leaveEvent(event);
}
