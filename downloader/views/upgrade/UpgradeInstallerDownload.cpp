/*
 * Fetches the installer and then its signature as two engine tasks, one after the other, and
 * starts the installer on request. The two ids hold the state: a positive m_callbackId means the
 * installer's task exists, a positive m_signatureId that the second stage has begun. Engine
 * signals reach this object for other tasks too, so each handler compares ids first. Call
 * runInstaller() only after sFinished, when both files are there.
 */
#include "downloader/views/upgrade/UpgradeInstallerDownload.h"

#include "common/core/DeploymentSettings.h"
#include "common/core/ServiceAddress.h"
#include "downloader/app/AppInfo.h"
#include "downloader/app/AppUrl.h"
#include "downloader/engine/Spindrel.h"
#include "downloader/storage/StoragePath.h"
#include "platform/installer/SignedInstaller.h"

#include <QDebug>
#include <QFile>
#include <QTimer>
#include <QUrl>

UpgradeInstallerDownload::UpgradeInstallerDownload(QObject* parent)
    : QObject(parent)
{
    Spindrel* engine = Spindrel::instance();
    connect(engine, &Spindrel::sDownloading, this, &UpgradeInstallerDownload::onDownloading);
    connect(engine, &Spindrel::sDownloadDone, this, &UpgradeInstallerDownload::onDownloadDone);
    connect(engine, &Spindrel::sDownloadOperateState, this, &UpgradeInstallerDownload::onOperateState);
}

UpgradeInstallerDownload::~UpgradeInstallerDownload()
{
    cancel();
}

QString UpgradeInstallerDownload::installerUrl()
{
    // The parts are joined as they stand, so a slash between them must come from one of the two.
    return DeploymentSettings::instance().address(QStringLiteral("makerDownloadSite"))
        + AppUrl::instance()->downloadFileUrl();
}

QString UpgradeInstallerDownload::installerPath()
{
    return StoragePath::getDownloadingPath() + QStringLiteral("%1-win.exe").arg(AppInfo::instance()->appFileName());
}

int UpgradeInstallerDownload::percent(qlonglong downloadedSize, qlonglong totalSize)
{
    if (totalSize <= 0)
        return 0;
    // Computed in double, so large sizes cannot overflow: 2 of 3 bytes give 66.67, shown as 66. A
    // size beyond the total is held at 100.
    const double value = 100.0 * double(downloadedSize) / double(totalSize);
    return int(qBound(0.0, value, 100.0));
}

void UpgradeInstallerDownload::start()
{
    // The old task is dropped before its files are deleted and its path is replaced.
    cancel();
    m_address = installerUrl();
    m_path = installerPath();
    QFile::remove(m_path);
    QFile::remove(SignedInstaller::signaturePath(m_path));
    // A refused address leaves both ids at -1, so a later resume() begins again with start().
    if (!ServiceAddress::isTrusted(QUrl(m_address, QUrl::StrictMode))) {
        qDebug() << "[Upgrade] the installer's address is not an https address; nothing is downloaded";
        failSoon();
        return;
    }
    m_callbackId = Spindrel::instance()->downloadFile(m_address, m_path, QString(), false, 0, 0);
    if (m_callbackId <= 0)
        failSoon();
}

void UpgradeInstallerDownload::resume()
{
    // The signature is asked about first: once it has a task, the installer itself is complete.
    if (m_signatureId > 0)
        Spindrel::instance()->goonDownload(m_signatureId);
    else if (m_callbackId > 0)
        Spindrel::instance()->goonDownload(m_callbackId);
    else
        start();
}

void UpgradeInstallerDownload::cancel()
{
    if (m_callbackId > 0)
        Spindrel::instance()->cancelDownoad(m_callbackId);
    if (m_signatureId > 0)
        Spindrel::instance()->cancelDownoad(m_signatureId);
    // With both ids at -1, late events of the dropped tasks match nothing, as the handlers also
    // refuse ids of 0 or below.
    m_callbackId = -1;
    m_signatureId = -1;
}

bool UpgradeInstallerDownload::runInstaller(bool* verified) const
{
    const QByteArray key = DeploymentSettings::instance().value(QStringLiteral("updatePublicKey")).toUtf8();
    return SignedInstaller::start(m_path, key, nullptr, verified);
}

void UpgradeInstallerDownload::failSoon()
{
    // Sent from the event loop, so start() has returned before its caller hears of the failure.
    // The timer is bound to this object and does nothing once it is destroyed.
    QTimer::singleShot(0, this, &UpgradeInstallerDownload::sFailed);
}

void UpgradeInstallerDownload::onDownloading(int callbackId, int threadbits, int threadIdx, qlonglong totoalSize,
                                             qlonglong threadBlocksize, qlonglong downloadedSize, int downloadSpeed)
{
    // Only the installer's report for the whole task, with thread index -1, moves the bar; the
    // signature's does not, or the bar would jump back.
    Q_UNUSED(threadbits)
    Q_UNUSED(downloadSpeed)
    if (callbackId != m_callbackId || m_callbackId <= 0 || threadIdx != -1 || m_signatureId > 0)
        return;
    qDebug() << "UpgradeProgress10Dlg:Downloading: " << callbackId << ", size:" << threadBlocksize;
    emit sProgress(percent(downloadedSize, totoalSize));
}

void UpgradeInstallerDownload::onDownloadDone(int callbackId, int threadIdx)
{
    if (threadIdx != -1 || callbackId <= 0)
        return;
    if (callbackId == m_signatureId) {
        emit sFinished();
        return;
    }
    // A repeated report for the installer must not start a second signature task.
    if (callbackId != m_callbackId || m_signatureId > 0)
        return;
    m_signatureId = Spindrel::instance()->downloadFile(
        m_address + QStringLiteral(".sig"), SignedInstaller::signaturePath(m_path), QString(), false, 0, 0);
    if (m_signatureId <= 0)
        failSoon();
}

void UpgradeInstallerDownload::onOperateState(int callbackId, int operatecode)
{
    // The ids are kept after a failure, since resume() needs them.
    if (operatecode != 64 || callbackId <= 0)
        return;
    if (callbackId == m_callbackId || callbackId == m_signatureId)
        emit sFailed();
}
