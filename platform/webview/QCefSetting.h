#pragma once

#include <QColor>

// Per-view browser settings, handed to a QCefView when it is created.
class QCefSetting final
{
public:
    // Kept for the embedding API; the engine paints at the display's own rate.
    void setWindowlessFrameRate(int rate) { m_windowlessFrameRate = rate; }
    int windowlessFrameRate() const { return m_windowlessFrameRate; }

    void setJavascriptAccessClipboard(bool allowed) { m_javascriptAccessClipboard = allowed; }
    bool javascriptAccessClipboard() const { return m_javascriptAccessClipboard; }

    // An invalid colour keeps the engine's white page background.
    void setBackgroundColor(const QColor& color) { m_backgroundColor = color; }
    QColor backgroundColor() const { return m_backgroundColor; }

private:
    int m_windowlessFrameRate = 30;
    bool m_javascriptAccessClipboard = false;
    QColor m_backgroundColor;
};
