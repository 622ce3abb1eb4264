// Not part of the program: a text no translation file knows, which the completeness check must
// catch.
#include <QCoreApplication>

QString UntranslatedText()
{
    return QCoreApplication::translate("CheckOfTheCheck", "A text added without its translations");
}
