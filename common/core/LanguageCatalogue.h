#pragma once

#include <QString>

class QObject;
class QTranslator;

// A program's interface catalogue: "<folder><code>.qm" (English for an empty code) loaded into a
// translator owned by `owner` and installed in the application, once in its list however often
// the language changes. Installing sends every widget a language-change event at once, so the
// owner lives on the application's thread and is used there only; every call asserts it.
class LanguageCatalogue final
{
public:
    explicit LanguageCatalogue(QObject* owner, const QString& folder = QStringLiteral(":/ts/"));

    // A process-wide owner may be created by whichever thread asks first; it moves to the
    // application's thread (with its children), where the widgets it notifies live.
    static void adoptApplicationThread(QObject* owner);
    // "en" for an empty code, else the code.
    static QString effectiveCode(const QString& code);

    // Loads the code's catalogue; when it loads, the translator is installed. A catalogue that
    // cannot be loaded leaves the translator empty (the source texts show through it) and
    // installed as it was; false then.
    bool load(const QString& code);
    // Takes the translator out of the application, which sends the language change.
    void withdraw();
    // Deletes the translator; the next load makes a new one.
    void release();

private:
    QObject* m_owner;
    QString m_folder;
    QTranslator* m_translator = nullptr;
};
