#pragma once

#include "common/core/LanguageCatalogue.h"
#include "common/core/QtCatalogue.h"

#include <QByteArray>
#include <QHash>
#include <QMutex>
#include <QObject>
#include <QString>

// Installs the interface catalogue of the chosen language (":/ts/<code>.qm") and Qt's own, and
// tells the accounts library; widgets retranslate on the language-change event that follows. It also maps English source
// texts to their translation context, for widgets that keep an English text and retranslate it later.
class TesselTranslatorManage final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY(TesselTranslatorManage)

public:
    static TesselTranslatorManage* instance();

    // An empty code means English; the accounts library still gets the code as given.
    void setLanguage(const QString& code);
    QString language() const;

    // Reads a Qt Linguist source file; a text listed in several contexts keeps the last one.
    void loadContextMap(const QString& path);
    QByteArray contextOf(const QString& source) const;

private:
    TesselTranslatorManage();
    ~TesselTranslatorManage() override;

    mutable QMutex m_mutex;
    QHash<QString, QString> m_contextMap;
    QtCatalogue m_qtCatalogue;
    LanguageCatalogue m_catalogue;
    QString m_language;
};
