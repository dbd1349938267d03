/*
 * Restyles the drop-down list and its container once, in the constructor, and adjusts the popup's
 * place after each opening.
 */
#include "converter/widgets/CustomCombos.h"

#include <QListView>
#include <QWheelEvent>

CustomCombos::CustomCombos(QWidget* parent)
    : QComboBox(parent)
{
    setView(new QListView(this));
    QWidget* container = view()->parentWidget();
    // The container is a private Qt class, recognisable just by name; under another name the
    // shadow would stay.
    if (container && qstrcmp(container->metaObject()->className(), "QComboBoxPrivateContainer") == 0)
        container->setWindowFlag(Qt::NoDropShadowWindowHint);
    if (container)
        container->setStyleSheet(QStringLiteral("background:white"));
    view()->setStyleSheet(QStringLiteral(
        "QListView {    background-color: #FFF;    border:1px solid #DEE3EF;    font-size: 12px;    "
        "border-radius: 4px;    margin: 5px 0 0 0; } QListView::item {    height: 20px; padding: 0 15px 0 "
        "9px; color: #101417;} QListView::item:selected { background-color: #F1F4F8; }"));
}

void CustomCombos::showPopup()
{
    QComboBox::showPopup();
    QWidget* popup = view()->window();
    // Moved after the base call, which chooses the position.
    popup->move(popup->x(), popup->y() + 3);
    popup->show();
}

void CustomCombos::wheelEvent(QWheelEvent* event)
{
    // Accepting the event also keeps it from scrolling a parent.
    event->accept();
}
