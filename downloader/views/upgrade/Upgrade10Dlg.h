#pragma once

#include "downloader/views/upgrade/UpgradeDrag.h"

#include <QDialog>

#include <memory>

namespace Ui {
class Upgrade10Dlg;
}

// "Update Available": the new version and its release notes, with "Not Now" and "Update", which
// hands over to the installer-download window.
class Upgrade10Dlg final : public QDialog
{
    Q_OBJECT
    Q_DISABLE_COPY(Upgrade10Dlg)

public:
    explicit Upgrade10Dlg(QWidget* parent);
    ~Upgrade10Dlg() override;

    void setVersion(QString version);
    void setRemark(QString remark);

public slots:
    void onUpdateClicked();
    void onCloseClicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    std::unique_ptr<Ui::Upgrade10Dlg> m_ui;
    UpgradeDrag m_drag;

};
