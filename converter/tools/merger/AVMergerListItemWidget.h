#pragma once

#include "converter/media/AbstractJob.h"
#include "converter/tools/converter/IAVConverterListRow.h"

#include <QString>
#include <QWidget>

#include <memory>

class AVConverterListWidgetItem;

namespace Ui {
class AVMergerListItemWidget;
}

// The row of one input in the joiner's list: thumbnail, name, format, length, picture size and
// file size, with buttons to remove the row and to move it up or down in the joining order. While
// the page's one join runs, the row shows its percentage and a fill growing behind its texts
// instead of its buttons. The row has no job of its own; the page drives it.
class AVMergerListItemWidget final : public QWidget, public IAVConverterListRow
{
    Q_OBJECT
    Q_DISABLE_COPY(AVMergerListItemWidget)

public:
    explicit AVMergerListItemWidget(QWidget* parent = nullptr);
    ~AVMergerListItemWidget() override;

    // Shows the entry's data; the row keeps only its source path.
    void setItem(AVConverterListWidgetItem* item);
    // Button mode for new, completed, failed and stopped; progress mode for queued and running.
    void setState(AbstractJob::JobState state);
    void setProgress(double percent);
    void hideProgress();
    void setMoveUpVisible(bool visible);
    void setMoveDownVisible(bool visible);

    int jobId() const override { return -1; }
    bool runsOwnJob() const override { return false; }

signals:
    void sRemoveItem(AVMergerListItemWidget* row);
    void sMoveUpItem(AVMergerListItemWidget* row);
    void sMoveDownItem(AVMergerListItemWidget* row);

public slots:
    void onBtnRemoveItemClicked() override;

private slots:
    void onBtnPlayVideoClicked();
    void onBtnMoveUpClicked();
    void onBtnMoveDownClicked();

protected:
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    std::unique_ptr<Ui::AVMergerListItemWidget> ui;
    QWidget progressFill;
    QString sourcePath;
};
