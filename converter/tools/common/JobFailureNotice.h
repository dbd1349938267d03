#pragma once

#include <QString>

class QLabel;
class QWidget;

// How every tool page tells why one of its jobs failed: with the job's own reason where it has one
// (its output could not be placed and where it is kept, its source is gone, its tool is missing),
// else with the page's plea to contact support.
namespace JobFailureNotice {

// The reason of the job with this id, or empty when it is unknown or the job is gone.
QString reason(int jobId);
// Puts the reason's first line on the row's failure label and the whole reason in its tip; without
// a reason the label keeps its plea.
void showOn(QLabel* label, const QString& reason);
// Shows the whole reason in a message box; false, showing nothing, when there is none.
bool tell(const QString& reason, QWidget* window);
// Shows the reason, or else the plea followed by the support address, which opens the mail client.
// The plea is the caller's translated text, ending where the address follows.
void tellOrPlead(const QString& reason, const QString& plea, QWidget* window);

} // namespace JobFailureNotice
