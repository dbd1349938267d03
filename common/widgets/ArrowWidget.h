#pragma once

#include <QWidget>

class QLabel;

// An accent-coloured speech bubble with a big label and an arrow, shown on demand beside a
// control; it closes itself after 3000 ms, or for good when the user clicks it.
class ArrowWidget final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY(ArrowWidget)

public:
    enum Direction
    {
        Left = 0,
        Right = 1,
        Top = 2,
        Bottom = 3
    };
    static constexpr int CloseDelay = 3000;

    explicit ArrowWidget(QWidget* parent);

    void setText(const QString& text);
    void setArrowDirection(int direction);
    // Turning the tip on also re-arms it after the user clicked it away.
    void setTipEnabled(bool on);

    int arrowDirection() const { return m_direction; }
    bool isClosedByUser() const { return m_closedByUser; }

public slots:
    void setVisible(bool visible) override;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    bool m_closedByUser = false;
    bool m_tipEnabled = false;
    int m_arrowX = 50;
    int m_arrowWidth = 15;
    int m_arrowHeight = 10;
    int m_radius = 15;
    int m_direction = Left;
    QLabel* m_label = nullptr;
    bool m_autoClose = true;
};
