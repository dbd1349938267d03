/*
 * Builds one regular expression per rule template, strips the matches from the caller's text as it
 * is stored, and joins the current rules around the rest on request.
 */
#include "common/widgets/StyleSheetComposer.h"

namespace {

QRegularExpression templatePattern(const QString& ruleTemplate)
{
    // Takes a single digit: in "%10" the 0 would count as literal text.
    static const QRegularExpression placeholder(QStringLiteral("%\\d"));
    QString pattern;
    int from = 0;
    QRegularExpressionMatchIterator it = placeholder.globalMatch(ruleTemplate);
    while (it.hasNext()) {
        const QRegularExpressionMatch match = it.next();
        // The text between placeholders is escaped, as braces and dots mean something in a
        // pattern. A rule must therefore match character by character, spacing included.
        pattern += QRegularExpression::escape(ruleTemplate.mid(from, match.capturedStart() - from));
        // "height: %1px" thus finds both "height: 24px" and "height: -3px".
        pattern += QStringLiteral("-?\\d+");
        from = match.capturedEnd();
    }
    pattern += QRegularExpression::escape(ruleTemplate.mid(from));
    return QRegularExpression(pattern);
}

} // namespace

StyleSheetComposer::StyleSheetComposer(const QStringList& ownRuleTemplates)
{
    m_ownRules.reserve(ownRuleTemplates.size());
    for (const QString& rule : ownRuleTemplates)
        m_ownRules.append(templatePattern(rule));
}

void StyleSheetComposer::setCallerText(const QString& text)
{
    m_callerText = withoutOwnRules(text);
}

QString StyleSheetComposer::compose(const QString& leadingRules, const QString& trailingRules) const
{
    return leadingRules + m_callerText + trailingRules;
}

QString StyleSheetComposer::withoutOwnRules(QString text) const
{
    for (const QRegularExpression& rule : m_ownRules)
        text.remove(rule);
    return text;
}
