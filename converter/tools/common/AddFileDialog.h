#pragma once

#include "common/widgets/BaseDialog.h"

#include <QPointer>
#include <QTimer>

#include <memory>

class AVFileParseWorker;
class IAddFileCancelDelegate;

namespace Ui {
class AddFileDialog;
}

// The small modal window shown while a tool page reads the files it adds: the file in hand, the
// count as current/total, a bar that counts the files done and creeps up while one file takes
// long, and Cancel.
class AddFileDialog final : public BaseDialog
{
    Q_OBJECT
    Q_DISABLE_COPY(AddFileDialog)

public:
    static constexpr int TickMs = 500;
    static constexpr int NameWidth = 300;

    explicit AddFileDialog(QWidget* parent);
    ~AddFileDialog() override;

    // Not owned. A delegate that is also a QObject is forgotten when it is destroyed.
    void setCancelDelegate(IAddFileCancelDelegate* delegate);
    int progress() const { return m_progress; }

    // The add runs this dialog follows. Files given while a joinable run goes on (a drop, the
    // downloader's hand-overs) join it rather than start another, so the dialog counts them all
    // and their rows come in order; the dialog is hidden when the last run it follows ends.
    // joinRun is false when no run took the files.
    bool joinRun(const QStringList& paths);
    void runStarted(AVFileParseWorker* worker, bool joinable);
    // True when no other run is left.
    bool runEnded();
    bool isTicking() const { return m_timer.isActive(); }

public slots:
    void onBtnCancelClicked();
    void setFileNameAndProgress(const QString& fileName, int current, int total);

protected:
    void hideEvent(QHideEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void onTick();
    IAddFileCancelDelegate* liveDelegate() const;

    std::unique_ptr<Ui::AddFileDialog> m_ui;
    IAddFileCancelDelegate* m_delegate = nullptr;
    QPointer<QObject> m_delegateObject;
    bool m_delegateIsObject = false;
    QTimer m_timer;
    int m_progress = 0;
    QPointer<AVFileParseWorker> m_joinable;
    int m_runs = 0;
    // Where the creeping stops: just short of the share of the next file.
    int m_ceiling = 99;
};
