#pragma once

#include <QMetaType>
#include <QString>

// One request a page made through window.CefViewQuery, and the answer to send back with
// QCefView::responseQCefQuery.
class QCefQuery final
{
public:
    QCefQuery() = default;
    QCefQuery(const QString& request, qint64 id);

    QString request() const { return m_request; }
    qint64 id() const { return m_id; }

    void setResponseResult(bool success, const QString& response, int error = 0);
    bool result() const { return m_success; }
    QString response() const { return m_response; }
    int error() const { return m_error; }

private:
    QString m_request;
    qint64 m_id = -1;
    bool m_success = false;
    QString m_response;
    int m_error = 0;
};

Q_DECLARE_METATYPE(QCefQuery)
