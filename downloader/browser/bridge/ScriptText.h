#pragma once

#include <QString>

// Text that native code puts into page scripts.
namespace ScriptText {

// The text as the content of a quoted script string (single or double quotes): backslashes, both
// quotes, line breaks and the two JavaScript line separators are escaped, so outside text can
// neither end the string nor add statements.
QString quoted(const QString& text);

// A call of the page's function window.<function>(<arguments>) that does nothing on a page that
// does not define it: pages are served from outside and differ in what they offer, and a call
// that throws ends the script it is part of and fills the page's console. `function` is one of our
// own names; `arguments` is script text already quoted for the page.
QString pageCall(const QString& function, const QString& arguments = QString());

// A JSON object in its compact form when the text is one, else "{}".
QString jsonObjectOrEmpty(const QString& text);

} // namespace ScriptText
