#include "converter/app/TesselTranslatorManage.h"

#include "accounts/UserManager.h"
#include "common/core/InterfaceLocale.h"

#include <QFile>
#include <QMutexLocker>
#include <QXmlStreamReader>

TesselTranslatorManage::TesselTranslatorManage()
    : m_qtCatalogue(this)
    , m_catalogue(this)
{
}

TesselTranslatorManage::~TesselTranslatorManage() = default;

TesselTranslatorManage* TesselTranslatorManage::instance()
{
    static TesselTranslatorManage* const manager = [] {
        auto* created = new TesselTranslatorManage;
        LanguageCatalogue::adoptApplicationThread(created);
        return created;
    }();
    return manager;
}

void TesselTranslatorManage::setLanguage(const QString& code)
{
    const QString effective = LanguageCatalogue::effectiveCode(code);
    // The translator is only touched on this thread; the lock guards the texts other threads read.
    // Installing sends the language change synchronously, so no lock is held meanwhile. A missing
    // catalogue takes the translator out, which also sends the change, so the previous language's
    // texts go.
    // Figures follow the language before any view writes its texts again.
    InterfaceLocale::setLanguage(code);
    // Qt's texts first, so that ours, installed last, are searched first.
    m_qtCatalogue.load(code);
    if (!m_catalogue.load(code))
        m_catalogue.withdraw();
    {
        QMutexLocker locker(&m_mutex);
        m_language = effective;
    }
    UserManager::Instance()->changeLanguage(code);
}

QString TesselTranslatorManage::language() const
{
    QMutexLocker locker(&m_mutex);
    return m_language;
}

void TesselTranslatorManage::loadContextMap(const QString& path)
{
    QHash<QString, QString> map;
    QFile file(path);
    if (file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        QXmlStreamReader reader(&file);
        QString context;
        while (!reader.atEnd() && !reader.hasError()) {
            if (reader.readNext() != QXmlStreamReader::StartElement)
                continue;
            if (reader.name() == QLatin1String("name")) {
                context = reader.readElementText();
            } else if (reader.name() == QLatin1String("source")) {
                const QString source = reader.readElementText();
                if (reader.hasError())
                    break;
                if (!source.isEmpty() && !context.isEmpty())
                    map.insert(source, context);
            }
        }
    }
    QMutexLocker locker(&m_mutex);
    m_contextMap = std::move(map);
}

QByteArray TesselTranslatorManage::contextOf(const QString& source) const
{
    QMutexLocker locker(&m_mutex);
    return m_contextMap.value(source).toUtf8();
}
