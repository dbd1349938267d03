#pragma once

#include "common/core/LanguageCatalogue.h"
#include "common/core/QtCatalogue.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QVector>

class LanguageNotify;

// The downloader's interface language: loads ":/ts/<code>.qm" from the edition resource file,
// installs it and Qt's own catalogues, and tells every registered view to set its texts again.
// One per process, never deleted; it lives on the GUI thread and is used there only.
class TesselTranslatorManage final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY(TesselTranslatorManage)

public:
    static TesselTranslatorManage* instance();

    // An empty code loads English and stays empty as the current code. A code whose catalogue
    // cannot be loaded changes nothing and notifies nobody.
    void setLanguage(const QString& code);
    QString language() const { return m_language; }

    // Step through the debug list ("en", "it", "de", "fr", "pt", "pl", "sv", "es", "nl", "ja"),
    // switch, and return the chosen code whether or not the switch worked.
    QString nextLanguage();
    QString previousLanguage();
    QStringList languageList() const { return m_languages; }

    void releaseTranslator();

    void registerNotify(LanguageNotify* object);
    bool unregisterNotify(LanguageNotify* object);
    void notifyLanguageChanged();

private:
    TesselTranslatorManage();

    // Where a notification pass stands; removals during a pass move it so that no view is
    // skipped or called after it is gone.
    struct Pass
    {
        int index;
        int end;
    };

    LanguageCatalogue m_catalogue;
    QtCatalogue m_qtCatalogue;
    QVector<LanguageNotify*> m_registry;
    QVector<Pass*> m_passes;
    QString m_language;
    QStringList m_languages;
};
