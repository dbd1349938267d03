#pragma once

#include <QFrame>

class QLabel;
class QPushButton;

// The popup from which the user picks the site a keyword search runs against. It only marks one
// row and reports clicks; it hides itself when the pointer or the keyboard focus leaves it.
class SourceList final : public QFrame
{
    Q_OBJECT
    Q_DISABLE_COPY(SourceList)

public:
    explicit SourceList(QWidget* parent = nullptr);
    ~SourceList() override;

    // 0 YouTube, 1 Jamendo, 2 4Shared, 3 SoundCloud, 4 YouTube Music; any other marks none.
    void setCheckedIndex(int index);
    int checkedIndex() const { return m_checkedIndex; }

signals:
    void sUseSource(QString source);
    void sSearchTitleLeave();

public slots:
    void onYoutubeBtnClicked();
    void onYoutubeMusicBtnClicked();
    void onJamendoBtnClicked();
    void onFourSharedBtnClicked();
    void onSoundCloudBtnClicked();
    void onSearchTitleLeave();

protected:
    void focusOutEvent(QFocusEvent* event) override;
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    struct Row
    {
        QPushButton* button = nullptr;
        QLabel* check = nullptr;
        QLabel* text = nullptr;
    };
    Row makeRow(const QString& name, const QString& checkName, const QString& textName, const QString& text,
        int textWidth);
    void choose(const QString& key, const QString& analyticsValue);

    // Indexed by the chooser index, not by row order.
    Row m_rows[5];
    QPushButton* youtubeBtn = nullptr;
    QPushButton* youtubeMusicBtn = nullptr;
    QPushButton* jamendoBtn = nullptr;
    QPushButton* fourSharedBtn = nullptr;
    QPushButton* soundCloudBtn = nullptr;
    bool m_hovered = false;
    int m_checkedIndex = -1;
};
