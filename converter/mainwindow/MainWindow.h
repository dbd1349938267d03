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

    QWidget* m_maskLayer = nullptr;
};
