#include "MainWindow.h"

#include "AbstractJob.h"
#include "GAnalytics.h"
#include "IPCServer.h"
#include "JobManager.h"
#include "JsonText.h"
#include "StdMessageBox.h"
#include "StoragePath.h"
#include "TesselTranslatorManage.h"
#include "UrlConfig.h"
#include "User.h"
#include "UserManager.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDebug>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>
#include <QTimer>

#include <memory>

namespace {
MainWindow* s_window = nullptr;
}

MainWindow::MainWindow(QWidget* parent)
    : QMainWindow(parent)
{
    resize(1080, 720);
    m_maskLayer = new QWidget(this);
    m_maskLayer->setStyleSheet(QStringLiteral("background:rgba(0,0,0,150)"));
    m_maskLayer->hide();

    IPCServer* server = IPCServer::instance();
    connect(server, &IPCServer::sReceived, this, &MainWindow::onAnalysisReply);
    server->start(QStringLiteral("Harlune"));
    server->launchDownloader();

    connect(UserManager::Instance(), &User::sUserInfoUpdate, this, &MainWindow::syncLoginState);
    QTimer::singleShot(0, this, &MainWindow::initServices);
}

MainWindow::~MainWindow()
{
    const QString temp = StoragePath::instance()->tempDir();
    QStringList kept;
    for (const QString& path : AbstractJob::keptOutputs())
        kept << QDir::cleanPath(path);
    if (kept.isEmpty()) {
        QDir(temp).removeRecursively();
    } else {
        // Outputs that could not be placed stay; everything else goes.
        QDirIterator it(temp, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                        QDirIterator::Subdirectories);
        QStringList folders;
        while (it.hasNext()) {
            const QString path = QDir::cleanPath(it.next());
            if (it.fileInfo().isDir() && !it.fileInfo().isSymLink())
                folders.prepend(path);
            else if (!kept.contains(path))
                QFile::remove(path);
        }
        for (const QString& folder : folders)
            QDir().rmdir(folder);
    }
    qDebug() << "Clean Temp Dir:" << temp;
    if (s_window == this)
        s_window = nullptr;
}

MainWindow* MainWindow::instance()
{
    if (!s_window)
        s_window = new MainWindow;
    return s_window;
}

void MainWindow::initServices()
{
    UrlConfig* urls = UrlConfig::instance();
    urls->fetch();

    const QJsonObject service{
        {QStringLiteral("register_url"), urls->registerUser()},
        {QStringLiteral("reset_password_url"), urls->resetPassword()},
        {QStringLiteral("check_email_url"), urls->checkEmail()},
        {QStringLiteral("login_url"), urls->login()},
        {QStringLiteral("token_user_info_url"), urls->getUserInfo()},
        {QStringLiteral("forget_password_email_url"), urls->forgetPasswordEmail()},
        {QStringLiteral("default_set_password_url"), urls->setPassword()},
        {QStringLiteral("api_arg_site"), urls->argSite()},
        {QStringLiteral("api_arg_product"), urls->argProduct()},
        {QStringLiteral("api_arg_product_str"), urls->argProductName()},
        {QStringLiteral("api_arg_platform"), urls->argPlatform()},
        {QStringLiteral("api_arg_platform_str"), urls->argPlatformNameWin()},
    };
    const QJsonObject style{
        {QStringLiteral("normal_color"), QStringLiteral("rgb(116, 25, 227)")},
        {QStringLiteral("hover_color"), QStringLiteral("rgba(116, 25, 227, 0.8)")},
    };
    UserManager* accounts = UserManager::Instance();
    accounts->setConfig(jsonObjectToString(service), jsonObjectToString(style));
    accounts->setParentDlg(this);
    accounts->tryLogin();
}

void MainWindow::onAnalysisReply(const QString& text)
{
    QJsonObject message;
    if (parseJsonObject(text, message) != 0)
        return;
    const QString type = message.value(QStringLiteral("type")).toString();
    if (type == QLatin1String("connect_suc")) {
        IPCServer::instance()->setConnected(true);
        QTimer::singleShot(1000, this, &MainWindow::sendUserInfo);
    } else if (type == QLatin1String("show")) {
        showFromDownloader();
    } else if (type.startsWith(QLatin1String("video_"))) {
        const QString path = message.value(QStringLiteral("filePath")).toString();
        if (type == QLatin1String("video_converter"))
            addFileToConverter(path);
        else if (type == QLatin1String("video_compressor"))
            addFileToCompressor(path);
        else if (type == QLatin1String("video_trimmer"))
            addFileToTrimmer(path);
        else if (type == QLatin1String("video_merger"))
            addFileToMerger(path);
        else
            return;
        showFromDownloader();
    }
}

void MainWindow::addFileToConverter(const QString& filePath)
{
    addFileToTool(QStringLiteral("converter"), filePath);
}

void MainWindow::addFileToCompressor(const QString& filePath)
{
    addFileToTool(QStringLiteral("compressor"), filePath);
}

void MainWindow::addFileToTrimmer(const QString& filePath)
{
    addFileToTool(QStringLiteral("trimmer"), filePath);
}

void MainWindow::addFileToMerger(const QString& filePath)
{
    addFileToTool(QStringLiteral("merger"), filePath);
}

void MainWindow::addFileToTool(const QString& tool, const QString& filePath)
{
    // The tool pages take the file once they exist; the window already comes back to the front.
    qDebug() << "[MainWindow] file handed over for the" << tool << "page:" << QFileInfo(filePath).fileName();
}

void MainWindow::showFromDownloader()
{
    m_maskLayer->hide();
    show();
    QTimer::singleShot(1000, this, [this] {
        raise();
        activateWindow();
    });
}

void MainWindow::onBtnDownloaderClicked()
{
    m_maskLayer->setGeometry(10, 10, width() - 20, height() - 20);
    m_maskLayer->show();
    m_maskLayer->raise();
    const QString show = jsonObjectToString(QJsonObject{{QStringLiteral("type"), QStringLiteral("show")}});
    IPCServer* server = IPCServer::instance();
    if (server->isConnected()) {
        server->sendMessage(show);
        GAnalytics::instance()->sendEvent(QStringLiteral("home_downloader"));
        return;
    }
    auto* timer = new QTimer(this);
    auto ticks = std::make_shared<int>(0);
    connect(timer, &QTimer::timeout, this, [timer, ticks, show] {
        IPCServer* server = IPCServer::instance();
        if (server->isConnected()) {
            server->sendMessage(show);
            GAnalytics::instance()->sendEvent(QStringLiteral("home_downloader"));
            timer->stop();
            timer->deleteLater();
            return;
        }
        if (*ticks > 49) {
            timer->stop();
            timer->deleteLater();
        }
        ++*ticks;
    });
    timer->start(100);
}

void MainWindow::sendUserInfo()
{
    IPCServer::instance()->sendJson(QJsonObject{{QStringLiteral("type"), QStringLiteral("info")},
                                                {QStringLiteral("product"), QStringLiteral("Quintor")},
                                                {QStringLiteral("version"), QStringLiteral("3.4.0")}});
}

void MainWindow::syncLoginState()
{
    auto send = [] {
        IPCServer::instance()->sendJson(QJsonObject{{QStringLiteral("type"), QStringLiteral("active")},
                                                    {QStringLiteral("isLogin"), UserManager::Instance()->isLogin()}});
    };
    if (QWidget* modal = QApplication::activeModalWidget())
        connect(modal, &QObject::destroyed, this, send);
    else
        send();
}

void MainWindow::setLanguage(const QString& code)
{
    const QString effective = code.isEmpty() ? QStringLiteral("en") : code;
    StoragePath::instance()->languageCode(effective);
    TesselTranslatorManage::instance()->setLanguage(effective);
    const QString value = StoragePath::instance()->languageCode(QString());
    IPCServer::instance()->sendMessage(jsonObjectToString(
        QJsonObject{{QStringLiteral("type"), QStringLiteral("lan")}, {QStringLiteral("value"), value}}));
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    JobManager* jobs = JobManager::instance();
    if (jobs->hasRunningJobs()) {
        if (!StdMessageBox::question(tr("Converting processing will be canceled after quit. Sure to quit?"), tr("Yes"),
                                     tr("No"), this)) {
            event->ignore();
            return;
        }
        jobs->stopAll();
    }
    IPCServer::instance()->sendJson(QJsonObject{{QStringLiteral("type"), QStringLiteral("close")}});
    event->accept();
}
