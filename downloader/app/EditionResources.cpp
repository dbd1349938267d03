/*
 * Maps the edition file into memory, registers it as a Qt resource and fills the information,
 * theme and URL stores from the JSON documents inside. loadSkinAndSiteConfig() has to succeed
 * before the stores can be relied on. The first two stores are handed out by plain reference,
 * while the URL document can change during the run and is therefore copied and replaced under a
 * lock. The json helpers turn missing or wrongly typed values into empty ones.
 */
#include "downloader/app/EditionResources.h"

#include "common/core/JsonText.h"
#include "downloader/app/SiteSources.h"

#include <QCoreApplication>
#include <QFile>
#include <QMutex>
#include <QMutexLocker>
#include <QJsonValue>
#include <QResource>

#include <cmath>
#include <limits>

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

bool readObject(const QString& pattern, QJsonObject& store)
{
    QFile file(pattern.arg(editionName()));
    if (!file.open(QIODevice::ReadOnly))
        return false;
    QJsonObject object;
    // Parsed into a local object first, so a document that does not parse leaves the store as it
    // was.
    if (parseJsonObject(QString::fromUtf8(file.readAll()), object) != 0)
        return false;
    store = object;
    return true;
}

// The edition file, mapped read-only for the whole run: the resources registered from it (fonts
// among them) point into this mapping.
struct EditionMapping
{
    uchar* data = nullptr;
    size_t size = 0;
};

EditionMapping& editionMapping()
{
    static EditionMapping mapping;
    return mapping;
}

// Maps the file and registers it at ":/". Mapped here rather than by QResource so that the pages
// read at start-up can be handed back (releaseEditionResourcePages).
bool registerEditionFile(const QString& path)
{
    EditionMapping& mapping = editionMapping();
    // A second load registers the existing mapping again instead of mapping the file twice.
    if (mapping.data)
        return QResource::registerResource(mapping.data);
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct ::stat info = {};
    void* data = MAP_FAILED;
    // An empty file cannot be mapped; data then keeps MAP_FAILED, so one test below covers this
    // and a failed fstat or mmap. A mapping stays valid after its descriptor is closed.
    if (::fstat(fd, &info) == 0 && info.st_size > 0)
        data = ::mmap(nullptr, size_t(info.st_size), PROT_READ, MAP_PRIVATE, fd, 0);
    ::close(fd);
    if (data == MAP_FAILED)
        return false;
    if (!QResource::registerResource(static_cast<const uchar*>(data))) {
        ::munmap(data, size_t(info.st_size));
        return false;
    }
    // Recorded only after registration succeeded, so editionMapping() does not point at memory
    // unmapped above.
    mapping.data = static_cast<uchar*>(data);
    mapping.size = size_t(info.st_size);
    return true;
}

} // namespace

QString editionName()
{
    return QStringLiteral("harlune_dl");
}

QString editionResourceFilePath()
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/Fenwisk.dll");
}

bool loadSkinAndSiteConfig()
{
    const QString path = editionResourceFilePath();
    if (!QFile::exists(path))
        return false;
    if (!registerEditionFile(path))
        return false;
    // Stops at the first document that fails, leaving the stores read before it filled. The URL
    // store is written here without its lock, so this has to run before other threads read it.
    if (!readObject(QStringLiteral(":/config/info_%1.json"), infoJson())
        || !readObject(QStringLiteral(":/config/color_%1.json"), themeJson())
        || !readObject(QStringLiteral(":/config/url_%1.json"), urlJson()))
        return false;
    loadSiteSourceList(siteSourceList());
    return true;
}

void releaseEditionResourcePages()
{
    const EditionMapping& mapping = editionMapping();
    // The mapping is private and read-only, so nothing is lost: a page dropped here is read from the
    // file again when touched.
    if (mapping.data)
        ::madvise(mapping.data, mapping.size, MADV_DONTNEED);
}

QJsonObject& infoJson()
{
    static QJsonObject store;
    return store;
}

QJsonObject& themeJson()
{
    static QJsonObject store;
    return store;
}

QJsonObject& urlJson()
{
    static QJsonObject store;
    return store;
}

namespace {

QMutex& urlJsonLock()
{
    static QMutex lock;
    return lock;
}

} // namespace

// Returns a copy, which shares its data with the store until one of them changes, so it is cheap
// and a later replaceUrlJson() does not alter it.
QJsonObject urlJsonSnapshot()
{
    QMutexLocker locker(&urlJsonLock());
    return urlJson();
}

void replaceUrlJson(const QJsonObject& document)
{
    QMutexLocker locker(&urlJsonLock());
    urlJson() = document;
}

QString jsonText(const QJsonObject& store, const QString& key)
{
    return store.value(key).toString();
}

int jsonInt(const QJsonObject& store, const QString& key)
{
    const QJsonValue value = store.value(key);
    if (!value.isDouble())
        return 0;
    const double number = value.toDouble();
    // Only whole numbers in the range of int pass: 30 gives 30, while 2.5 and 3000000000 give 0.
    // The range is tested before the cast, which is undefined for a double that does not fit.
    if (std::floor(number) != number || number < std::numeric_limits<int>::min()
        || number > std::numeric_limits<int>::max())
        return 0;
    return int(number);
}

bool jsonBool(const QJsonObject& store, const QString& key)
{
    // Only a JSON true gives true; the number 1 or the text "true" gives false.
    return store.value(key).toBool();
}

QJsonObject jsonObject(const QJsonObject& store, const QString& key)
{
    return store.value(key).toObject();
}
