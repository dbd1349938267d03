#pragma once

#include <QWidget>

class QLabel;
class QPushButton;

// Stands where a web page of the page server would be when that page cannot be had: none is
// configured, it does not answer, or it answers with an error. A picture, one sentence and Try again, drawn without the web
// engine, so it can take a web view's place before the view exists as well as after it failed.
class OfflinePage final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY(OfflinePage)

public:
    explicit OfflinePage(QWidget* parent = nullptr);
    ~OfflinePage() override;

    QLabel* textLabel() const { return m_text; }
    // What the page's server answered: 0 nothing (no connection), an HTTP error status (400 and
    // up) when it answered with an error, -1 not known yet (no sentence until it is).
    void setAnswerStatus(int httpStatus);
    int answerStatus() const { return m_answerStatus; }
    QPushButton* tryAgainButton() const { return m_tryAgain; }

signals:
    void sTryAgain();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void retranslate();
    // The sentence wraps within the page and gets the height all its lines need.
    void fitText();

    QLabel* m_picture = nullptr;
    QLabel* m_text = nullptr;
    QPushButton* m_tryAgain = nullptr;
    int m_answerStatus = 0;
};
