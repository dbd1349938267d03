#pragma once

#include <QByteArray>
#include <QList>

// Reassembles JSON objects sent back to back over a stream without framing. Bytes are appended as
// they arrive; every complete top-level object is handed out exactly as it was sent, and a partial
// one stays buffered until the rest arrives. Text between objects (the line feed after indented
// JSON, stray bytes) is dropped. A message still open past the size limit is never taken: it is
// dropped, the overflow is reported, and the bytes after it are read as if between messages, so a
// holder that keeps the stream still hears the next message.
class JsonMessageBuffer final
{
public:
    // Far above any message the programs send each other.
    static constexpr int DefaultMaximumSize = 4 * 1024 * 1024;

    explicit JsonMessageBuffer(int maximumSize = DefaultMaximumSize);

    void append(const QByteArray& bytes);
    QList<QByteArray> takeMessages();
    // The last takeMessages dropped a message that grew past the limit.
    bool hasOverflowed() const { return m_overflowed; }

    bool isEmpty() const { return m_buffer.isEmpty(); }
    void clear();

private:
    int m_maximumSize;
    bool m_overflowed = false;
    QByteArray m_buffer;
    // Scan state, kept so each byte is looked at once however the stream is cut.
    int m_scanned = 0;
    int m_start = -1;
    int m_depth = 0;
    bool m_inString = false;
    bool m_escaped = false;
};
