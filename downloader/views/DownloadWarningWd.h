#pragma once

#include <QWidget>

#include <memory>

namespace Ui {
class DownloadWarningWdClass;
}

// The strip over the bottom of the main window that warns, at most once a day, when very many
// downloads are queued. Its only action is closing.
class DownloadWarningWd final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY(DownloadWarningWd)

public:
    static constexpr int TallHeight = 68;

    explicit DownloadWarningWd(QWidget* parent = nullptr);
    ~DownloadWarningWd() override;

    void refreshText();
    // Languages whose sentence needs a third line get the taller strip; others keep their height.
    void adjustHeight();


protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    std::unique_ptr<Ui::DownloadWarningWdClass> m_ui;
};
