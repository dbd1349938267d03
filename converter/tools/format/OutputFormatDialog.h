#pragma once

#include "converter/media/AVAudioFormat.h"
#include "converter/media/AVOutputFormat.h"
#include "converter/media/VideoFormat.h"

#include <QDialog>
#include <QList>
#include <QMap>
#include <QPointer>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

class IOutputFormatChangable;
class QListWidget;
class QPushButton;
class QTableWidget;

namespace Ui {
class OutputFormatDialog;
}

// The one popup from which every audio/video tool page picks an output format: recent formats,
// video sizes per container, audio qualities, device and web-video presets. A choice goes to the
// named target, or, with none, to every receiver of outputFormatChanged.
class OutputFormatDialog final : public QDialog
{
    Q_OBJECT
    Q_DISABLE_COPY(OutputFormatDialog)

public:
    // The card's corner radius, as its style sheet draws it.
    static constexpr int CardRadius = 8;

    // Created on first use as a child of the main window.
    static OutputFormatDialog* instance();

    explicit OutputFormatDialog(QWidget* parent = nullptr);
    ~OutputFormatDialog() override;

    // The target must be a QObject; the next choice goes to it while it lives. Null clears it, and a
    // target that has been destroyed counts as cleared.
    void setOutputFormatChangable(IOutputFormatChangable* target);
    // Whether the next choice goes to this object alone.
    bool choosesFor(const QObject* object) const { return object && m_targetObject == object; }
    // Switches to the Audio tab and chooses its first row as if it had been clicked.
    void selectFirstAudioFormat();
    // The format the target has now: the dialog opens on its tab, key and row, marked. Naming a
    // target clears it, so a dialog opened without one marks nothing rather than an older choice.
    void setMarkedFormat(const AVOutputFormat& format);

signals:
    void outputFormatChanged(AVOutputFormat fmt);

protected:
    bool eventFilter(QObject* obj, QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private slots:
    void onRemoveRecentRow();
    void onRemoveVideoRow();
    void onFilterAudio(const QString& text);
    void onAudioSuffixChanged(int rowIndex);
    void onSelectAudioFormat(int row, int col);
    void onFilterVideo(const QString& text);
    void onVideoSuffixChanged(int rowIndex);
    void onSelectVideoFormat(int row, int col);
    void onFilterDevice(const QString& text);
    void onDeviceSuffixChanged(int rowIndex);
    void onSelectDeviceFormat(int row, int col);
    void onFilterWebVideo(const QString& text);
    void onWebVideoSuffixChanged(int rowIndex);
    void onSelectWebVideoFormat(int row, int col);
    void onSelectRecentlyFormat(int row, int col);
    void onVideoCustomSettingClicked();

private:
    void initUI();
    void initConnections();
    void initRecentlyTable();
    void loadRecentlyFormats();
    void initVideoList();
    void initAudioList();
    void initDeviceList();
    void initWebVideoList();
    void initTabButtons();
    void applyOutputFormat(const AVOutputFormat& format);
    void clearMarks();
    void showMarkedFormat();
    // Makes the key current in its list and marks the first row of its table that matches.
    bool markIn(QListWidget* list, int key, QTableWidget* table, const std::function<bool(int row)>& matches);
    // Applies the video preset in a row of one of the preset tables, with that container.
    void chooseVideoPreset(const QTableWidget* table, int row, const QString& suffix);

    void buildVideoFormats();
    void buildAudioFormats();
    void buildDeviceFormats();
    void buildWebVideoFormats();

    void initPresetList(QListWidget* list, const QStringList& entries, const QString& icon,
        QTableWidget* table, const QList<int>& columnWidths);
    void fillPresetTable(QTableWidget* table, const QList<VideoFormat>& formats);
    QPushButton* addDeleteButton(QTableWidget* table, int row, int column, const QString& objectName);
    static int rowOfCellWidget(QTableWidget* table, int column, QWidget* widget);
    static void filterList(QListWidget* list, const QString& text);

    std::unique_ptr<Ui::OutputFormatDialog> ui;
    QString m_currentAudioSuffix;
    QString m_currentVideoSuffix;
    QString m_currentGroup;
    QMap<QString, QList<VideoFormat>> m_videoFormats;
    QMap<QString, QList<AVAudioFormat>> m_audioFormats;
    QMap<QString, QList<VideoFormat>> m_deviceFormats;
    QMap<QString, QList<VideoFormat>> m_webVideoFormats;
    QList<AVAudioFormat> m_audioQualities;
    IOutputFormatChangable* m_target = nullptr;
    QPointer<QObject> m_targetObject;
    std::optional<AVOutputFormat> m_marked;
};
