#pragma once

#include "common/widgets/BaseDialog.h"

#include <QUrl>

#include <memory>

namespace Ui {
class MessageDialog;
}

// The converter's modal message box: a text, a close button and "OK". A message built with an
// address opens that address, and only that one, when it is clicked.
class MessageDialog final : public BaseDialog
{
    Q_OBJECT
    Q_DISABLE_COPY(MessageDialog)

public:
    // The text is shown as plain text.
    MessageDialog(const QString& text, QWidget* parent);
    ~MessageDialog() override;

    // Both return when the box is closed; they run it through ModalRunner.
    static void information(const QString& text, QWidget* parent);
    // The text is the caller's own rich text; texts from users or files in it must be escaped.
    static void urlMessage(const QString& text, const QUrl& url, QWidget* parent);

    // Shows the text as rich text and remembers the address a click opens (http, https or mailto).
    void setUrl(const QUrl& url);
    void openUrl();

    QString text() const;
    QUrl url() const { return m_url; }

private:
    std::unique_ptr<Ui::MessageDialog> m_ui;
    QUrl m_url;
};
