#pragma once

#include <QMainWindow>

class QJsonObject;

// The converter's main window. It owns the conversation with the downloader: it starts the local
// server, launches the downloader hidden and answers its messages.
class MainWindow final : public QMainWindow
{
    Q_OBJECT
    Q_DISABLE_COPY(MainWindow)

public:
    static MainWindow* instance();

    void setLanguage(const QString& code);

    // A finished download handed over by the downloader, for one of the tool pages.
    void addFileToConverter(const QString& filePath);
    void addFileToCompressor(const QString& filePath);
    void addFileToTrimmer(const QString& filePath);
    void addFileToMerger(const QString& filePath);

public slots:
    void onAnalysisReply(const QString& text);
    void onBtnDownloaderClicked();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    explicit MainWindow(QWidget* parent = nullptr);
    ~MainWindow() override;

    void initServices();
    void sendUserInfo();
    void syncLoginState();
    void showFromDownloader();
    void addFileToTool(const QString& tool, const QString& filePath);

    QWidget* m_maskLayer = nullptr;
};
