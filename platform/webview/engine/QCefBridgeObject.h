#pragma once

#include <QObject>
#include <QString>

// The native end of a view's web channel. Only the view's own script, in an isolated world of
// the main frame, holds the channel; page scripts reach it through the adaptor in the page.
class QCefBridgeObject final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY(QCefBridgeObject)

public:
    explicit QCefBridgeObject(QObject* parent = nullptr);

signals:
    // One call of the page, as the JSON text the adaptor built.
    void sPosted(const QString& message);

public slots:
    void post(const QString& message);
};
