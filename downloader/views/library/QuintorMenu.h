#pragma once

#include "downloader/views/library/RowPopupMenu.h"

#include <memory>

namespace Ui {
class quintor_menuClass;
}

// The menu that hands a finished download to one of the converter program's tools. Each entry
// emits sAddConverter with its index (0 converter, 1 compressor, 2 trimmer, 3 merger) and closes.
class QuintorMenu final : public RowPopupMenu
{
    Q_OBJECT
    Q_DISABLE_COPY(QuintorMenu)

public:
    explicit QuintorMenu(QWidget* parent);
    ~QuintorMenu() override;

    void setMergerEntryVisible(bool visible);

    QList<QPushButton*> entries() const;

signals:
    void sClose();
    void sAddConverter(int index);

public slots:
    void onAddConverter();
    void onAddCompressor();
    void onAddTrimmer();
    void onAddMerger();

protected:
    void focusOutEvent(QFocusEvent* event) override;

private:
    std::unique_ptr<Ui::quintor_menuClass> m_ui;
};
