/*
 * Reads and writes single keys of the settings file and loads the start values of the program-wide
 * variables. ReadSettings must run before other calls of IniRead or IniWrite, since it sets the
 * file path they both use.
 */
#include "app/core/settings.h"

#include "app/core/globals.h"
#include "app/core/messages.h"
#include "platform/files/win_path.h"
#include "platform/profile/profile.h"
#include "platform/text/numbers.h"
#include "platform/ui/ui_host.h"

QString IniRead(const QString& section, const QString& key) {
  return plat::ReadProfileString(section, key, gIniFile);
}

bool IniWrite(const QString& section, const QString& key, const QString& value) {
  return plat::WriteProfileString(section, key, value, gIniFile);
}

namespace {

// Score file paths are this folder followed by a name, so it ends with a
// separator even when the file gives it without one.
QString AsFolder(const QString& dir) {
  // An empty folder stays empty, so that ReadSettings can still recognise it and use the program
  // folder instead.
  if (dir.isEmpty() || dir.endsWith(u'\\') || dir.endsWith(u'/')) return dir;
  return dir + u'\\';
}

// Settings are converted directly: an empty value is a failure, not 0.
qint16 ReadNumber(const QString& section, const QString& key) {
  return plat::ConvertInt16(IniRead(section, key));
}

}  // namespace

void ReadSettings(tavix01* mainForm) {
  gAppDir = plat::GetAppDir();
  // The name is joined without a separator, so gAppDir has to end with one.
  gIniFile = gAppDir + QStringLiteral("tavix.ini");
  gCrLf = QStringLiteral("\r\n");
  gMainForm = mainForm;
  // These are set outside the try block and hold even when a setting cannot be read.
  gProFileOpen = 0;
  gStudying = 0;
  // The first failed conversion leaves the block, so the order of the reads decides which settings
  // are still taken: a bad "CalcMode" keeps the two modes before it but skips the stage values,
  // the user and the score folder.
  try {
    gFrmMode = ReadNumber(QStringLiteral("IniMode"), QStringLiteral("FrmMode"));
    gSoundMode = ReadNumber(QStringLiteral("IniMode"), QStringLiteral("SoundMode"));
    gCalcMode = ReadNumber(QStringLiteral("IniMode"), QStringLiteral("CalcMode"));
    gStageTime = ReadNumber(QStringLiteral("StageMode"), QStringLiteral("Ostr"));
    gGoalScore = ReadNumber(QStringLiteral("StageMode"), QStringLiteral("Scbl"));
    gUser.AdminID = IniRead(QStringLiteral("User"), QStringLiteral("AdminID"));
    gUser.UserMode = ReadNumber(QStringLiteral("User"), QStringLiteral("UserMode"));
    gScoreDir = AsFolder(IniRead(QStringLiteral("SeisekiFileDir"), QStringLiteral("Dir")));
    if (gScoreDir.isEmpty()) gScoreDir = gAppDir;
  } catch (const std::exception&) {
    plat::MsgBox(QStringLiteral("INIﾌｧｲﾙからの読み込みｴﾗｰ"), plat::vbInformation, msg::kMakerTitle);
  }
}
