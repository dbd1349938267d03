#pragma once

#include "downloader/app/LanguageNotify.h"

#include <QDialog>
#include <QPoint>

#include <memory>

namespace Ui {
class checkupdatedlg;
}

// The small card of an update check started with a dialog: a progress page while the manifest
// comes, and a result page when nothing is to be installed. Owned by the update check and reused.
class CheckUpdateDlg final : public QDialog, public LanguageNotify
{
    Q_OBJECT
    Q_DISABLE_COPY(CheckUpdateDlg)

public:
    enum SHOW_STATE {
        SHOW_PROGRESS = 1,
        SHOW_TIP = 2,
    };

    explicit CheckUpdateDlg(QWidget* parent);
    ~CheckUpdateDlg() override;

    void onLanguageChangedNotify() override;
    int progress() const;
    QString tip() const;

signals:
    void cancelCheckUpdate();

public slots:
    void setShowState(CheckUpdateDlg::SHOW_STATE state);
    void setProgress(int progress);
    void setShowTip(QString tip);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    std::unique_ptr<Ui::checkupdatedlg> m_ui;
    bool m_dragging = false;
    QPoint m_lastCursorPos;
};
