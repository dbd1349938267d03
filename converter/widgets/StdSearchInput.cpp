/*
 * Puts a clear button and a search button inside a line edit and keeps its style sheet in step
 * with its height, text and button widths. Changes of text, size, icon or caller style all end in
 * applyStyle, which builds the sheet anew from the current fields. Fields such as m_height and
 * m_colorRule must therefore be updated before it is called.
 */
#include "converter/widgets/StdSearchInput.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QTimer>

namespace {

const QString baseTemplate = QStringLiteral(
    "StdSearchInput { border: 1px solid rgb(192, 192, 192); color: #B7B7B7; font-size: %1px; }");
const QString paddingTemplate = QStringLiteral("StdSearchInput { padding: 0 %2 0 %1; }");
const QString radiusTemplate = QStringLiteral("StdSearchInput { border-radius: %1px; } ");

const QString cleanButtonStyle = QStringLiteral("QPushButton {border: 0; border-radius: 6px; background: "
                                                "transparent; image: url(:/image/std_input_x.png);}");
const QString enterButtonStyle = QStringLiteral("QPushButton {border: 0; border-radius: 6px; background: "
                                                "transparent; image: url(:/image/menu_search.png); }");
const QString iconRule = QStringLiteral("QPushButton {image: url(%1);}");

const QString startupText = QStringLiteral("   ");

} // namespace

StdSearchInput::StdSearchInput(QWidget* parent)
    : QLineEdit(parent)
    , m_style({ baseTemplate, paddingTemplate, radiusTemplate })
{
    setAttribute(Qt::WA_TranslucentBackground);

    m_layout = new QHBoxLayout(this);
    m_layout->setSpacing(0);
    m_layout->setContentsMargins(m_height / 2, 0, m_height / 2, 0);
    // The stretch takes the free space and pushes the buttons to the right end.
    m_layout->addStretch();
    m_cleanWidth = m_height;
    m_enterWidth = m_height;

    m_cleanButton = new QPushButton(this);
    m_cleanButton->hide();
    m_cleanButton->setCursor(Qt::PointingHandCursor);
    m_cleanButton->setStyleSheet(cleanButtonStyle);
    m_layout->addWidget(m_cleanButton);

    m_enterButton = new QPushButton(this);
    m_enterButton->setCursor(Qt::PointingHandCursor);
    m_enterButton->setStyleSheet(enterButtonStyle);
    m_layout->addWidget(m_enterButton);
    updateButtonSizes();

    connect(m_cleanButton, &QPushButton::clicked, this, &StdSearchInput::onCleanBtnClicked);
    connect(m_enterButton, &QPushButton::clicked, this, &StdSearchInput::onEnterBtnClicked);
    connect(this, &QLineEdit::textChanged, this, &StdSearchInput::onTextChanged);

    // No textChanged signal has come yet, so this direct call sets the first colour rule and hides
    // the clear button.
    onTextChanged(text());
    // A short-lived non-empty text makes the first colour change run before the owner adds text.
    setText(startupText);
    // The comparison keeps a text that the owner set in the meantime. With this as context, the
    // call is dropped if the widget is destroyed first.
    QTimer::singleShot(100, this, [this] {
        if (text() == startupText)
            setText(QString());
    });
}

// The font takes three fifths of the height, in whole pixels: 30 gives 18.
QString StdSearchInput::baseRule(int height)
{
    return baseTemplate.arg(height * 3 / 5);
}

// The right padding keeps typed text from running under the buttons. A height of 30 with two
// buttons of 30 gives 10 on the left and 60 + 10 = 70 on the right.
QString StdSearchInput::paddingRule(int height, int buttonsWidth)
{
    return paddingTemplate.arg(height / 3).arg(buttonsWidth + height / 3);
}

// Half the height makes the ends round: 30 gives a radius of 15.
QString StdSearchInput::radiusRule(int height)
{
    return radiusTemplate.arg(height / 2);
}

QString StdSearchInput::colorRule(const QString& color)
{
    return QStringLiteral("StdSearchInput { color: %1; }").arg(color);
}

// Hides the non-virtual QWidget function, so a call through a QWidget pointer does not come here.
void StdSearchInput::setStyleSheet(const QString& styleSheet)
{
    // Colour rules given back by a caller that passes the whole sheet are the widget's own.
    QString caller = m_style.withoutOwnRules(styleSheet);
    caller.remove(colorRule(m_emptyColor));
    caller.remove(colorRule(m_textColor));
    m_style.setCallerText(caller);
    applyStyle();
}

void StdSearchInput::applyStyle()
{
    const QString trailing = paddingRule(m_height, m_cleanWidth + m_enterWidth) + radiusRule(m_height);
    // The qualified call is needed: without it this class's own setStyleSheet would run and call
    // applyStyle again without end.
    QLineEdit::setStyleSheet(m_style.compose(baseRule(m_height) + m_colorRule, trailing));
}

// A width of zero or less keeps the current one. The icon rule comes after the base style, so its
// image wins. The sheet is rebuilt because the padding depends on the button widths.
void StdSearchInput::setCleanIcon(const QString& imagePath, int width)
{
    if (width > 0)
        m_cleanWidth = width;
    m_cleanButton->setStyleSheet(cleanButtonStyle + iconRule.arg(imagePath));
    updateButtonSizes();
    applyStyle();
}

void StdSearchInput::setEnterIcon(const QString& imagePath, int width)
{
    if (width > 0)
        m_enterWidth = width;
    m_enterButton->setStyleSheet(enterButtonStyle + iconRule.arg(imagePath));
    updateButtonSizes();
    applyStyle();
}

// Holds until the text next changes, when onTextChanged sets the visibility from the text again.
void StdSearchInput::setCleanVisible(bool visible)
{
    m_cleanButton->setVisible(visible);
}

void StdSearchInput::setEnterVisible(bool visible)
{
    m_enterButton->setVisible(visible);
}

void StdSearchInput::onEnterBtnClicked()
{
    emit sEnterIconClicked(text());
}

void StdSearchInput::onCleanBtnClicked()
{
    // Clearing a non-empty text runs onTextChanged first, so colour and button are already updated
    // when the signal goes out.
    clear();
    emit sCleanIconClicked();
}

void StdSearchInput::onTextChanged(const QString& text)
{
    const bool empty = text.isEmpty();
    m_cleanButton->setVisible(!empty);
    m_colorRule = colorRule(empty ? m_emptyColor : m_textColor);
    applyStyle();
}

void StdSearchInput::updateButtonSizes()
{
    m_cleanButton->setFixedSize(m_cleanWidth, m_height);
    m_enterButton->setFixedSize(m_enterWidth, m_height);
}

void StdSearchInput::resizeEvent(QResizeEvent* event)
{
    // The height is stored first, as the button sizes and all the rules are worked out from it.
    m_height = height();
    m_layout->setContentsMargins(m_height / 3, 0, m_height / 3, 0);
    updateButtonSizes();
    applyStyle();
    QLineEdit::resizeEvent(event);
}

void StdSearchInput::focusInEvent(QFocusEvent* event)
{
    QLineEdit::focusInEvent(event);
    // While the field has focus the buttons accept none, so clicking one leaves the cursor in the
    // text. Losing focus makes them reachable again.
    m_cleanButton->setFocusPolicy(Qt::NoFocus);
    m_enterButton->setFocusPolicy(Qt::NoFocus);
    emit sFocusIn();
}

void StdSearchInput::focusOutEvent(QFocusEvent* event)
{
    QLineEdit::focusOutEvent(event);
    m_cleanButton->setFocusPolicy(Qt::StrongFocus);
    m_enterButton->setFocusPolicy(Qt::StrongFocus);
    emit sFocusOut();
}

void StdSearchInput::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Enter:
    case Qt::Key_Return:
        // Returning here keeps the key from QLineEdit, so its returnPressed signal is not emitted;
        // listeners use sEnterIconClicked, the same signal as the button's.
        event->accept();
        emit sEnterIconClicked(text());
        return;
    case Qt::Key_Escape:
        // Dropping the focus leads to focusOutEvent and so to sFocusOut; the key then still goes
        // on to QLineEdit.
        clearFocus();
        break;
    default:
        break;
    }
    QLineEdit::keyPressEvent(event);
}
