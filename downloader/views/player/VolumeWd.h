#pragma once

#include <QDialog>

class QLabel;
class QSlider;

// The volume popup above the player bar's volume button: a vertical slider and the percentage.
// It hides when the focus goes anywhere outside it.
class VolumeWd final : public QDialog
{
    Q_OBJECT
    Q_DISABLE_COPY(VolumeWd)

public:
    explicit VolumeWd(QWidget* parent);
    ~VolumeWd() override;

    void setVolumeText(int volume);
    QSlider* slider() const { return m_slider; }
    QLabel* label() const { return m_label; }

signals:
    void changeCurrentVolume(int val);

public slots:
    void onVolumeChanged(int value);
    void onNotifyHistoryVolume(int volume);

protected:
    void wheelEvent(QWheelEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    const int m_margin = 15;
    const int m_radius = 4;
    const int m_arrowWidth = 12;
    const int m_arrowHeight = 6;
    QSlider* m_slider;
    QLabel* m_label;
};
