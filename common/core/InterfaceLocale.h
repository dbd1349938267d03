#pragma once

#include <QLocale>
#include <QString>

// The locale of the interface language the program's translator was set to, not the system's:
// sizes, speeds and other figures on screen are written with it. English until a language is set.
// Group separators are left out, so figures keep their digits and only the decimal mark follows
// the language. Safe to read from any thread.
namespace InterfaceLocale {

QLocale current();
// The locale of a catalogue code ("de", "zh-cn"; empty for English).
void setLanguage(const QString& code);

} // namespace InterfaceLocale
