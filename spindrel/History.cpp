/*
 * Keeps a list of recent texts, newest first, as a JSON array in one file. Nothing is cached: each
 * change reads the file, edits the list and writes it back, all under g_mutex, so threads of this
 * process do not lose each other's changes.
 */
#include "spindrel/History.h"
#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSaveFile>
#include <QStandardPaths>
#include <algorithm>
#include <mutex>
#include "common/core/PrivateFiles.h"




namespace spindrel::history {

namespace {

constexpr int kMaxEntries = 50;
// Not recursive: code that holds it calls loadLocked, since load would lock it a second time.
std::mutex g_mutex;

// QSaveFile writes to a temporary file and puts it in place on commit, so a failed write leaves
// the old list whole. Failures are not reported.
void save(const std::vector<std::string>& texts)
{
    const QString path = QString::fromStdString(filePath());
    const QString dir = QFileInfo(path).absolutePath();
    PrivateFiles::ensureFolder(dir);
    // A file that exists gives the written one its mode.
    PrivateFiles::ensureFile(path);
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return;
    file.write(QByteArray::fromStdString(toJson(texts)));
    file.commit();
}

// A missing file or broken JSON gives an empty list; entries that are empty or not strings are
// skipped.
std::vector<std::string> loadLocked()
{
    QFile file(QString::fromStdString(filePath()));
    std::vector<std::string> out;
    if (!file.open(QIODevice::ReadOnly))
        return out;
    for (const QJsonValue& v : QJsonDocument::fromJson(file.readAll()).array())
        if (v.isString() && !v.toString().isEmpty())
            out.push_back(v.toString().toStdString());
    return out;
}

} // namespace

std::string filePath()
{
    const QString path = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation)
        + QStringLiteral("/.tessel/results/history.txt");
    return path.toStdString();
}

std::vector<std::string> load()
{
    std::lock_guard<std::mutex> lock(g_mutex);
    return loadLocked();
}

void add(const std::string& text)
{
    // Trims the ends and collapses inner whitespace: "  lo   fi " becomes "lo fi".
    const std::string t = QString::fromStdString(text).simplified().toStdString();
    if (t.empty())
        return;
    std::lock_guard<std::mutex> lock(g_mutex);
    std::vector<std::string> texts = loadLocked();
    // Removing the old copy first moves a repeated text to the front. Case counts, so "Jazz" and
    // "jazz" are separate entries.
    texts.erase(std::remove(texts.begin(), texts.end(), t), texts.end());
    texts.insert(texts.begin(), t);
    // New entries go in at the front, so a list of 51 loses its oldest.
    if (texts.size() > size_t(kMaxEntries))
        texts.resize(kMaxEntries);
    save(texts);
}

void erase(const std::string& text)
{
    std::lock_guard<std::mutex> lock(g_mutex);
    std::vector<std::string> texts = loadLocked();
    const auto before = texts.size();
    texts.erase(std::remove(texts.begin(), texts.end(), text), texts.end());
    // Skips the write when nothing matched.
    if (texts.size() != before)
        save(texts);
}

// Newest matches come first, ignoring case. A blank text is a prefix of everything and gives the
// latest entries up to limit.
std::vector<std::string> matching(const std::string& text, size_t limit)
{
    const QString prefix = QString::fromStdString(text).simplified();
    std::vector<std::string> out;
    for (const std::string& entry : load()) {
        if (out.size() >= limit)
            break;
        if (QString::fromStdString(entry).startsWith(prefix, Qt::CaseInsensitive))
            out.push_back(entry);
    }
    return out;
}

std::string toJson(const std::vector<std::string>& texts)
{
    QJsonArray array;
    for (const std::string& t : texts)
        array.append(QString::fromStdString(t));
    return QJsonDocument(array).toJson(QJsonDocument::Compact).toStdString();
}

} // namespace spindrel::history
