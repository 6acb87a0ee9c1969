/*
 * Checks how the settings are read from tavix.ini into globals, and how single keys are read and
 * written. Each test writes a whole or altered file into its own folder, calls ReadSettings and
 * compares the globals. Reading goes key by key in file order and stops at the first bad one, so
 * the values left behind show how far it got. Tests that read more than once reset the globals in
 * between, or values from the previous round would hide a failure.
 */
#include "app/core/settings.h"

#include <QDir>

#include "tests/app/core/app_fixture.h"

namespace {

const QString kReadError = QStringLiteral("INIﾌｧｲﾙからの読み込みｴﾗｰ");

class SettingsTest : public AppFixture {};

TEST_F(SettingsTest, ReadsACompleteFile) {
  writeIni(CompleteIni());
  ReadSettings(nullptr);
  EXPECT_TRUE(ui.asked().empty());
  EXPECT_TRUE(gAppDir.endsWith('\\'));
  EXPECT_EQ(gIniFile, gAppDir + "tavix.ini");
  EXPECT_EQ(gCrLf, "\r\n");
  EXPECT_EQ(gFrmMode, 2);
  EXPECT_EQ(gSoundMode, -1);
  EXPECT_EQ(gCalcMode, -1);
  EXPECT_EQ(gStageTime, 60);
  EXPECT_EQ(gGoalScore, 10);
  EXPECT_EQ(gUser.AdminID, "1234");
  EXPECT_EQ(gUser.UserMode, 1);
  EXPECT_EQ(gScoreDir, gAppDir);  // an empty "Dir" means the program folder
}

// Score file names are the folder followed by a name, so the folder always
// ends with a separator.
TEST_F(SettingsTest, ScoreFolderEndsWithASeparator) {
  // A forward slash at the end counts as a separator too, so "Z:/share/" gets no backslash added.
  // A relative folder such as "sc" stays relative.
  const struct {
    QByteArray dir;
    QString expected;
  } cases[] = {
      {"Z:\\share\\scores\\", "Z:\\share\\scores\\"},
      {"Z:\\share\\scores", "Z:\\share\\scores\\"},
      {"sc", "sc\\"},
      {"Z:/share/", "Z:/share/"},
  };
  for (const auto& c : cases) {
    writeIni(QByteArray(CompleteIni()).replace("Dir=", "Dir=" + c.dir));
    ResetCoreGlobals();
    ReadSettings(nullptr);
    EXPECT_EQ(gScoreDir, c.expected) << c.dir.constData();
  }
}

TEST_F(SettingsTest, StageTimeRoundsHalvesToEven) {
  struct Case {
    QByteArray value;
    // A half goes to the even neighbour: 90.5 gives 90 and 91.5 gives 92, while 90.6 is simply
    // nearer to 91. Spaces around the number are ignored.
    qint16 expected;
  } cases[] = {{"90.5", 90}, {"90.6", 91}, {"91.5", 92}, {" 120 ", 120}};
  for (const Case& c : cases) {
    writeIni(QByteArray(CompleteIni()).replace("Ostr=60", "Ostr=" + c.value));
    ResetCoreGlobals();
    ReadSettings(nullptr);
    EXPECT_EQ(gStageTime, c.expected) << c.value.constData();
    // The goal is read after the stage time, so its 10 shows that reading went on.
    EXPECT_EQ(gGoalScore, 10) << c.value.constData();
  }
}

// Each damaged file shows the read error once, and the failing key and all
// later ones keep their start values.
TEST_F(SettingsTest, DamagedFilesStopAtTheFailingKey) {
  struct Case {
    const char* what;
    QByteArray from, to;
    // For example, 40000 does not fit the 16-bit stage time; the three keys before it are kept, so
    // settingsRead is 3 and the stage time and goal stay 0.
    int settingsRead;  // keys read before the failure, in file order
  } cases[] = {
      {"FrmMode missing", "FrmMode=2\r\n", "", 0},
      {"SoundMode empty", "SoundMode=-1", "SoundMode=", 1},
      {"CalcMode no number", "CalcMode=-1", "CalcMode=yes", 2},
      {"Ostr out of range", "Ostr=60", "Ostr=40000", 3},
      {"Scbl not CP932", "Scbl=10", "Scbl=\xff\xfe", 4},
      {"UserMode missing", "UserMode=1\r\n", "", 6},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ResetCoreGlobals();
    ui.clear();
    writeIni(QByteArray(CompleteIni()).replace(c.from, c.to));
    ReadSettings(nullptr);
    ASSERT_EQ(ui.asked().size(), 1u);
    EXPECT_EQ(ui.asked()[0].text, kReadError);
    EXPECT_EQ(ui.asked()[0].title, QStringLiteral("ミトラ 工房"));
    EXPECT_EQ(ui.asked()[0].icon(), plat::vbInformation);
    EXPECT_EQ(ui.asked()[0].buttons(), plat::vbOKOnly);
    const qint16 got[] = {gFrmMode, gSoundMode, gCalcMode, gStageTime, gGoalScore};
    const qint16 full[] = {2, -1, -1, 60, 10};
    for (int k = 0; k < 5; ++k) EXPECT_EQ(got[k], k < c.settingsRead ? full[k] : 0) << k;
    // AdminID is the sixth key, after the five numbers, so it is filled only when the failure
    // comes at UserMode.
    EXPECT_EQ(gUser.AdminID, c.settingsRead >= 6 ? "1234" : "");
    EXPECT_EQ(gUser.UserMode, 0);
    EXPECT_TRUE(gScoreDir.isEmpty());  // not replaced by the program folder
    EXPECT_FALSE(gIniFile.isEmpty());  // the first steps are always done
  }
}

TEST_F(SettingsTest, MissingOrUnreadableFileLeavesEverySetting) {
  for (bool asFolder : {false, true}) {
    SCOPED_TRACE(asFolder ? "folder" : "missing");
    ResetCoreGlobals();
    ui.clear();
    // A folder with the file's name exists but cannot be read as a file; it must give the same
    // single message as no file at all.
    if (asFolder) QDir(dir.path()).mkdir("tavix.ini");
    ReadSettings(nullptr);
    EXPECT_EQ(messages(), QStringList{kReadError});
    EXPECT_EQ(gFrmMode, 0);
    EXPECT_EQ(gUser.AdminID, "");
  }
}

TEST_F(SettingsTest, IniReadCutsLongValuesAndIniWriteCreatesKeys) {
  writeIni(CompleteIni());
  ReadSettings(nullptr);
  const QString longValue(1100, u'x');
  EXPECT_TRUE(IniWrite("ProTitle", "Title1", longValue));
  // The value read back is cut to 1023 of the 1100 characters.
  EXPECT_EQ(IniRead("ProTitle", "Title1"), QString(1023, u'x'));
  EXPECT_EQ(IniRead("ProTitle", "Nothing"), "");
  EXPECT_EQ(IniRead("StageMode", "Ostr"), "60");
  // The new section goes behind the existing text, which stays byte for byte as it was.
  EXPECT_TRUE(dir.read("tavix.ini").startsWith(CompleteIni()));
  // The folder "gone" does not exist, and writing does not create it, so the call reports failure.
  gIniFile = gAppDir + "gone\\tavix.ini";
  EXPECT_FALSE(IniWrite("ProTitle", "Title1", "y"));  // as WritePrivateProfileString reports it
}

}  // namespace
