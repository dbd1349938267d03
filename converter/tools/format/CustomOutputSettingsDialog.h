#pragma once

#include "converter/media/VideoFormat.h"

#include <QDialog>
#include <QList>
#include <QPoint>
#include <QString>

#include <memory>

namespace Ui {
class CustomOutputSettingsDialog;
}

// Asks for an output size of the user's own, and keeps those sizes per video suffix in
// "data/custom_outputformat.ini" under the converter's data folder.
class CustomOutputSettingsDialog final : public QDialog
{
    Q_OBJECT
    Q_DISABLE_COPY(CustomOutputSettingsDialog)

public:
    static constexpr int MinimumWidth = 176;
    static constexpr int MaximumWidth = 7680;
    static constexpr int MinimumHeight = 144;
    static constexpr int MaximumHeight = 4320;

    explicit CustomOutputSettingsDialog(QWidget* parent);
    ~CustomOutputSettingsDialog() override;

    void setFormatText(const QString& text);
    // The typed size clamped to the accepted bounds, marked as the user's own.
    VideoFormat videoFormat() const;
    // The typed numbers as they stand; 0 when an edit does not hold a number.
    int widthValue() const;
    int heightValue() const;

    static QString customFormatsFilePath();
    // Rewrites the suffix's stored sizes from the list's user sizes; presets in it are skipped.
    static void saveCustomVideoFormats(const QString& suffix, const QList<VideoFormat>& formats);
    static QList<VideoFormat> loadCustomVideoFormats(const QString& suffix);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;

private slots:
    void onYesClicked();
    void onCancelClicked();

private:
    std::unique_ptr<Ui::CustomOutputSettingsDialog> ui;
    QPoint m_dragOrigin;
    bool m_dragging = false;
};
