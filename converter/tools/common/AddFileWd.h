#pragma once

#include <QDropEvent>
#include <QWidget>

#include <memory>

namespace Ui {
class AddFileWd;
}

// The drop zone a tool page shows while its list is empty: a picture, the tool's name, a hint and
// "+ Add Files". It lights up while a drag of files is over it and hands drops to the page unread.
class AddFileWd final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY(AddFileWd)

public:
    static const char NormalStyle[];
    static const char DragOverStyle[];

    explicit AddFileWd(QWidget* parent = nullptr);
    ~AddFileWd() override;

    // Also kept in the property "txt", so a known source text follows the language.
    void setText(const QString& text);
    void setPixmap(const QPixmap& pixmap);

    QString title() const;
    // The zone's current highlight rule.
    QString highlightStyle() const;

signals:
    // Valid only while delivered: receivers are connected directly and read it at once.
    void sFileDropped(QDropEvent* event);
    void sAddFileClicked();

protected:
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    std::unique_ptr<Ui::AddFileWd> m_ui;
};
