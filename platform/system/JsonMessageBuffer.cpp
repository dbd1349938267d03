/*
 * Splits a byte stream into top-level JSON objects by counting braces outside strings, without
 * checking the JSON otherwise. append only stores bytes; takeMessages scans the new ones and keeps
 * its state for the next call.
 */
#include "platform/system/JsonMessageBuffer.h"

JsonMessageBuffer::JsonMessageBuffer(int maximumSize)
    : m_maximumSize(maximumSize)
{
}

void JsonMessageBuffer::append(const QByteArray& bytes)
{
    m_buffer.append(bytes);
}

void JsonMessageBuffer::clear()
{
    m_overflowed = false;
    m_buffer.clear();
    m_scanned = 0;
    m_start = -1;
    m_depth = 0;
    m_inString = false;
    m_escaped = false;
}

QList<QByteArray> JsonMessageBuffer::takeMessages()
{
    QList<QByteArray> messages;
    // Reset on each call, so read hasOverflowed before taking messages again.
    m_overflowed = false;
    int consumed = 0;
    for (int i = m_scanned; i < m_buffer.size(); ++i) {
        const char c = m_buffer.at(i);
        // With a limit of 10, an object of exactly 10 bytes is taken; an eleventh byte drops it.
        if (m_start >= 0 && i - m_start >= m_maximumSize) {
            // The open message is dropped; the bytes after it are read as if between messages,
            // so the next complete message is taken again.
            m_overflowed = true;
            m_start = -1;
            m_depth = 0;
            m_inString = false;
            m_escaped = false;
        }
        if (m_start < 0) {
            if (c == '{') {
                m_start = i;
                m_depth = 1;
            } else {
                consumed = i + 1;
            }
            continue;
        }
        // Braces inside strings do not count, and an escaped quote does not end the string.
        if (m_inString) {
            if (m_escaped)
                m_escaped = false;
            else if (c == '\\')
                m_escaped = true;
            else if (c == '"')
                m_inString = false;
            continue;
        }
        if (c == '"') {
            m_inString = true;
        } else if (c == '{') {
            ++m_depth;
        } else if (c == '}' && --m_depth == 0) {
            messages.append(m_buffer.mid(m_start, i - m_start + 1));
            m_start = -1;
            consumed = i + 1;
        }
    }
    // After {}x{"a the first three bytes go, leaving {"a with m_start 0 and m_scanned 3, where the
    // next bytes will land.
    if (m_start >= 0)
        consumed = m_start;
    m_buffer.remove(0, consumed);
    m_scanned = m_buffer.size();
    if (m_start >= 0)
        m_start -= consumed;
    return messages;
}
