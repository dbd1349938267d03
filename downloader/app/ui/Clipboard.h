#pragma once

#include <QString>

// The desktop clipboard's text, for the views that paste links and copy them. GUI thread only.
QString clipboardText();
void setClipboardText(const QString& text);
