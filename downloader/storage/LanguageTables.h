#pragma once

#include <QString>

// One language of the subtitle and audio-track menus: the English name shown, the code stored in
// the settings and sent with downloads, and the Qt language it stands for (0: none).
struct LanguageRow
{
    const char* name;
    const char* code;
    int qtLanguage;
};

constexpr int kLanguageRowCount = 185;

// Row 0 is "None" (code "none"); row 150 is "Spanish, Castilian".
extern const LanguageRow* const subtitleLanguageTable;
// Row 0 is "Original Audio" (code "Original Audio"); row 150 is "Spanish".
extern const LanguageRow* const audioTrackLanguageTable;

namespace LanguageTables {

// The name of the first row with exactly that code; empty when none has it.
QString nameOfCode(const LanguageRow* table, const QString& code);
// The name a menu shows for a row in the interface language `uiLanguage` ("de", "zh-cn"; empty is
// English): the language's name in that language, "None" and "Original Audio" from the catalogue,
// the English name where none is known. Empty for an index outside the table.
QString shownName(const LanguageRow* table, int index, const QString& uiLanguage);
// The code of a menu entry; empty for an index outside the table.
QString codeAt(const LanguageRow* table, int index);
// The menu entry of a stored code; -1 when no row has it.
int indexOfCode(const LanguageRow* table, const QString& code);
// The code of the first row tied to the language (rows without a Qt language never match); "en"
// when none is. The subtitle menus take their default from the system language this way.
QString codeOfQtLanguage(const LanguageRow* table, int qtLanguage);
QString systemLanguageCode(const LanguageRow* table);

} // namespace LanguageTables
