#include "store/CheckControl.h"

#include "platform/IniFile.h"
#include "store/AppFolder.h"
#include "store/LeftOut.h"

namespace {

const QString kFile = QStringLiteral("Check control.ini");
const QString kSection = QStringLiteral("Check control");

} // namespace

bool ReadCheckControl(const QString& key)
{
    return LoadDataFile(AppFile(kFile)).string(kSection, key) == u"1";
}

WriteResult WriteCheckControl(const QString& key, bool checked)
{
    return IniWriteString(AppFile(kFile), kSection, key, checked ? QStringLiteral("1") : QStringLiteral("0"));
}
