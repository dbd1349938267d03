#pragma once

#include <QDialog>
#include <QPixmap>
#include <QString>

#include <memory>

namespace Ui {
class HowToDownload10;
}

// The how-to-download guide: a modal, frameless layer that dims the main window's content and
// shows three steps, "Got it!" and a line that leads to the help centre.
class HowToDownload10 final : public QDialog
{
    Q_OBJECT
    Q_DISABLE_COPY(HowToDownload10)

public:
    explicit HowToDownload10(QWidget* parent);
    ~HowToDownload10() override;

    void setStep1Text(const QString& text);
    void setStep2Text(const QString& text);
    void setStep3Text(const QString& text);
    // Rich text of the help line.
    void setHelpText(const QString& text);

signals:
    void sOpenHelpCenter();

public slots:
    void onGotItClicked();
    void onCloseClicked();
    void onHelpClicked();

protected:
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void applyTexts();

    std::unique_ptr<Ui::HowToDownload10> m_ui;
    QPixmap m_backdrop;
};
