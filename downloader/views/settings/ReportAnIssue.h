#pragma once

#include "common/widgets/BaseDialog.h"

#include <QNetworkAccessManager>
#include <QPair>
#include <QString>

#include <memory>

namespace Ui {
class ReportAnIssue;
}

class QNetworkReply;

// The report of a failed download to the feedback service: it shows what will be sent (product,
// system, error code, source address, format, quality and, when known, the country and city),
// takes an optional description and a required contact e-mail, and posts the report as a form.
class ReportAnIssue final : public BaseDialog
{
    Q_OBJECT
    Q_DISABLE_COPY(ReportAnIssue)

public:
    explicit ReportAnIssue(QWidget* parent = nullptr);
    ~ReportAnIssue() override;

    void setErrorInfo(int errorCode, const QString& url);
    void setFormatText(const QString& format);
    void setQuality(int quality);

    QString infoText() const;
    // The form body for the current fields, as it is posted.
    QByteArray formBody() const;
    static bool isValidEmail(const QString& email);

    // The country and city that every report carries: set once per run by the location lookup.
    static QPair<QString, QString> location();
    static void setLocation(const QString& country, const QString& city);
    // Starts the location lookup on the global thread pool; its result reaches the location pair and
    // the account client.
    static void startLocationLookup();
    // Makes the Downloading page's "Report" link open this dialog.
    static void installAsReportHook();

public slots:
    void onCloseBtnClicked();
    void onSubmitBtnClicked();
    void onNetworkFinished(QNetworkReply* reply);
    void onSearchEditChanged(QString text);

protected:
    void changeEvent(QEvent* event) override;

private:
    void refreshInfo();
    void setSubmitLook(bool accent);
    void sendReport();
    QString productLine() const;

    int m_errorCode = 0;
    QString m_url;
    QString m_format;
    int m_quality = 0;
    QNetworkAccessManager m_manager;
    std::unique_ptr<Ui::ReportAnIssue> m_ui;
};
