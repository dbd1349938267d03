#pragma once

#include <QString>

// Text that native code puts into page scripts.
namespace ScriptText {

// The text as the content of a quoted script string (single or double quotes): backslashes, both
// quotes, line breaks and the two JavaScript line separators are escaped, so outside text can
// neither end the string nor add statements.
QString quoted(const QString& text);

// A JSON object in its compact form when the text is one, else "{}".
QString jsonObjectOrEmpty(const QString& text);

} // namespace ScriptText
