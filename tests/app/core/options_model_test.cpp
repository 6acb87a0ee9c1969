/*
 * Checks the rules behind the options window without opening it: how each typed text is judged,
 * how the choices are written to the settings file and how they take effect in the running
 * program. The judging functions are pure and are tested by tables of input and result. Writing
 * and applying are separate steps that work on globals, so their tests prepare a small settings
 * file and those globals first.
 */
#include "app/core/options_model.h"

#include <QFile>

#include "app/core/settings.h"
#include "tests/app/core/app_fixture.h"

namespace {

// Spaces around the answer are dropped, but a tab is not, and case counts. The match comes before
// the test for an empty answer: with an empty ID, "" opens the gate instead of giving kNothing.
// Three spaces against "1234" are a wrong ID, since only a truly empty answer counts as nothing.
TEST(OptionsModelTest, AdministratorGate) {
  const struct {
    const char* answer;
    const char* id;
    AdminGate gate;
  } cases[] = {
      {"1234", "1234", AdminGate::kOpen},      {"  1234 ", "1234", AdminGate::kOpen},
      {"1235", "1234", AdminGate::kWrongId},   {"1234x", "1234", AdminGate::kWrongId},
      {"abc", "ABC", AdminGate::kWrongId},     {"   ", "1234", AdminGate::kWrongId},
      {"", "1234", AdminGate::kNothing},       {"", "", AdminGate::kOpen},
      {"   ", "", AdminGate::kOpen},           {"x", "", AdminGate::kWrongId},
      {"\t1234", "1234", AdminGate::kWrongId},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(CheckAdminAnswer(QString::fromUtf8(c.answer), QString::fromUtf8(c.id)), c.gate)
        << "answer '" << c.answer << "' id '" << c.id << "'";
  }
}

TEST(OptionsModelTest, IdBoxesLeaveRules) {
  const struct {
    const char* text;
    const char* id;
    CurrentIdLeave leave;
  } current[] = {
      {"1234", "1234", CurrentIdLeave::kConfirmed}, {" 1234", "1234", CurrentIdLeave::kConfirmed},
      {"12", "1234", CurrentIdLeave::kWrongId},     {"", "1234", CurrentIdLeave::kNothing},
      {"", "", CurrentIdLeave::kConfirmed},         {"  ", "", CurrentIdLeave::kConfirmed},
      {"a", "", CurrentIdLeave::kWrongId},
  };
  for (const auto& c : current) {
    EXPECT_EQ(LeaveCurrentId(QString::fromUtf8(c.text), QString::fromUtf8(c.id)), c.leave)
        << "'" << c.text << "' id '" << c.id << "'";
  }
  // A new ID is trimmed before it is kept, and one that is blank after trimming is refused, so
  // leaving the box cannot set an empty ID.
  EXPECT_EQ(LeaveNewId(" 99 "), std::optional<QString>("99"));
  EXPECT_EQ(LeaveNewId("   "), std::nullopt);
  EXPECT_EQ(LeaveNewId(""), std::nullopt);
}

// Halves round to the even number, so 1.5 and 2.5 both give 2. The range applies after rounding:
// 0.4 becomes 0 and is refused, and 32767, the largest signed 16-bit value, is the last one
// accepted.
TEST(OptionsModelTest, StageBoxesTakeOnlyWhatTheClockCounts) {
  const struct {
    const char* text;
    int value;  // 0: refused
  } cases[] = {
      {"60", 60}, {"1", 1},  {"32767", 32767}, {"1.5", 2},   {"2.5", 2}, {" 90 ", 90}, {"0", 0},
      {"", 0},    {"-5", 0}, {"0.4", 0},       {"32768", 0}, {"abc", 0}, {"99999", 0},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(LeaveStageBox(QString::fromUtf8(c.text)).value_or(0), c.value)
        << "'" << c.text << "'";
  }
}

// The text is trimmed and gets a closing backslash only if it lacks one. A blank text thus becomes
// a lone backslash.
TEST(OptionsModelTest, ScoreFolderLeaveRules) {
  const std::pair<const char*, const char*> leave[] = {
      {"", "\\"},
      {"  ", "\\"},
      {"C:\\data", "C:\\data\\"},
      {" C:\\data\\ ", "C:\\data\\"},
      {"\\\\server\\share", "\\\\server\\share\\"},
  };
  for (const auto& [text, folder] : leave) {
    EXPECT_EQ(LeaveScoreFolder(QString::fromUtf8(text)), QString::fromUtf8(folder)) << text;
  }
  EXPECT_FALSE(ScoreFolderChanged("  C:\\data\\ ", "C:\\data\\"));
  EXPECT_TRUE(ScoreFolderChanged("C:\\data", "C:\\data\\"));
}

class OptionsWriteTest : public AppFixture {
 protected:
  void SetUp() override {
    AppFixture::SetUp();
    writeIni("[Other]\r\nKeep=1\r\n");
    ReadSettings(nullptr);
    ui.clear();
    // Set after ReadSettings, which fills the settings globals. The ID is not among the choices;
    // WriteOptions takes it from here.
    gUser.AdminID = "77";
  }
  OptionChoices choices() const {
    OptionChoices c;
    c.userMode = 2;
    c.soundMode = 0;
    c.calcMode = -1;
    c.scoreDir = "C:\\score\\";
    c.stageTime = 90;
    c.goalScore = 12;
    return c;
  }
};

TEST_F(OptionsWriteTest, WritesTheSevenKeysInTheirOrder) {
  ASSERT_TRUE(WriteOptions(choices()));
  // The section already in the file stays in front untouched, and the new sections follow it.
  EXPECT_EQ(dir.read("tavix.ini"),
            "[Other]\r\nKeep=1\r\n"
            "[User]\r\nAdminID=77\r\nUserMode=2\r\n"
            "[IniMode]\r\nSoundMode=0\r\nCalcMode=-1\r\n"
            "[SeisekiFileDir]\r\nDir=C:\\score\\\r\n"
            "[StageMode]\r\nOstr=90\r\nScbl=12\r\n");
  EXPECT_EQ(IniRead("IniMode", "FrmMode"), "");
}

TEST_F(OptionsWriteTest, AFailedWriteIsReportedAndLeavesTheOldFile) {
  const QByteArray before = dir.read("tavix.ini");
  // Points into a subfolder the test never creates, so the write cannot succeed; the original file
  // is then read by its own path.
  gIniFile = gAppDir + "gone\\tavix.ini";
  EXPECT_FALSE(WriteOptions(choices()));
  EXPECT_EQ(dir.read("tavix.ini"), before);
}

TEST_F(OptionsWriteTest, ApplyingKeepsTheRunsStageValues) {
  gStageTime = 60;
  gGoalScore = 10;
  gFrmMode = 2;
  // During a run the stage time stays at 60, while user mode, sound and score folder change at
  // once. After the run the same choices bring in 90 and 12.
  gStudying = -1;
  EXPECT_FALSE(ApplyOptions(choices()));
  EXPECT_EQ(gStageTime, 60);
  EXPECT_EQ(gUser.UserMode, 2);
  EXPECT_EQ(gSoundMode, 0);
  EXPECT_EQ(gScoreDir, "C:\\score\\");
  gStudying = 0;
  EXPECT_FALSE(ApplyOptions(choices()));
  EXPECT_EQ(gStageTime, 90);
  EXPECT_EQ(gGoalScore, 12);
  // Learner mode takes the program out of authoring and ends any run.
  gFrmMode = 1;
  gStudying = -1;
  // True reports that the screen mode was forced from 1 to 2, so the caller knows the layout has
  // to follow. It is false when the mode was already 2 or the user stays administrator.
  EXPECT_TRUE(ApplyOptions(choices()));
  EXPECT_EQ(gFrmMode, 2);
  EXPECT_EQ(gStudying, 0);
  OptionChoices admin = choices();
  admin.userMode = 1;
  gFrmMode = 1;
  EXPECT_FALSE(ApplyOptions(admin));
  EXPECT_EQ(gFrmMode, 1);
}

}  // namespace
