// The Program Manager items of the install project: the conversation for
// each item, and the shortcut path it leaves in the uninstall log.
#include <QFileInfo>
#include <functional>

#include "install/common/CKavriloProject.h"
#include "install/common/CZorvekLog.h"
#include "platform/files/win_path.h"
#include "platform/shell/dde_client.h"
#include "platform/shell/desktop_entry.h"
#include "platform/shell/progman_server.h"
#include "tests/install/common/install_test_support.h"
#include "tests/support/run_errors.h"
#include "tests/support/shell_sandbox.h"

namespace install_test {
namespace {

using testing_support::ErrorOf;

const QString kPrograms = QStringLiteral("C:\\WINDOWS\\ｽﾀｰﾄ ﾒﾆｭｰ\\ﾌﾟﾛｸﾞﾗﾑ");

// Program Manager with a record of every conversation: "initiate", each
// command as sent, "terminate". `refuse` may turn down a command.
class RecordingServer : public plat::DdeServer {
 public:
  std::unique_ptr<plat::DdeConversation> initiate(const QString& application,
                                                  const QString& topic) override {
    log.append("initiate " + application + "|" + topic);
    if (!answers) return nullptr;
    return std::make_unique<Recorded>(progman_.initiate(application, topic), this);
  }
  QStringList log;
  bool answers = true;
  std::function<bool(const QString&)> refuse = [](const QString&) { return false; };

 private:
  struct Recorded : plat::DdeConversation {
    Recorded(std::unique_ptr<plat::DdeConversation> inner, RecordingServer* server)
        : inner(std::move(inner)), server(server) {}
    ~Recorded() override { server->log.append("terminate"); }
    plat::DdeAck execute(const QString& command) override {
      server->log.append(command);
      if (server->refuse(command)) return plat::DdeAck::Refused("refused");
      return inner->execute(command);
    }
    std::unique_ptr<plat::DdeConversation> inner;
    RecordingServer* server;
  };
  plat::ProgmanServer progman_;
};

// Drive C: and the desktop's menu folders in a sandbox, the recording
// Program Manager in front of the real one, and a project resolved there.
class ProgramItemsTest : public ::testing::Test {
 protected:
  void SetUp() override { plat::SetDdeServer(&server_); }
  void TearDown() override { plat::SetDdeServer(nullptr); }

  // A file of the project installed into `folder` (after "Else") with its
  // caption in `group`.
  void Add(const QString& title, const QString& folder, const QString& caption, qint16 group = 0) {
    QString c = caption;
    project_.ModifyFiles(0, "D:\\src\\" + title, title, "Else" + folder, group, c, 1);
  }
  void Resolve() { (void)project_.ListOutFilesNew(); }
  QStringList Conversation(const QString& group, const QString& cmd, const QString& caption) {
    const QString w = cmd.left(cmd.lastIndexOf('\\') + 1);
    return {"initiate PROGMAN|PROGMAN", "[CreateGroup(\"" + group + "\")]",
            "[ShowGroup(\"" + group + "\",1)]",
            "[AddItem(\"" + cmd + "\",\"" + caption + "\",,,,,\"" + w + "\")]", "terminate"};
  }

  testing_support::ShellSandbox box_;
  RecordingServer server_;
  plat::DdeClient lblDDE_;
  CKavriloProject project_ = [] {
    CKavriloProject p;
    p.InitProject();
    return p;
  }();
  CZorvekLog log_;
};

// A group written as a path is its last part: Program Manager is told that
// name, and the log names the shortcut in that group, where it was made.
TEST_F(ProgramItemsTest, OneItemSendsTheThreeCommandsAndLogsItsShortcut) {
  const struct {
    const char* group;
    const char* sent;
  } cases[] = {{"ツール", "ツール"}, {"Tovensoft\\Tools", "Tools"}};
  for (const auto& c : cases) {
    const QString group = QString::fromUtf8(c.group), sent = QString::fromUtf8(c.sent);
    SCOPED_TRACE(c.group);
    project_.InitProject();
    project_.PlusGroup(group);
    Add("game.exe", "Game", "ゲーム");
    Resolve();
    server_.log.clear();
    CZorvekLog log;
    project_.MakeItem(lblDDE_, log);

    EXPECT_EQ(server_.log, Conversation(sent, "C:\\Game\\game.exe", "ゲーム"));
    EXPECT_EQ(lblDDE_.linkMode(), plat::kLinkNone);
    EXPECT_EQ(lblDDE_.linkTopic(), "PROGMAN|PROGMAN");
    ASSERT_EQ(log.MNum(), 0);
    EXPECT_EQ(log.Menu(0), kPrograms + "\\" + sent + "\\ゲーム.lnk");
    EXPECT_TRUE(plat::FileExists(log.Menu(0)));
  }
}

TEST_F(ProgramItemsTest, EachItemHasAConversationOfItsOwnInListOrder) {
  project_.PlusGroup("A");
  project_.PlusGroup("B");
  Add("one", "X", "First", 1);
  Add("two", "X", "Nothing");
  Add("three", "Y", "nothing");  // lower case: a real caption
  Add("four", "X", "Fourth", 1);
  Resolve();
  project_.MakeItem(lblDDE_, log_);

  QStringList expected = Conversation("B", "C:\\X\\one", "First");
  expected += Conversation("A", "C:\\Y\\three", "nothing");
  expected += Conversation("B", "C:\\X\\four", "Fourth");
  EXPECT_EQ(server_.log, expected);
  EXPECT_EQ(log_.MenusInUse(),
            QStringList({kPrograms + "\\B\\First.lnk", kPrograms + "\\A\\nothing.lnk",
                         kPrograms + "\\B\\Fourth.lnk"}));
}

TEST_F(ProgramItemsTest, EveryCaptionNothingOpensNoConversation) {
  project_.PlusGroup("G");
  Add("one", "A", "Nothing");
  Add("two", "A", "");  // stored as "Nothing"
  Resolve();
  project_.MakeItem(lblDDE_, log_);
  EXPECT_TRUE(server_.log.isEmpty());
  EXPECT_EQ(log_.MNum(), -1);
}

TEST_F(ProgramItemsTest, MenuNumBelowZeroOpensNoConversationWhateverTheCaptions) {
  project_.PlusGroup("G");
  Add("one", "A", "Game");
  // A project file whose MenuNum, its last two bytes, says -1.
  QByteArray bytes = EncodeInstallProject(project_.ProjectData());
  bytes[bytes.size() - 2] = char(0xFF);
  bytes[bytes.size() - 1] = char(0xFF);
  testing_support::TempDir dir;
  project_.ReadProject(plat::ToWinPath(dir.write("Setup.log", bytes)));
  ASSERT_EQ(project_.MenuNum(), -1);
  Resolve();
  project_.MakeItem(lblDDE_, log_);
  EXPECT_TRUE(server_.log.isEmpty());
  EXPECT_EQ(log_.MNum(), -1);
}

// Names that Program Manager's own syntax would split or extend: each is
// sent as one field, and the shortcut, its entry and the menu entry carry it
// whole, at the path the log gives.
TEST_F(ProgramItemsTest, PunctuationAndApostrophesStayInTheirNames) {
  struct Case {
    QString group, folder, title, caption;
  } cases[] = {
      {"Bob's Tools", "Bob's Apps", "run", "Bob's run"},
      {"G", "Apps", "a", "Say \"Hi\", (1) [x]"},
      {"G", "Apps", "b", "c)][AddItem(\"evil\")]"},
      {"Punct, (g) [h]", "P (x)", "c", "comma,caption"},
  };
  for (qint16 i = 0; i < qint16(std::size(cases)); ++i) {
    project_.PlusGroup(cases[i].group);
    Add(cases[i].title, cases[i].folder, cases[i].caption, i);
    QDir().mkpath(box_.host("c/" + cases[i].folder));
    QFile program(box_.host("c/" + cases[i].folder + "/" + cases[i].title));
    ASSERT_TRUE(program.open(QIODevice::WriteOnly));
  }
  Resolve();
  project_.MakeItem(lblDDE_, log_);

  ASSERT_EQ(log_.MNum(), qint16(std::size(cases) - 1));
  QStringList made;
  for (qint16 i = 0; i < qint16(std::size(cases)); ++i) {
    const Case& c = cases[i];
    SCOPED_TRACE(c.caption.toStdString());
    const QString shortcut = log_.Menu(i);
    EXPECT_EQ(shortcut, kPrograms + "\\" + c.group + "\\" + c.caption + ".lnk");
    const QString host = plat::ToHostPath(shortcut);
    ASSERT_TRUE(QFileInfo(host).isFile());
    made.append(host);
    EXPECT_EQ(testing_support::EntryValue(host, "Name"), plat::DesktopStringValue(c.caption));
    EXPECT_EQ(testing_support::EntryValue(host, "Path"),
              plat::DesktopStringValue(box_.host("c/" + c.folder)));
    EXPECT_EQ(testing_support::EntryValue(host, "Exec"),
              plat::DesktopExecValue(box_.host("c/" + c.folder + "/" + c.title)));
  }
  // Nothing else was made: one shortcut and one menu entry per item.
  EXPECT_EQ(box_.shortcuts().size(), qsizetype(std::size(cases)));
  EXPECT_EQ(box_.menuEntries().size(), qsizetype(std::size(cases)));
  EXPECT_EQ(testing_support::ValidationProblems(made + box_.menuEntries()), QString());
}

TEST_F(ProgramItemsTest, ARefusedItemStopsTheRunAndIsNotLogged) {
  project_.PlusGroup("G");
  Add("one", "A", "First");
  Add("two", "A", "Second");
  Add("three", "A", "Third");
  Resolve();
  server_.refuse = [](const QString& command) { return command.contains("Second"); };

  EXPECT_EQ(ErrorOf([&] { project_.MakeItem(lblDDE_, log_); }), plat::err::kDdeRefused);
  EXPECT_EQ(log_.MenusInUse(), QStringList({kPrograms + "\\G\\First.lnk"}));
  EXPECT_EQ(lblDDE_.linkMode(), plat::kLinkNone);
  EXPECT_EQ(server_.log.last(), "terminate");
  EXPECT_FALSE(server_.log.join('\n').contains("Third"));
}

TEST_F(ProgramItemsTest, FailuresOfTheConversationAndOfTheProject) {
  project_.PlusGroup("G");
  Add("one", "A", "First", 0);
  Add("two", "A", "Second", 3);  // no group 3
  Resolve();
  EXPECT_EQ(ErrorOf([&] { project_.MakeItem(lblDDE_, log_); }), plat::err::kSubscript);
  EXPECT_EQ(log_.MNum(), 0);

  server_.answers = false;
  CZorvekLog log;
  EXPECT_EQ(ErrorOf([&] { project_.MakeItem(lblDDE_, log); }), plat::err::kNoDdeAnswer);
  EXPECT_EQ(log.MNum(), -1);
  EXPECT_EQ(lblDDE_.linkMode(), plat::kLinkNone);
}

TEST_F(ProgramItemsTest, ACaptionThatCannotBeAFileNameIsRefusedByName) {
  project_.PlusGroup("G");
  Add("one", "A", "..\\..\\elsewhere");
  Resolve();
  try {
    project_.MakeItem(lblDDE_, log_);
    FAIL() << "made";
  } catch (const plat::RunError& e) {
    EXPECT_EQ(e.number(), plat::err::kDdeRefused);
    EXPECT_TRUE(e.description().contains("..\\..\\elsewhere")) << e.description().toStdString();
  }
  EXPECT_EQ(log_.MNum(), -1);
  EXPECT_TRUE(box_.files("c").filter(".lnk").isEmpty());
}

}  // namespace
}  // namespace install_test
