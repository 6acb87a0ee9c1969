/*
 * Drives the calculator window through its real buttons and checks layout, readout, messages and
 * sounds. The fixture finds keys by caption and clicks them, so the path runs from button to
 * window to readout label. Program-wide state, the fake UI host and the sound recorder come from
 * the base fixture. One group of tests closes and reopens the same window to see which values
 * survive, and the last reaches the shared calculator through the main window.
 */
#include "app/core/Calculator.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QLabel>
#include <QPushButton>

#include "app/core/tavix01.h"
#include "platform/ui/picture_box.h"
#include "tests/app/core/app_fixture.h"

namespace {

class CalculatorWindowTest : public AppFixture {
 protected:
  // The window is discarded while the program folder and globals still stand, since the base class
  // takes them away.
  void TearDown() override {
    calc.discard();
    AppFixture::TearDown();
  }
  // Clicks the keys by their captions, written with spaces between them.
  void click(const QString& keys) {
    for (const QString& caption : keys.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
      QPushButton* key = nullptr;
      // With two buttons of one caption the last one found would be clicked, so captions have to
      // be unique in the window.
      for (QPushButton* b : calc.findChildren<QPushButton*>()) {
        if (b->text() == caption) key = b;
      }
      // A failed assertion leaves this helper only; the calling test goes on with its next line.
      ASSERT_NE(key, nullptr) << qPrintable(caption);
      key->click();
    }
  }
  // Saves what the window shows when a folder for it is named, to look at.
  static void keepPicture(QWidget& window, const char* name) {
    // With the variable unset or empty nothing is written, so ordinary runs leave no pictures
    // behind.
    const QString dir = qEnvironmentVariable("HAKURO_GRAB_DIR");
    if (!dir.isEmpty()) window.grab().save(QDir(dir).filePath(QString::fromUtf8(name)));
  }

  Calculator calc;
};

TEST_F(CalculatorWindowTest, ControlsStandWhereTheyBelong) {
  calc.showForm();
  keepPicture(calc, "calculator.png");
  EXPECT_EQ(calc.windowTitle(), QStringLiteral("マウス電卓"));
  EXPECT_EQ(calc.clientSize(), QSize(226, 240));
  EXPECT_EQ(calc.Picture1->geometry(), QRect(0, 2, 223, 237));
  // Places are relative to each control's parent. The keys sit on a 40-pixel pitch, 32 pixels
  // wide; the 0 key spans two columns, 32 + 8 + 32 = 72.
  const struct {
    QWidget* control;
    QRect place;
  } cases[] = {
      {calc.Readout, {10, 6, 200, 25}},       {calc.Number[7], {10, 39, 32, 32}},
      {calc.Number[9], {90, 39, 32, 32}},     {calc.Cancel, {138, 39, 32, 32}},
      {calc.CancelEntry, {178, 39, 32, 32}},  {calc.Number[5], {50, 79, 32, 32}},
      {calc.Operator[1], {138, 79, 32, 32}},  {calc.Operator[3], {178, 79, 32, 32}},
      {calc.Number[1], {10, 119, 32, 32}},    {calc.Operator[2], {138, 119, 32, 32}},
      {calc.Operator[0], {178, 119, 32, 32}}, {calc.Number[0], {10, 159, 72, 32}},
      {calc.Decimal, {90, 159, 32, 32}},      {calc.Operator[4], {138, 159, 32, 32}},
      {calc.Percent, {178, 159, 32, 32}},     {calc.Cmd1, {138, 199, 73, 29}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.control->geometry(), c.place) << qPrintable(c.control->objectName()) << " "
                                              << qPrintable(c.control->property("text").toString());
  }
  EXPECT_EQ(calc.Readout->text(), QStringLiteral("0."));
  EXPECT_EQ(calc.Readout->palette().color(QPalette::Window), QColor(Qt::yellow));
  EXPECT_TRUE(calc.Readout->alignment() & Qt::AlignRight);
  EXPECT_EQ(calc.Decimal->text(), QStringLiteral("."));
  EXPECT_TRUE(calc.Number[3]->font().bold());
  // The background picture is there, not a blank box.
  EXPECT_FALSE(calc.Picture1->picture().isNull());
}

TEST_F(CalculatorWindowTest, KeysShowTheirResultsAndDivisionByZeroIsTold) {
  calc.showForm();
  click(QStringLiteral("1 ÷ 3 ＝"));
  EXPECT_EQ(calc.Readout->text(), QStringLiteral("0.333333333333333"));
  EXPECT_TRUE(ui.asked().empty());
  // The quotient from the first line serves as the first operand here, so the refused division
  // brings it back to the readout.
  click(QStringLiteral("÷ 0 ＝"));
  ASSERT_EQ(ui.asked().size(), 1u);
  EXPECT_EQ(ui.asked()[0].text, QStringLiteral("ｾﾞﾛでは除算できません。"));
  EXPECT_EQ(ui.asked()[0].title, QStringLiteral("電卓"));
  EXPECT_EQ(ui.asked()[0].icon(), plat::vbExclamation);
  EXPECT_EQ(calc.Readout->text(), QStringLiteral("0.333333333333333"));
  // The keys make no sound.
  EXPECT_TRUE(sound.played().isEmpty());
}

TEST_F(CalculatorWindowTest, ClosingKeepsTheOperandsForTheNextOpening) {
  // Sounds are on, so the single recorded sound shows that the closing button clicks and the
  // calculator keys do not.
  gSoundMode = -1;
  calc.showForm();
  click(QStringLiteral("4 × 3 ＝"));
  click(QStringLiteral("閉じる"));
  EXPECT_EQ(plat::IsFormLoaded(QStringLiteral("Calculator")), 0);
  ASSERT_EQ(sound.played().size(), 1);
  EXPECT_TRUE(sound.played()[0].endsWith(QStringLiteral("click.sud")));
  calc.showForm();
  EXPECT_EQ(calc.Readout->text(), QStringLiteral("0."));
  // The 12 from before closing is still the first operand: 12 × 2 = 24.
  click(QStringLiteral("5 0 ％ 2 ＝"));
  EXPECT_EQ(calc.Readout->text(), QStringLiteral("24"));
  // The close box unloads too; "C" then forgets the 24.
  calc.close();
  EXPECT_EQ(plat::IsFormLoaded(QStringLiteral("Calculator")), 0);
  calc.showForm();
  click(QStringLiteral("C 5 0 ％ 2 ＝"));
  EXPECT_EQ(calc.Readout->text(), QStringLiteral("0"));
}

TEST_F(CalculatorWindowTest, TheExerciseButtonOpensItAndEndingTheProgramUnloadsIt) {
  tavix01 win;
  // The globals stand in for an open file in exercise mode with a question on screen, the state in
  // which button 3 leads to the calculator.
  gProFileOpen = -1;
  gFrmMode = 2;
  gQuestionOn = -1;
  win.Cmdbt_Click(3);
  EXPECT_EQ(plat::IsFormLoaded(QStringLiteral("Calculator")), -1);
  EXPECT_TRUE(CalculatorWindow().isVisible());
  // The exercise must stay usable beside the calculator.
  EXPECT_FALSE(CalculatorWindow().isModal());
  // Asked to end and answered No: the calculator is gone all the same.
  ui.queueAnswer(plat::vbNo);
  // The calculator is unloaded even though the answer No keeps the program running.
  win.mnuFileNo[8]->trigger();
  EXPECT_EQ(plat::IsFormLoaded(QStringLiteral("Calculator")), 0);
  EXPECT_FALSE(ui.quitCalled());
  delete &CalculatorWindow();
  win.discard();
}

}  // namespace
