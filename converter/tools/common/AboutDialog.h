#pragma once

#include "common/widgets/BaseDialog.h"

#include <memory>

namespace Ui {
class AboutDialog;
}

// The converter's about box: logo, name, version, update date and "Check for Updates >". The
// caller runs it and afterwards starts the update check when isCheckUpdateRequested().
class AboutDialog final : public BaseDialog
{
    Q_OBJECT
    Q_DISABLE_COPY(AboutDialog)

public:
    explicit AboutDialog(QWidget* parent);
    ~AboutDialog() override;

    void setAppName(const QString& name);
    void setVersion(const QString& version);
    void setDate(const QString& date);
    void setLogo(const QPixmap& logo);
    bool isCheckUpdateRequested() const { return m_checkUpdateRequested; }

signals:
    void sCheckUpdate();

public slots:
    void onCloseClicked();
    void onBtnCheckUpdateClicked();

protected:
    void changeEvent(QEvent* event) override;
    // The base dialog drags only shadowed windows; this one has no shadow but moves by its
    // background all the same.
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void placeCloseButton();

    std::unique_ptr<Ui::AboutDialog> m_ui;
    bool m_checkUpdateRequested = false;
    bool m_dragging = false;
    QPoint m_dragOffset;
};
