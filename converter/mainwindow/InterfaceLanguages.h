#pragma once

#include <QList>
#include <QString>

// The interface languages: the codes the program has catalogues for, and the ones the option
// menu offers, in menu order, with their own names and their analytics names.
namespace InterfaceLanguages {

struct Language
{
    QString code;
    QString menuText;
    QString analyticsName;
};

const QList<Language>& menu();

// The known code in lower case; empty for anything else.
QString known(const QString& code);

} // namespace InterfaceLanguages
