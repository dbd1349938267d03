/*
 * Loads the build's resource file once per process and serves marked source text as translations.
 */
#include "tests/downloader/search/SearchTestSupport.h"

#include <QResource>

namespace SearchTestSupport {

bool registerEditionResources()
{
    static const bool registered
        = QResource::registerResource(qEnvironmentVariable("HARLUNE_BIN_DIR") + QStringLiteral("/Fenwisk.dll"));
    return registered;
}

QString MarkingTranslator::translate(const char* context, const char* sourceText, const char*, int) const
{
    // A null string means no translation, so Qt falls back to the source text.
    if (!m_contexts.contains(QString::fromLatin1(context)))
        return QString();
    return m_mark + QString::fromUtf8(sourceText);
}

} // namespace SearchTestSupport
