#pragma once

#include <QEvent>
#include <QObject>

// Counts the events of one type an object receives, from the moment it is made.
class EventCount final : public QObject
{
public:
    EventCount(QObject* watched, QEvent::Type type);

    int count() const { return m_count; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    const QEvent::Type m_type;
    int m_count = 0;
};
