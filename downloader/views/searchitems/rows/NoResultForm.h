#pragma once

class QLabel;
class QWidget;
class StdLabel;

// The widget tree that both no-result pages share: a centred picture, the message and a contact
// line under it.
struct NoResultForm
{
    QLabel* label_2 = nullptr;
    StdLabel* label_contact = nullptr;

    void setupUi(QWidget* host, int contactMaxHeight);
};
