#pragma once

#include <QString>
#include <QStringList>
#include <QTranslator>

// Shared steps of the search view tests.
namespace SearchTestSupport {

// Registers the edition resource file of the build (images, translations); false when it is missing.
bool registerEditionResources();

// A translator that marks every text of the given contexts, so a test sees a language change
// reach the widgets without a catalogue.
class MarkingTranslator final : public QTranslator
{
public:
    MarkingTranslator(const QStringList& contexts, const QString& mark)
        : m_contexts(contexts)
        , m_mark(mark)
    {
    }
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* sourceText, const char* disambiguation = nullptr,
        int n = -1) const override;

private:
    QStringList m_contexts;
    QString m_mark;
};

} // namespace SearchTestSupport
