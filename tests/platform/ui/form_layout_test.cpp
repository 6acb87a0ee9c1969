/*
 * Checks how a form is sized, placed and shown, and the two small helpers that set a widget's
 * bounds and visibility. The form tests run twice, with and without a menu bar, because the
 * requested size is that of the client area and the menu's height comes on top of it. Flags follow
 * the Visual Basic convention, in which -1 is true and 0 is false.
 */
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QMenuBar>
#include <QScreen>

#include "platform/ui/form.h"

namespace plat {
namespace {

struct SizedCase {
  const char* name;
  bool menuBar;
};

class ShowFormSizedTest : public ::testing::TestWithParam<SizedCase> {
 protected:
  void SetUp() override {
    if (GetParam().menuBar) {
      // The form is the bar's parent, and setMenuBar makes it the form's menu, so the bar needs no
      // delete.
      auto* bar = new QMenuBar(&form_);
      bar->addMenu(QStringLiteral("ファイル(&F)"));
      form_.setMenuBar(bar);
    }
  }
  // Discarding takes the form out of the list of loaded forms, so the next test can use the same
  // name.
  void TearDown() override { form_.discard(); }
  int menuHeight() const { return form_.menuBar() ? form_.menuBar()->height() : 0; }

  Form form_{QStringLiteral("frmSized")};
};

TEST_P(ShowFormSizedTest, ClientAreaIsExactlyAsAsked) {
  ShowFormSized(form_, 401, 297, -1);
  ASSERT_TRUE(form_.isVisible());
  // A loaded form is reported as -1, not 1.
  EXPECT_EQ(IsFormLoaded("frmSized"), -1);
  EXPECT_EQ(form_.clientSize(), QSize(401, 297));
  EXPECT_EQ(form_.client()->width(), 401);
  if (GetParam().menuBar) {
    ASSERT_GT(menuHeight(), 0);
    EXPECT_EQ(form_.client()->y(), menuHeight()) << "client area not below the menu bar";
  }
  // With a menu bar the window grows instead of the client area shrinking: a bar 20 pixels high
  // would give 401 by 317.
  EXPECT_EQ(form_.size(), QSize(401, 297 + menuHeight()));
}

// The whole window, frame included, sits in the middle of the screen.
void ExpectCentred(const QWidget& window) {
  const QPoint centre = QGuiApplication::primaryScreen()->geometry().center();
  const QRect frame = window.frameGeometry();
  // One pixel of slack is needed because QRect::center() works in integers, so an even width has
  // no exact middle.
  EXPECT_LE(std::abs(frame.center().x() - centre.x()), 1) << "left " << frame.x();
  EXPECT_LE(std::abs(frame.center().y() - centre.y()), 1) << "top " << frame.y();
}

TEST_P(ShowFormSizedTest, IsCentredAndStaysPutWhenCalledAgain) {
  ShowFormSized(form_, 320, 240, -1);
  ExpectCentred(form_);
  const QRect first = form_.frameGeometry();

  ShowFormSized(form_, 320, 240, -1);
  // The second call must neither move the window nor add the menu height again.
  EXPECT_EQ(form_.frameGeometry(), first);
  EXPECT_EQ(form_.clientSize(), QSize(320, 240));
}

TEST_P(ShowFormSizedTest, ZeroLoadsAndSizesButLeavesItHidden) {
  ShowFormSized(form_, 200, 100, 0);
  EXPECT_EQ(IsFormLoaded("frmSized"), -1);
  // Hidden is not unloaded: the form is already registered and has its final size before it is
  // first shown.
  EXPECT_TRUE(form_.isHidden());
  EXPECT_EQ(form_.size(), QSize(200, 100 + menuHeight()));
  form_.showForm();  // shown later by the program, where it was placed
  ExpectCentred(form_);
}

// The generated names become part of the test names, which googletest limits to letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Form, ShowFormSizedTest,
                         ::testing::Values(SizedCase{"Plain", false}, SizedCase{"MenuBar", true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SetBoundsTest, TakesWidthHeightLeftTopInThatOrder) {
  QWidget parent;
  QWidget* child = new QWidget(&parent);
  // QRect takes left and top first, so the four numbers change places: width 120, height 30, left
  // 7, top 45.
  SetBounds(child, 120, 30, 7, 45);
  EXPECT_EQ(child->geometry(), QRect(7, 45, 120, 30));
}

TEST(SetVisibleTest, OnlyMinusOneShows) {
  struct Case {
    qint16 flag;
    bool hidden;
  };
  // A plain conversion to bool would show the child for 1 and -2 as well; only -1 counts as true
  // here.
  const Case cases[] = {{-1, false}, {0, true}, {1, true}, {-2, true}};
  QWidget parent;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.flag);
    QWidget* child = new QWidget(&parent);
    child->setVisible(c.hidden);  // start from the other state
    SetVisible(child, c.flag);
    // isHidden() reads the child's own state. isVisible() would be false in every case, as the
    // parent is never shown.
    EXPECT_EQ(child->isHidden(), c.hidden);
  }
}

}  // namespace
}  // namespace plat
