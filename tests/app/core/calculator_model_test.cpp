/*
 * Feeds written key sequences to a CalculatorModel and compares the readout after each key with
 * the expected one. A helper turns caption text into calls on the model, so a test reads like a
 * session at the keys. Messages are read back from a fake UI host that is never handed to the
 * model. Operands and the pending operator live on between keys, so tests that need a clean start
 * build a new model, while others press on with the same one to see what it kept.
 */
#include "app/core/calculator_model.h"

#include <gtest/gtest.h>

#include <QStringList>

#include "platform/ui/fake_ui_host.h"
#include "tests/support/qt_print.h"

namespace {

// Presses the keys written with spaces between them ("1 ． 5 × 2 ＝") and
// gives the readout after each, joined with " / ".
QString Press(CalculatorModel& calc, const QString& keys) {
  // One readout is added per key, so the joined text has as many parts as there are keys. Doubled
  // spaces add none.
  QStringList readouts;
  for (const QString& key : keys.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
    if (key.size() == 1 && key.at(0).isDigit()) {
      calc.Digit(key.toInt());
    } else if (key == QStringLiteral("．")) {
      calc.Decimal();
    } else if (key == QStringLiteral("％")) {
      calc.Percent();
    } else if (key == QStringLiteral("CE")) {
      calc.CancelEntry();
    } else if (key == QStringLiteral("C")) {
      calc.Clear();
    } else {
      // Whatever matched nothing above lands here, including ＝ and the leading －, so a mistyped
      // caption is passed on as an operator instead of failing.
      calc.Operator(key);
    }
    readouts << calc.readout();
  }
  return readouts.join(QStringLiteral(" / "));
}

class CalculatorTest : public ::testing::Test {
 protected:
  plat::FakeUiHost ui;
  CalculatorModel calc;
};

TEST_F(CalculatorTest, KeySequencesShowTheirReadouts) {
  // Typed numbers end in the decimal sign, results do not. ％ turns the pending operator into a
  // product: 200 ＋ 5 ％ gives 0.05, and ＝ then shows 200 × 0.05 = 10, the same as with ×. Entry
  // stops at 15 digits, so the 16th and 17th keys leave the readout as it was.
  const struct {
    const char* keys;
    const char* readouts;
  } cases[] = {
      {"5 ＋ 3 ＝", "5. / 5. / 3. / 8"},
      {"5 ＋ 3 ＝ 2 ＋", "5. / 5. / 3. / 8 / 2. / 2"},
      {"8 ＝", "8. / 8."},
      {"－ 5 ＋ 3 ＝", "－0. / -5. / -5. / 3. / -2"},
      {"5 ＋ － 3 ＝", "5. / 5. / － / -3. / 2"},
      {"5 － － 3 ＝", "5. / 5. / － / -3. / 8"},
      {"1 ． 5 × 2 ＝", "1. / 1. / 1.5 / 1.5 / 2. / 3"},
      {"7 3 ． 5", "7. / 73. / 73. / 73.5"},
      {"0 0", "0. / 00."},
      {"－ －", "－0. / －0."},
      {"1 ÷ 3 ＝", "1. / 1. / 3. / 0.333333333333333"},
      {"1 0 ÷ 3 ＝", "1. / 10. / 10. / 3. / 3.33333333333333"},
      {"2 ÷ 3 ＝", "2. / 2. / 3. / 0.666666666666667"},
      {"． 1 ＋ ． 2 ＝", "0. / 0.1 / 0.1 / 0. / 0.2 / 0.3"},
      {"2 0 0 ＋ 5 ％ ＝", "2. / 20. / 200. / 200. / 5. / 0.05 / 10"},
      {"2 0 0 × 5 ％ ＝", "2. / 20. / 200. / 200. / 5. / 0.05 / 10"},
      {"5 0 ％ ＝", "5. / 50. / 0.5 / 0.5"},
      {"5 0 ％ 2 ＝", "5. / 50. / 0.5 / 2. / 0"},
      {"2 × 3 ＝ ＝ ＝", "2. / 2. / 3. / 6 / 6 / 6"},
      {"2 ＋ 3 ＝ ＋ ＝", "2. / 2. / 3. / 5 / 5 / 5"},
      {"－ ． ＋ 0 ＝", "－0. / -0. / -0. / 0. / 0"},
      {"0 × － 1 ＝", "0. / 0. / － / -1. / 0"},
      {"8 ＝ ．", "8. / 8. / 0."},
      {"9 CE 4 ＋ 1 ＝", "9. / 0. / 4. / 4. / 1. / 5"},
      {"1 2 3 4 5 6 7 8 9 0 1 2 3 4 5 6 7",
       "1. / 12. / 123. / 1234. / 12345. / 123456. / 1234567. / 12345678. / 123456789. / "
       "1234567890. / 12345678901. / 123456789012. / 1234567890123. / 12345678901234. / "
       "123456789012345. / 123456789012345. / 123456789012345."},
      {"9 9 9 9 9 9 9 9 9 9 9 9 9 9 9 × 1 0 ＝",
       "9. / 99. / 999. / 9999. / 99999. / 999999. / 9999999. / 99999999. / 999999999. / "
       "9999999999. / 99999999999. / 999999999999. / 9999999999999. / 99999999999999. / "
       "999999999999999. / 999999999999999. / 1. / 10. / 9.99999999999999E+15"},
  };
  // Operands outlive ＝, so a shared model would carry one case's result into the next.
  for (const auto& c : cases) {
    CalculatorModel fresh;
    EXPECT_EQ(Press(fresh, QString::fromUtf8(c.keys)), QString::fromUtf8(c.readouts)) << c.keys;
  }
  // None of the sequences above may raise a message.
  EXPECT_TRUE(ui.asked().empty());
}

// The ＝ is refused with a message and the readout goes back from the typed 0 to the 7.
TEST_F(CalculatorTest, DivisionByZeroKeepsTheFirstOperand) {
  EXPECT_EQ(Press(calc, QStringLiteral("7 ÷ 0 ＝")), QStringLiteral("7. / 7. / 0. / 7"));
  ASSERT_EQ(ui.asked().size(), 1u);
  EXPECT_EQ(ui.asked()[0].text, QStringLiteral("ｾﾞﾛでは除算できません。"));
  EXPECT_EQ(ui.asked()[0].title, QStringLiteral("電卓"));
  EXPECT_EQ(ui.asked()[0].icon(), plat::vbExclamation);
  EXPECT_EQ(ui.asked()[0].buttons(), plat::vbOKOnly);
  // The calculator goes on from the kept 7.
  EXPECT_EQ(Press(calc, QStringLiteral("＋ 1 ＝")), QStringLiteral("7 / 1. / 8"));
}

TEST_F(CalculatorTest, OverflowIsReportedInWordsAndTheResultKept) {
  Press(calc, QStringLiteral("9 ． 9 9 ＝"));
  calc.AccValue = 1e308;  // reached by repeated products; typing stops at 15 digits
  calc.Readout = QStringLiteral("1E+308");
  // The product would be 1e309, past the largest double of about 1.8e308, so ＝ reports it and
  // leaves the typed 10 in the readout.
  EXPECT_EQ(Press(calc, QStringLiteral("× 1 0 ＝")), QStringLiteral("1E+308 / 1. / 10. / 10."));
  ASSERT_EQ(ui.asked().size(), 1u);
  EXPECT_EQ(ui.asked()[0].text, QStringLiteral("オーバーフローしました。"));
  EXPECT_EQ(ui.asked()[0].title, QStringLiteral("mitra教材ｼﾘｰｽﾞ"));
  EXPECT_EQ(ui.asked()[0].icon(), 0);
  // An infinite result must not leak into the display as text.
  EXPECT_FALSE(calc.readout().contains(QStringLiteral("inf"), Qt::CaseInsensitive));
  // Not stuck: a fresh number and an operator evaluate again.
  EXPECT_EQ(Press(calc, QStringLiteral("CE 1 ＝")), QStringLiteral("0. / 1. / 1E+308"));
}

TEST_F(CalculatorTest, TheLoneMinusIsNoFirstOperand) {
  // The second minus meets the lone "－" as the first operand: reported, and
  // the 5 taken before stays the first operand.
  EXPECT_EQ(Press(calc, QStringLiteral("5 ＋ － －")), QStringLiteral("5. / 5. / － / －"));
  ASSERT_EQ(ui.asked().size(), 1u);
  EXPECT_EQ(ui.asked()[0].text, QStringLiteral("型が一致しません。"));
  EXPECT_EQ(ui.asked()[0].title, QStringLiteral("mitra教材ｼﾘｰｽﾞ"));
  // The minus still signs the 3 and the plus is still pending: 5 ＋ -3 = 2.
  EXPECT_EQ(Press(calc, QStringLiteral("3 ＝")), QStringLiteral("-3. / 2"));
}

TEST_F(CalculatorTest, PercentOfTheLoneMinusChangesNothing) {
  EXPECT_EQ(Press(calc, QStringLiteral("5 ＋ － ％")), QStringLiteral("5. / 5. / － / －"));
  // The refusal is told once, and the key state below still says that a sign was the last key.
  EXPECT_EQ(ui.asked().size(), 1u);
  EXPECT_EQ(calc.LastKey, QStringLiteral("NEG"));
  // The minus at the start is a number, -0.
  CalculatorModel fresh;
  EXPECT_EQ(Press(fresh, QStringLiteral("－ ％")), QStringLiteral("－0. / 0"));
}

// Worked through: 3 ％ ％ is 0.03, then 0.0003, and 5 × 0.0003 = 0.0015. A digit after ％ starts a
// new operand but the product stays pending, so 5 ＋ 3 ％ 2 ＝ gives 5 × 2 = 10, and ＋ 1 makes it 11.
TEST_F(CalculatorTest, PercentsNeverLeaveTheKeysDead) {
  const struct {
    const char* keys;
    const char* last;
  } cases[] = {
      {"5 ＋ 3 ％ ％ ＝", "0.0015"},
      {"5 ＋ 3 ％ 2 ＝", "10"},
      {"5 ＋ 3 ％ 2 ＝ ＋ 1 ＝", "11"},
  };
  for (const auto& c : cases) {
    CalculatorModel fresh;
    EXPECT_EQ(Press(fresh, QString::fromUtf8(c.keys)).section(QStringLiteral(" / "), -1),
              QString::fromUtf8(c.last))
        << c.keys;
    // The count must not run past the two operands the calculator works with.
    EXPECT_LE(fresh.OperandCount, 2) << c.keys;
  }
}

// Load resets the readout, last key, pending operator and operand count, yet the 12 from 4 × 3
// stays behind: 12 × 2 = 24. After Clear the same keys give 0 × 2 = 0.
TEST_F(CalculatorTest, ALoadKeepsTheOperandsAndClearResetsThem) {
  Press(calc, QStringLiteral("4 × 3 ＝"));
  calc.Load();
  EXPECT_EQ(calc.readout(), QStringLiteral("0."));
  EXPECT_EQ(calc.LastKey, QStringLiteral("NONE"));
  EXPECT_EQ(calc.PendingOp, QStringLiteral(" "));
  EXPECT_EQ(calc.OperandCount, 0);
  // The kept 12 is multiplied by the percentage's next operand.
  EXPECT_EQ(Press(calc, QStringLiteral("5 0 ％ 2 ＝")).section(QStringLiteral(" / "), -1),
            QStringLiteral("24"));
  calc.Clear();
  EXPECT_EQ(Press(calc, QStringLiteral("5 0 ％ 2 ＝")).section(QStringLiteral(" / "), -1),
            QStringLiteral("0"));
}

// The key caption stays "．" whatever the sign is; the sign given to the constructor governs both
// the readout and the reading of numbers.
TEST_F(CalculatorTest, TheLocaleDecimalSignIsUsedThroughout) {
  CalculatorModel comma(QLatin1Char(','));
  EXPECT_EQ(Press(comma, QStringLiteral("1 ． 5 × 3 ＝")),
            QStringLiteral("1, / 1, / 1,5 / 1,5 / 3, / 4,5"));
  EXPECT_EQ(comma.NumberOf(QStringLiteral("-0,5")), -0.5);
  EXPECT_EQ(comma.NumberOf(QStringLiteral("5,")), 5.0);
}

// A trailing decimal sign, a full-width minus and an exponent are all read. Text without a finite
// value gives a result that tests false: a lone sign, an empty string, 1e999, which is beyond a
// double, and the words inf and nan.
TEST_F(CalculatorTest, ReadsNumbersByTheReadoutRules) {
  EXPECT_EQ(calc.NumberOf(QStringLiteral("5.")), 5.0);
  EXPECT_EQ(calc.NumberOf(QStringLiteral("－0.")), 0.0);
  EXPECT_EQ(calc.NumberOf(QStringLiteral("1E+20")), 1e20);
  EXPECT_FALSE(calc.NumberOf(QStringLiteral("－")));
  EXPECT_FALSE(calc.NumberOf(QStringLiteral("-")));
  EXPECT_FALSE(calc.NumberOf(QStringLiteral("")));
  EXPECT_FALSE(calc.NumberOf(QStringLiteral("1e999")));
  EXPECT_FALSE(calc.NumberOf(QStringLiteral("inf")));
  EXPECT_FALSE(calc.NumberOf(QStringLiteral("nan")));
}

}  // namespace
