/*
 * Answers language questions from two fixed tables: the name to show for a row, the code at an
 * index, the index of a code, and the code for a Qt language number. Both tables have the same
 * length and order, so an index means the same language in either; they differ in row 0 and in the
 * name of Spanish. The tables carry no length of their own, so each function bounds its access by
 * kLanguageRowCount. Shown names come from ICU in the interface's language, with the table's
 * English name as the fallback.
 */
#include "downloader/storage/LanguageTables.h"

#include <QCoreApplication>
#include <QDebug>
#include <QLocale>

#include <unicode/uloc.h>

#include <array>

namespace {

// Each row holds the English name, the code and the number compared with Qt's language value,
// where 0 means that no Qt language leads to the row. Row order matters: audioTrackRows changes
// rows 0 and 150 by index, so a row inserted before Spanish means adjusting the 150.
constexpr std::array<LanguageRow, kLanguageRowCount> kSubtitleRows { {
    { "None", "none", 0 },
    { "English", "en", 31 },
    { "Abkhazian", "ab", 2 },
    { "Afar", "aa", 4 },
    { "Afrikaans", "af", 5 },
    { "Akan", "ak", 0 },
    { "Albanian", "sq", 6 },
    { "Amharic", "am", 7 },
    { "Arabic", "ar", 8 },
    { "Aragonese", "an", 0 },
    { "Armenian", "hy", 9 },
    { "Assamese", "as", 10 },
    { "Avaric", "av", 0 },
    { "Avestan", "ae", 0 },
    { "Aymara", "ay", 11 },
    { "Azerbaijani", "az", 12 },
    { "Bambara", "bm", 0 },
    { "Bashkir", "ba", 13 },
    { "Basque", "eu", 14 },
    { "Belarusian", "be", 0 },
    { "Bengali", "bn", 15 },
    { "Bihari languages", "bh", 17 },
    { "Bislama", "bi", 18 },
    { "Bosnian", "bs", 0 },
    { "Breton", "br", 19 },
    { "Bulgarian", "bg", 20 },
    { "Burmese", "my", 21 },
    { "Catalan, Valencian", "ca", 24 },
    { "Chamorro", "ch", 0 },
    { "Chechen", "ce", 0 },
    { "Chichewa, Chewa, Nyanja", "ny", 0 },
    { "Chinese", "zh", 25 },
    { "Chuvash", "cv", 0 },
    { "Cornish", "kw", 0 },
    { "Corsican", "co", 26 },
    { "Cree", "cr", 0 },
    { "Croatian", "hr", 27 },
    { "Czech", "cs", 28 },
    { "Danish", "da", 29 },
    { "Divehi, Dhivehi, Maldivian", "dv", 0 },
    { "Dutch, Flemish", "nl", 30 },
    { "Dzongkha", "dz", 0 },
    { "Esperanto", "eo", 32 },
    { "Estonian", "et", 33 },
    { "Ewe", "ee", 0 },
    { "Faroese", "fo", 34 },
    { "Fijian", "fj", 35 },
    { "Finnish", "fi", 36 },
    { "French", "fr", 37 },
    { "Western Frisian", "fy", 38 },
    { "Fulah", "ff", 0 },
    { "Gaelic, Scottish Gaelic", "gd", 39 },
    { "Galician", "gl", 40 },
    { "Georgian", "ka", 41 },
    { "German", "de", 42 },
    { "Greek, Modern", "el", 43 },
    { "Guarani", "gn", 45 },
    { "Gujarati", "gu", 46 },
    { "Haitian, Haitian Creole", "ht", 0 },
    { "Hausa", "ha", 47 },
    { "Hebrew", "he", 48 },
    { "Herero", "hz", 0 },
    { "Hindi", "hi", 49 },
    { "Hiri Motu", "ho", 0 },
    { "Hungarian", "hu", 0 },
    { "Indonesian", "id", 52 },
    { "Interlingua", "ia", 53 },
    { "Interlingue, Occidental", "ie", 54 },
    { "Irish", "ga", 57 },
    { "Igbo", "ig", 0 },
    { "Inupiaq", "ik", 56 },
    { "Ido", "io", 0 },
    { "Icelandic", "is", 51 },
    { "Italian", "it", 58 },
    { "Inuktitut", "iu", 55 },
    { "Japanese", "ja", 59 },
    { "Javanese", "jv", 60 },
    { "Kalaallisut, Greenlandic", "kl", 0 },
    { "Kannada", "kn", 61 },
    { "Kanuri", "kr", 0 },
    { "Kashmiri", "ks", 62 },
    { "Kazakh", "kk", 63 },
    { "Central Khmer", "km", 0 },
    { "Kikuyu, Gikuyu", "ki", 0 },
    { "Kinyarwanda", "rw", 64 },
    { "Kirghiz, Kyrgyz", "ky", 65 },
    { "Komi", "kv", 0 },
    { "Kongo", "kg", 0 },
    { "Korean", "ko", 66 },
    { "Kurdish", "ku", 67 },
    { "Kuanyama, Kwanyama", "kj", 0 },
    { "Latin", "la", 70 },
    { "Luxembourgish, Letzeburgesch", "lb", 0 },
    { "Ganda", "lg", 0 },
    { "Limburgan, Limburger, Limburgish", "li", 0 },
    { "Lingala", "ln", 72 },
    { "Lao", "lo", 69 },
    { "Lithuanian", "lt", 73 },
    { "Luba-Katanga", "lu", 0 },
    { "Latvian", "lv", 71 },
    { "Manx", "gv", 0 },
    { "Macedonian", "mk", 74 },
    { "Malagasy", "mg", 75 },
    { "Malay", "ms", 76 },
    { "Malayalam", "ml", 77 },
    { "Maltese", "mt", 78 },
    { "Maori", "mi", 79 },
    { "Marathi", "mr", 80 },
    { "Marshallese", "mh", 81 },
    { "Mongolian", "mn", 82 },
    { "Nauru", "na", 83 },
    { "Navajo, Navaho", "nv", 0 },
    { "North Ndebele", "nd", 0 },
    { "Nepali", "ne", 84 },
    { "Ndonga", "ng", 0 },
    { "Norwegian Bokmal", "nb", 85 },
    { "Norwegian Nynorsk", "nn", 0 },
    { "Norwegian", "no", 0 },
    { "Sichuan Yi, Nuosu", "ii", 0 },
    { "South Ndebele", "nr", 0 },
    { "Occitan", "oc", 86 },
    { "Ojibwa", "oj", 0 },
    { "Old Church Slavonic", "cu", 0 },
    { "Oromo", "om", 0 },
    { "Oriya", "or", 87 },
    { "Ossetian, Ossetic", "os", 0 },
    { "Punjabi, Panjabi", "pa", 92 },
    { "Pali", "pi", 0 },
    { "Persian", "fa", 89 },
    { "Polish", "pl", 90 },
    { "Pashto, Pushto", "ps", 88 },
    { "Portuguese", "pt", 91 },
    { "Quechua", "qu", 93 },
    { "Romansh", "rm", 94 },
    { "Rundi", "rn", 0 },
    { "Romanian, Moldavian, Moldovan", "ro", 95 },
    { "Russian", "ru", 96 },
    { "Sanskrit", "sa", 99 },
    { "Sardinian", "sc", 115 },
    { "Sindhi", "sd", 105 },
    { "Northern Sami", "se", 0 },
    { "Samoan", "sm", 97 },
    { "Sango", "sg", 98 },
    { "Serbian", "sr", 100 },
    { "Shona", "sn", 104 },
    { "Sinhala, Sinhalese", "si", 106 },
    { "Slovak", "sk", 108 },
    { "Slovenian", "sl", 109 },
    { "Somali", "so", 110 },
    { "Southern Sotho", "st", 102 },
    { "Spanish, Castilian", "es", 111 },
    { "Sundanese", "su", 112 },
    { "Swahili", "sw", 113 },
    { "Swati", "ss", 107 },
    { "Swedish", "sv", 114 },
    { "Tamil", "ta", 117 },
    { "Telugu", "te", 119 },
    { "Tajik", "tg", 116 },
    { "Thai", "th", 120 },
    { "Tigrinya", "ti", 122 },
    { "Tibetan", "bo", 121 },
    { "Turkmen", "tk", 126 },
    { "Tagalog", "tl", 0 },
    { "Tswana", "tn", 0 },
    { "Tonga (Tonga Islands)", "to", 123 },
    { "Turkish", "tr", 125 },
    { "Tsonga", "ts", 124 },
    { "Tatar", "tt", 118 },
    { "Twi", "tw", 0 },
    { "Tahitian", "ty", 0 },
    { "Uighur, Uyghur", "ug", 128 },
    { "Ukrainian", "uk", 129 },
    { "Urdu", "ur", 130 },
    { "Uzbek", "uz", 131 },
    { "Venda", "ve", 0 },
    { "Vietnamese", "vi", 132 },
    { "Volapuk", "vo", 133 },
    { "Walloon", "wa", 0 },
    { "Welsh", "cy", 134 },
    { "Wolof", "wo", 135 },
    { "Xhosa", "xh", 136 },
    { "Yiddish", "yi", 137 },
    { "Yoruba", "yo", 138 },
    { "Zhuang, Chuang", "za", 139 },
    { "Zulu", "zu", 140 },
} };

// The audio-track menus start with the original track and name Spanish plainly.
constexpr std::array<LanguageRow, kLanguageRowCount> audioTrackRows()
{
    // Works on a copy, so the subtitle table keeps "None" and "Spanish, Castilian".
    std::array<LanguageRow, kLanguageRowCount> rows = kSubtitleRows;
    // The code changes along with the name: looking up "none" in the audio table finds nothing,
    // and "Original Audio" finds row 0.
    rows[0] = { "Original Audio", "Original Audio", 0 };
    // Index 150 is the row with code "es", counted from "None" as 0. Only the name is replaced;
    // the code and the Qt number stay.
    rows[150].name = "Spanish";
    return rows;
}

// Evaluated at compile time, so the table is ready before any start-up code runs.
constexpr std::array<LanguageRow, kLanguageRowCount> kAudioTrackRows = audioTrackRows();

} // namespace

// Callers choose a table by passing one of these pointers to the functions below. Each must point
// to kLanguageRowCount rows, because the look-ups walk that many without a further check.
const LanguageRow* const subtitleLanguageTable = kSubtitleRows.data();
const LanguageRow* const audioTrackLanguageTable = kAudioTrackRows.data();

namespace {

// The rows that are no language, for the catalogues.
[[maybe_unused]] const char* const NonLanguageRows[]
    = { QT_TRANSLATE_NOOP("LanguageTables", "None"), QT_TRANSLATE_NOOP("LanguageTables", "Original Audio") };

// ICU's name of a language in the interface's locale; empty where ICU knows none.
QString icuLanguageName(const char* code, const QByteArray& displayLocale)
{
    // The buffer counts UTF-16 units, not bytes, and its size must match the 128 given to the call
    // and the check below.
    UChar buffer[128];
    UErrorCode status = U_ZERO_ERROR;
    const int32_t length = uloc_getDisplayLanguage(code, displayLocale.constData(), buffer, 128, &status);
    // A longer name is reported by ICU as a failure. A name of exactly 128 units only gives a
    // warning about the missing terminator, and it is still usable because the length is passed on
    // explicitly.
    if (U_FAILURE(status) || length <= 0 || length > 128)
        return QString();
    const QString name = QString::fromUtf16(reinterpret_cast<const ushort*>(buffer), length);
    // An unknown language comes back as its code.
    return name == QLatin1String(code) ? QString() : name;
}

} // namespace

namespace LanguageTables {

// The index may come from a menu without a selection: anything outside the table, such as -1,
// gives an empty string.
QString shownName(const LanguageRow* table, int index, const QString& uiLanguage)
{
    if (index < 0 || index >= kLanguageRowCount)
        return QString();
    const LanguageRow& row = table[index];
    const QString english = QString::fromUtf8(row.name);
    // These two codes are no languages, so they must be caught before ICU is asked. Their text
    // comes from the installed translator rather than from uiLanguage, and it has to be listed in
    // NonLanguageRows because the extraction tool cannot read a variable such as row.name.
    if (qstrcmp(row.code, "none") == 0 || qstrcmp(row.code, "Original Audio") == 0)
        return QCoreApplication::translate("LanguageTables", row.name);
    // ICU's locale names use an underscore, so "pt-BR" becomes "pt_BR".
    QString ui = uiLanguage;
    ui.replace(QLatin1Char('-'), QLatin1Char('_'));
    // Only a plain "en" or an empty language takes this short way. "en_US" goes through ICU and
    // may read differently from the table.
    if (ui.isEmpty() || ui == QLatin1String("en"))
        return english;
    // An empty answer covers both an ICU failure and a language that ICU cannot name in this
    // locale; the English name then keeps the menu entry from being blank.
    const QString name = icuLanguageName(row.code, ui.toLatin1());
    if (name.isEmpty())
        return english;
    // A menu entry starts with a capital, as the English names do ("anglais" reads "Anglais").
    return QLocale(ui).toUpper(name.left(1)) + name.mid(1);
}

// Gives the table's own name, untranslated, unlike shownName. For "es" that is "Spanish,
// Castilian" in the subtitle table and "Spanish" in the audio table; an unknown code gives an
// empty string.
QString nameOfCode(const LanguageRow* table, const QString& code)
{
    const int index = indexOfCode(table, code);
    return index < 0 ? QString() : QString::fromLatin1(table[index].name);
}

// The reverse of indexOfCode. Index 0 gives "none" or "Original Audio", depending on the table, so
// callers have to expect a value that is no language code.
QString codeAt(const LanguageRow* table, int index)
{
    if (index < 0 || index >= kLanguageRowCount)
        return QString();
    return QString::fromLatin1(table[index].code);
}

// The match is exact and case-sensitive: "pt" is found, while "PT" and "pt-BR" give -1. Cut a
// region off before the call.
int indexOfCode(const LanguageRow* table, const QString& code)
{
    for (int i = 0; i < kLanguageRowCount; ++i) {
        if (code == QLatin1String(table[i].code))
            return i;
    }
    return -1;
}

namespace {

int indexOfQtLanguage(const LanguageRow* table, int qtLanguage)
{
    for (int i = 0; i < kLanguageRowCount; ++i) {
        // Many rows share the number 0, so without the first test a request for 0 would match row
        // 0, which is no language.
        if (table[i].qtLanguage != 0 && table[i].qtLanguage == qtLanguage)
            return i;
    }
    return -1;
}

} // namespace

// With 37 the search stops at French and gives "fr". A number that no row carries, 0 included,
// falls back to "en", so the result is never empty.
QString codeOfQtLanguage(const LanguageRow* table, int qtLanguage)
{
    const int index = indexOfQtLanguage(table, qtLanguage);
    return index < 0 ? QStringLiteral("en") : QString::fromLatin1(table[index].code);
}

QString systemLanguageCode(const LanguageRow* table)
{
    // QLocale() is the application's default locale: the system's, unless the program has called
    // QLocale::setDefault, in which case the result follows that choice.
    const int index = indexOfQtLanguage(table, QLocale().language());
    // The fallback returns before the log line, so the log shows a code only when the locale's
    // language was found in the table.
    if (index < 0)
        return QStringLiteral("en");
    const QString code = QString::fromLatin1(table[index].code);
    qDebug() << "[SystemLocaleLanguage]" << code;
    return code;
}

} // namespace LanguageTables
