#pragma once

#include <QComboBox>

// A combo box with a white, shadowless drop-down list that opens 3 pixels lower and ignores the
// mouse wheel.
class CustomCombos final : public QComboBox
{
    Q_OBJECT
    Q_DISABLE_COPY(CustomCombos)

public:
    explicit CustomCombos(QWidget* parent = nullptr);

    void showPopup() override;

protected:
    void wheelEvent(QWheelEvent* event) override;
};
