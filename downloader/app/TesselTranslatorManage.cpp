/*
 * Switches the interface language and has the registered views write their texts again.
 * setLanguage notifies last, when catalogue, number format and current code are all in place, so
 * views read the new state. The registry holds plain pointers, so a view must unregister before it
 * is destroyed. Running passes are listed too, which lets unregisterNotify correct their positions
 * in the middle of a walk.
 */
#include "downloader/app/TesselTranslatorManage.h"

#include "common/core/InterfaceLocale.h"
#include "downloader/app/LanguageNotify.h"

TesselTranslatorManage* TesselTranslatorManage::instance()
{
    static TesselTranslatorManage* const manager = [] {
        auto* created = new TesselTranslatorManage;
        LanguageCatalogue::adoptApplicationThread(created);
        return created;
    }();
    return manager;
}

TesselTranslatorManage::TesselTranslatorManage()
    : m_catalogue(this)
    , m_qtCatalogue(this)
    , m_languages{QStringLiteral("en"), QStringLiteral("it"), QStringLiteral("de"), QStringLiteral("fr"),
          QStringLiteral("pt"), QStringLiteral("pl"), QStringLiteral("sv"), QStringLiteral("es"),
          QStringLiteral("nl"), QStringLiteral("ja")}
{
}

void TesselTranslatorManage::setLanguage(const QString& code)
{
    if (!m_catalogue.load(code))
        return;
    // Figures follow the language before any view writes its texts again.
    InterfaceLocale::setLanguage(code);
    m_qtCatalogue.load(code);
    m_language = code;
    notifyLanguageChanged();
}

QString TesselTranslatorManage::nextLanguage()
{
    // A code outside the list, the empty one included, has index -1 and leads to "en"; so does
    // "ja", as 10 % 10 is 0.
    const int index = (m_languages.indexOf(m_language) + 1) % m_languages.size();
    const QString code = m_languages.at(index);
    setLanguage(code);
    return code;
}

QString TesselTranslatorManage::previousLanguage()
{
    const int index = m_languages.indexOf(m_language);
    const QString code = m_languages.at(index <= 0 ? m_languages.size() - 1 : index - 1);
    setLanguage(code);
    return code;
}

void TesselTranslatorManage::releaseTranslator()
{
    m_catalogue.release();
}

void TesselTranslatorManage::registerNotify(LanguageNotify* object)
{
    m_registry.append(object);
}

bool TesselTranslatorManage::unregisterNotify(LanguageNotify* object)
{
    const int index = m_registry.indexOf(object);
    if (index < 0)
        return false;
    m_registry.remove(index);
    // With five views and a pass at index 2, removing entry 2 sets index to 1 and end to 4; the
    // loop's increment then lands on 2, where the next view has moved. Passes nest when a view
    // triggers another notification, so each one is corrected.
    for (Pass* pass : qAsConst(m_passes)) {
        if (index <= pass->index)
            --pass->index;
        if (index < pass->end)
            --pass->end;
    }
    return true;
}

void TesselTranslatorManage::notifyLanguageChanged()
{
    // A view may create or destroy other views while it retranslates. The pass walks the registry
    // in place; views that join during it were built with the new texts already and are left out.
    Pass pass{0, int(m_registry.size())};
    m_passes.append(&pass);
    for (; pass.index < pass.end; ++pass.index)
        m_registry.at(pass.index)->onLanguageChangedNotify();
    m_passes.removeOne(&pass);
}
