#include "store/ShutdownSetting.h"

#include "platform/IniFile.h"
#include "store/AppFolder.h"
#include "store/LeftOut.h"

namespace {

const QString kFile = QStringLiteral("Timer time setting.ini");
const QString kSection = QStringLiteral("Timer time setting");
const QString kKey = QStringLiteral("Shutdown time");

} // namespace

QString LoadShutdownTime()
{
    return LoadDataFile(AppFile(kFile)).string(kSection, kKey);
}

WriteResult SaveShutdownTime(const QString& timeText)
{
    return IniWriteString(AppFile(kFile), kSection, kKey, timeText);
}
