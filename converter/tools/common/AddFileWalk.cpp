/*
 * Walks files and folders twice, once to count and once to visit, so that a total is known before
 * the first visit. Folders are read from disk again in the second pass, so files that come or go
 * in between can make the visits differ from the total.
 */
#include "converter/tools/common/AddFileWalk.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>

namespace AddFileWalk {

namespace {

// Regular files only: no folders, hidden entries or symbolic links; hidden folders and links to
// folders are not entered either.
constexpr QDir::Filters WalkFilters = QDir::Files | QDir::NoSymLinks;

void walkFolder(const QString& folder, const std::atomic<bool>& cancelled,
    const std::function<void(const QString&)>& visit)
{
    QDirIterator it(folder, WalkFilters, QDirIterator::Subdirectories);
    // The flag is read between files, so a visit already under way is finished first.
    while (!cancelled && it.hasNext())
        visit(it.next());
}

} // namespace

void run(const QStringList& entries, const std::atomic<bool>& cancelled, int& total,
    const std::function<void(const QString& folder, int total)>& counted,
    const std::function<void(const QString& path)>& visit)
{
    for (const QString& entry : entries) {
        const QFileInfo info(entry);
        if (info.isFile()) {
            // Adds to the caller's value without resetting it. From 0, a plain file followed by a
            // folder of three gives 4, with counted called for 2, 3 and 4 only.
            ++total;
        } else if (info.isDir()) {
            walkFolder(entry, cancelled, [&](const QString&) {
                ++total;
                counted(entry, total);
            });
        }
        if (cancelled)
            break;
    }

    for (const QString& entry : entries) {
        if (cancelled)
            break;
        const QFileInfo info(entry);
        if (info.isFile())
            visit(entry);
        else if (info.isDir())
            walkFolder(entry, cancelled, visit);
    }
}

} // namespace AddFileWalk
