#pragma once

#include <QDialog>
#include <QPoint>
#include <QStringList>

#include <memory>

class QStandardItemModel;

namespace Ui {
class AddFileFailedDialog;
}

// Lists the paths an add operation refused, with a one-line reason. It moves itself, since it
// has no system frame.
class AddFileFailedDialog final : public QDialog
{
    Q_OBJECT
    Q_DISABLE_COPY(AddFileFailedDialog)

public:
    explicit AddFileFailedDialog(QWidget* parent);
    ~AddFileFailedDialog() override;

    void setTitle(const QString& title);
    // Unsupported paths first, then the unreadable ones, each shown as given.
    void setFailedFiles(const QStringList& unsupported, const QStringList& cantParse);
    // The unreadable files could not be read because this program is missing: the tip names it
    // instead of calling them invalid. Empty for none.
    void setMissingTool(const QString& tool);

    QString tipText() const;
    QStringList listedFiles() const;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void applyTip();

    std::unique_ptr<Ui::AddFileFailedDialog> m_ui;
    QPoint m_pressPos;
    bool m_dragging = false;
    QStandardItemModel* m_model = nullptr;
    bool m_hasUnsupported = false;
    bool m_hasCantParse = false;
    QString m_missingTool;
};
