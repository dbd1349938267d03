#pragma once

#include <QNetworkAccessManager>
#include <QObject>
#include <QPointer>
#include <QUrl>

class QNetworkReply;

// Tells apart the two ways a page load fails that the web engine reports alike: a server that
// answered with an HTTP error, and no answer at all. It asks for the page once more and keeps
// only the status line of the answer.
class PageAnswerProbe final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY(PageAnswerProbe)

public:
    static constexpr int TimeoutMs = 15000;

    explicit PageAnswerProbe(QObject* parent = nullptr);
    ~PageAnswerProbe() override;

    // A later start replaces a probe still running, which then reports nothing.
    void start(const QUrl& url);

signals:
    // The HTTP status of the answer, 0 when none came.
    void sAnswered(int httpStatus);

private:
    void finish(QNetworkReply* reply);
    void drop(QNetworkReply* reply);

    QNetworkAccessManager m_network;
    QPointer<QNetworkReply> m_reply;
};
