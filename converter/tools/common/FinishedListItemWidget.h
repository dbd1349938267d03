#pragma once

#include "converter/app/Database.h"

#include <QWidget>

#include <memory>

namespace Ui {
class FinishedListItemWidget;
}

// One row of a Finished tab: the thumbnail, name, format, resolution, size and duration of one
// output in the conversion history. It opens the file or its folder, renames it in place,
// deletes it (the file too when asked) and hands it to another tool page. The list owns the row
// and releases it by deferred deletion; the row survives its dialogs being open meanwhile.
class FinishedListItemWidget final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY(FinishedListItemWidget)

public:
    // Width left out of the name's room for the thumbnail, the info and the buttons.
    static constexpr int NameMargin = 340;
    // The room a maximised window's navigation takes; the popups open that much further left.
    static constexpr int MaximizedShift = 186;

    explicit FinishedListItemWidget(QWidget* parent = nullptr);
    ~FinishedListItemWidget() override;

    void setHistoryItem(const Database::ConvertHistoryItem& item);
    // The output's file name without folder and last suffix.
    QString fileName() const;
    QString filePath() const { return m_filePath; }
    int historyId() const { return m_historyId; }
    int convertType() const { return m_convertType; }
    void setAddToOtherVisible(bool visible);
    bool isVideo() const;
    bool isAudio() const;
    void setFilePath(const QString& path);
    void showFinishedMenu(const QPoint& screenPoint);
    bool isRenaming() const;

signals:
    void sRemoveItem(FinishedListItemWidget* item);

public slots:
    void onBtnRemoveItemClicked();
    void onBtnPlayClicked();
    void onOpenOutputFile();
    void onPreviewImage();
    void onShowAddToOtherMenu();
    // Asks, then deletes the file when asked to and the history record.
    void onDelete();

private slots:
    void onBtnRenameClicked();
    void onRenameDone();
    void onBtnShowMenuClicked();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    bool isPictureRow() const;
    bool fileExists();
    void showMessage(const QString& text);
    QPoint shiftedForMaximized(QPoint point) const;
    // Shows one of the row's popups at topLeft; it closes on Escape and when the list scrolls.
    void showPopup(QWidget* popup, const QPoint& topLeft);

    std::unique_ptr<Ui::FinishedListItemWidget> m_ui;
    QString m_filePath;
    bool m_renameDone = false;
    int m_historyId = -1;
    int m_convertType = 0;
};
