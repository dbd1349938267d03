#pragma once

#include "common/widgets/BaseDialog.h"
#include "converter/tools/common/FileHandOff.h"

#include <memory>

namespace Ui {
class AddToOtherMenu;
}

// The popup that hands a finished output to another tool page. It closes when an entry is
// chosen, when it loses the focus or on a press in its shadow band.
class AddToOtherMenu final : public BaseDialog
{
    Q_OBJECT
    Q_DISABLE_COPY(AddToOtherMenu)

public:
    AddToOtherMenu(const QString& filePath, QWidget* parent);
    ~AddToOtherMenu() override;

    // Hiding the joiner entry fixes the popup's height to that of three entries.
    void setMergerVisible(bool visible);
    QString filePath() const { return m_filePath; }

protected:
    void focusOutEvent(QFocusEvent* event) override;

private slots:
    void onAddToConverterClicked();
    void onAddToCompressorClicked();
    void onAddToTrimmerClicked();
    void onAddToMergerClicked();

private:
    void handTo(FileHandOff::Tool tool);

    std::unique_ptr<Ui::AddToOtherMenu> m_ui;
    QString m_filePath;
};
