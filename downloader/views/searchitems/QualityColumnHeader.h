#pragma once

#include <QWidget>

class QLabel;

// The header above a column of quality rows: an icon and a translated word.
class QualityColumnHeader : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY(QualityColumnHeader)

public:
    QLabel* textLabel() const { return m_text; }

protected:
    QualityColumnHeader(QWidget* parent, const QString& className, int width, const QString& icon,
                        const QString& textStyle);
    void changeEvent(QEvent* event) override;
    virtual void retranslate() = 0;

    QLabel* m_text = nullptr;
};
