#pragma once

#include "common/widgets/KitDropdown.h"

// The white drop-down with a thin grey border of the search-result rows and the web-parse panel.
// Its popup is kept tall enough for up to eight rows whenever its look changes.
class IconDropdown final : public KitDropdown
{
    Q_OBJECT
    Q_DISABLE_COPY(IconDropdown)

public:
    explicit IconDropdown(QWidget* parent = nullptr);

    // Re-applies the current style sheet, then adds the item.
    void addOption(const QString& text, const QVariant& userData);

    static QString defaultRules(int size);

public slots:
    void setStyleSheet(const QString& styleSheet);
    void onToggled(bool checked);

protected:
    void changeEvent(QEvent* event) override;

private:
    QString ownRules() const override;
    DropdownChrome::Sizes resizedSizes(int height) const override;
};
