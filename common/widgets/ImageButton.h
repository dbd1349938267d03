#pragma once

#include <QWidget>

#include <memory>

namespace Ui {
class image_buttonClass;
}
class QLabel;

// An icon-and-text tab button with normal, hover and selected looks. The owner decides which
// button is selected; hover changes the look only while not selected.
class ImageButton final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY(ImageButton)

public:
    explicit ImageButton(QWidget* parent = nullptr);
    ~ImageButton() override;

    void setPixmaps(const QString& normal, const QString& hover, const QString& selected);
    void setText(const QString& text);
    void setTextColors(const QString& normal, const QString& hover, const QString& selected);
    void setChecked(bool checked);
    void setIconSize(int width, int height);
    void setLayoutMargins(int left, int top, int right, int bottom);
    void setLayoutSpacing(int spacing);

    bool isChecked() const { return m_selected; }
    QLabel* iconLabel() const;
    QLabel* textLabel() const;
    // Which image was shown last: its path.
    QString shownImage() const { return m_shownImage; }

signals:
    void sClicked();

protected:
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    void showImage(const QString& path);

    std::unique_ptr<Ui::image_buttonClass> m_ui;
    QString m_normalImage;
    QString m_hoverImage;
    QString m_selectedImage;
    bool m_selected = false;
    QString m_normalStyle;
    QString m_selectedStyle;
    QString m_shownImage;
};
