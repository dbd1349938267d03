#pragma once

#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QVector>

// Keeps a widget's style sheet from growing: the caller's text is stored without the widget's own
// generated rules (whatever numbers they were generated with), and every application rebuilds the
// sheet as the widget's current rules around that text. A caller that passes back the whole sheet
// it read, or a widget that re-applies its sheet on every resize, therefore adds nothing.
class StyleSheetComposer final
{
public:
    // Templates of the widget's own rules; %1, %2 ... stand for whole numbers.
    explicit StyleSheetComposer(const QStringList& ownRuleTemplates);

    void setCallerText(const QString& text);
    const QString& callerText() const { return m_callerText; }

    QString compose(const QString& leadingRules, const QString& trailingRules = QString()) const;

    // The text with every occurrence of a template removed.
    QString withoutOwnRules(QString text) const;

private:
    QVector<QRegularExpression> m_ownRules;
    QString m_callerText;
};
