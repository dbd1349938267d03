#pragma once

#include <QDialog>
#include <QPoint>

#include <memory>

class QPushButton;

namespace Ui {
class StdDeleteFileQuestionDialog;
}

// The question asked before finished outputs are deleted, with the box "Also delete the converted
// file". It only asks: exec() gives 1 for Delete and 0 otherwise, and the caller reads the box
// afterwards and acts. It moves itself, since it has no system frame.
class StdDeleteFileQuestionDialog final : public QDialog
{
    Q_OBJECT
    Q_DISABLE_COPY(StdDeleteFileQuestionDialog)

public:
    explicit StdDeleteFileQuestionDialog(QWidget* parent);
    ~StdDeleteFileQuestionDialog() override;

    // A source text: a language change shows its translation from the context that lists it.
    void setText(const QString& text);
    void setCheckBoxText(const QString& text);
    bool isDeleteFileChecked() const;
    void setDeleteFileChecked(bool checked);

    QString text() const;
    QPushButton* closeButton() const { return m_closeButton; }

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    std::unique_ptr<Ui::StdDeleteFileQuestionDialog> m_ui;
    QPushButton* m_closeButton;
    QPoint m_dragOrigin;
    bool m_dragging = false;
    QString m_questionText;
};
