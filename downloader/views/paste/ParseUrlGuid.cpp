/*
 * Shows a card that asks for the paste dialog by emitting a JSON message on the IPC client's own
 * receive signal, so no other process takes part.
 */
#include "downloader/views/paste/ParseUrlGuid.h"
#include "ui_ParseUrlGuid.h"

#include "common/core/JsonText.h"
#include "downloader/app/IPCClient.h"

#include <QEvent>
#include <QJsonObject>

ParseUrlGuid::ParseUrlGuid(QWidget* parent)
    : QWidget(parent)
    , m_ui(std::make_unique<Ui::parse_url_guidClass>())
{
    m_ui->setupUi(this);
    setMouseTracking(true);
}

// Defined here because the unique_ptr needs the complete form class to delete it.
ParseUrlGuid::~ParseUrlGuid() = default;

void ParseUrlGuid::mousePressEvent(QMouseEvent*)
{
    // Stays inside the downloader: the main window answers it as if the converter had asked.
    const QString message = jsonObjectToString(QJsonObject{{QStringLiteral("type"), QStringLiteral("showParsePage")}});
    emit IPCClient::instance()->sDataReceived(message);
}

void ParseUrlGuid::changeEvent(QEvent* event)
{
    // Renews the form's texts; the base still gets the event.
    if (event->type() == QEvent::LanguageChange)
        m_ui->retranslateUi(this);
    QWidget::changeEvent(event);
}
