#pragma once

#include "common/widgets/KitDropdown.h"

// The kit's white drop-down. In the converter's build it carries its own default rules (corner
// radius and popup margin follow its height) and swaps its arrow while open; in the downloader's
// and the accounts library's builds it applies the caller's style sheet as given.
class StdIconDropdown final : public KitDropdown
{
    Q_OBJECT
    Q_DISABLE_COPY(StdIconDropdown)

public:
    explicit StdIconDropdown(QWidget* parent = nullptr);

    void setBorderRadius(int radius);

    static QString defaultRules(int radius, int size);

public slots:
    void setStyleSheet(const QString& styleSheet);
    void onToggled(bool checked);

private:
    QString ownRules() const override;
    DropdownChrome::Sizes resizedSizes(int height) const override;
    void applyStyle() override;

    int m_borderRadius = 4;
};
