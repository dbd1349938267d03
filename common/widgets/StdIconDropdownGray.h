#pragma once

#include "common/widgets/KitDropdown.h"

// The kit's grey drop-down: its own default rules (the popup margin follows its height) in front of
// the caller's, and an arrow that points up while the popup is open.
class StdIconDropdownGray final : public KitDropdown
{
    Q_OBJECT
    Q_DISABLE_COPY(StdIconDropdownGray)

public:
    explicit StdIconDropdownGray(QWidget* parent = nullptr);

    static QString defaultRules(int size);

public slots:
    void setStyleSheet(const QString& styleSheet);
    void onToggled(bool checked);

private:
    QString ownRules() const override;
    DropdownChrome::Sizes resizedSizes(int height) const override;
};
