#pragma once

#include "downloader/views/library/RowPopupMenu.h"

#include <memory>

namespace Ui {
class DownloadingMenu;
}

// The context menu of a downloading row: End Download (live streams only), Open Link in Browse
// and Copy Link. Each entry only emits its signal and closes; losing the focus closes it too.
class DownloadingMenu final : public RowPopupMenu
{
    Q_OBJECT
    Q_DISABLE_COPY(DownloadingMenu)

public:
    explicit DownloadingMenu(QWidget* parent);
    ~DownloadingMenu() override;

    void setEndEntryVisible(bool visible);
    QList<QPushButton*> entries() const;

signals:
    void sCopyLink();
    void sOpenLink();
    void sEndClicked();
    void sClose();

public slots:
    void onCopyLinkClicked();
    void onOpenLinkClicked();
    void onEndBtnClick();

protected:
    void focusOutEvent(QFocusEvent* event) override;

private:
    std::unique_ptr<Ui::DownloadingMenu> m_ui;
};
