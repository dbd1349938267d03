#pragma once

#include <QStringList>
#include <QWidget>

class QLabel;
class QListWidget;
class QPushButton;

// Stands in for a tool page until the tool's own page exists: it takes files and folders, lists
// them, and says so through sFilesAdded, so the window can navigate and hand files over already.
class ToolPlaceholderPage final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY(ToolPlaceholderPage)

public:
    explicit ToolPlaceholderPage(QWidget* parent = nullptr);

    // The title is an English source text, translated in the "MainWindow" context.
    void setTool(const char* title);
    QString toolTitle() const { return QString::fromUtf8(m_title); }

    // Takes the paths that exist, on the next turn of the event loop; emits sFilesAdded with them
    // when there is at least one.
    void addFiles(const QStringList& paths);
    QStringList files() const { return m_files; }

signals:
    void sFilesAdded(const QStringList& paths);

public slots:
    // Asks for files, then adds them.
    void onBtnAddFilesClicked();
    // Asks for the one file whose audio settings are to be changed, then adds it.
    void addFileForAudioSetting();

protected:
    void changeEvent(QEvent* event) override;

private:
    void retranslate();

    QByteArray m_title;
    QStringList m_files;
    QLabel* m_titleLabel;
    QLabel* m_hintLabel;
    QPushButton* m_addButton;
    QListWidget* m_list;
};
