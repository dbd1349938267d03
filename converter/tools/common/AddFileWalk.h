#pragma once

#include <QString>
#include <QStringList>

#include <atomic>
#include <functional>

// How the add-file workers go through what a page hands them: first every file is counted (a
// folder's plain files recursively, without hidden entries or symbolic links; a path that is
// neither file nor folder is passed over), then each is visited in the same order. A cancel ends
// the count and the visits; a cancel while counting visits nothing.
namespace AddFileWalk {

// counted(folder, total) follows each file counted inside a folder given in entries.
void run(const QStringList& entries, const std::atomic<bool>& cancelled, int& total,
    const std::function<void(const QString& folder, int total)>& counted,
    const std::function<void(const QString& path)>& visit);

} // namespace AddFileWalk
