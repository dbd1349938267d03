#pragma once

#include "converter/media/AbstractJob.h"
#include "converter/media/CompressSetting.h"

#include <QDialog>
#include <QPoint>
#include <QString>
#include <QStringList>

#include <memory>

class AVConverterListWidgetItem;
class FfmpegJob;

namespace Ui {
class AVCompressorItemSettingsDialog;
}

// The modal window in which the user sets how files are compressed: the target size as a share of
// the source, the quality preset and the output format. For one file (setItem) it shows the sizes
// that can be reached, previews the first 20 seconds and offers to apply the result to every file;
// for the whole page (setFormatList) it shows the choices alone. Callers read compressSetting once
// it is accepted.
class AVCompressorItemSettingsDialog final : public QDialog
{
    Q_OBJECT
    Q_DISABLE_COPY(AVCompressorItemSettingsDialog)

public:
    using CompressSetting = ::CompressSetting;

    static constexpr int PreviewSeconds = 20;

    explicit AVCompressorItemSettingsDialog(QWidget* parent);
    ~AVCompressorItemSettingsDialog() override;

    // Per-file mode; item must outlive the dialog.
    void setItem(AVConverterListWidgetItem* item);
    // Page-wide mode: 0 video only, 1 audio only, anything else both.
    void setFormatList(int mediaKind);
    // Shows the setting in the controls; the format list must be filled first.
    void setCompressSetting(const CompressSetting& setting);
    CompressSetting compressSetting() const;
    bool isApplyToAllChecked() const;

    static QStringList videoFormatList();
    static QStringList audioFormatList();
    static QStringList bareAudioFormatList();

    // Where the last preview was written; empty before the first.
    QString previewFilePath() const { return m_previewFilePath; }
    // The running or last preview's job, null before the first.
    FfmpegJob* previewJob() const { return m_previewJob.get(); }
    // The ffmpeg the previews run; empty (the default) means the one the tool locator finds.
    void setPreviewExecutable(const QString& path);

private slots:
    void onBtnOKClicked();
    void onBtnResetClicked();
    void onBtnPreviewClicked();
    void onPreviewProgressUpdated(double percent);
    void onCompressJobStateChanged(int jobId, AbstractJob::JobState jobState);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void updateEstimatedSize();
    QString outputFormatText() const;
    void fillFormats(const QStringList& formats);
    void showPreviewRunning(bool running);
    void removePreviewFile();
    void showPreview();

    std::unique_ptr<Ui::AVCompressorItemSettingsDialog> ui;
    std::unique_ptr<FfmpegJob> m_previewJob;
    AVConverterListWidgetItem* m_item = nullptr;
    QPoint m_pressPosition;
    bool m_dragging = false;
    qint64 m_sourceSize = 0;
    QString m_previewFilePath;
    QString m_previewExecutable;
};
