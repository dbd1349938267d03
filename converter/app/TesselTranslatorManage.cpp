#include "TesselTranslatorManage.h"

#include "UserManager.h"

#include <QCoreApplication>
#include <QFile>
#include <QMutexLocker>
#include <QThread>
#include <QTranslator>
#include <QXmlStreamReader>

TesselTranslatorManage::TesselTranslatorManage() = default;

TesselTranslatorManage::~TesselTranslatorManage() = default;

TesselTranslatorManage* TesselTranslatorManage::instance()
{
    static TesselTranslatorManage* const manager = [] {
        auto* created = new TesselTranslatorManage;
        // The translator is its child and is installed from the GUI thread, whoever asked first.
        if (QCoreApplication::instance())
            created->moveToThread(QCoreApplication::instance()->thread());
        return created;
    }();
    return manager;
}

void TesselTranslatorManage::setLanguage(const QString& code)
{
    Q_ASSERT(QThread::currentThread() == thread());
    const QString effective = code.isEmpty() ? QStringLiteral("en") : code;
    // The translator is only touched on this thread; the lock guards the texts other threads read.
    // Installing sends the language change synchronously, so no lock is held meanwhile.
    if (!m_translator)
        m_translator = new QTranslator(this);
    const bool loaded = m_translator->load(QStringLiteral(":/ts/%1.qm").arg(effective));
    // Taking it out first keeps one entry in the application's list; removing it when the new
    // catalogue is missing also sends the language change, so the previous language's texts go.
    QCoreApplication::removeTranslator(m_translator);
    if (loaded)
        QCoreApplication::installTranslator(m_translator);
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
