/*
 * Tests the DDE client that sends Program Manager commands, from the client's calls to the files
 * that result. Most tests set a topic, open the link by setting the mode, send commands and then
 * check the error numbers, the group folders, the shortcuts and the desktop menu files.
 * Conversations are written as lists of steps that Converse plays against a client, while
 * RecordingServer notes what reaches Program Manager where that matters. The files live in a
 * sandbox, so a check can count everything that a conversation made.
 */
#include "platform/shell/dde_client.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QXmlStreamReader>
#include <vector>

#include "platform/files/win_path.h"
#include "platform/shell/progman_command.h"
#include "platform/shell/progman_server.h"
#include "tests/platform/shell/shell_fixture.h"
#include "tests/support/child_process.h"

namespace plat {
namespace {

const QString kTopic = QStringLiteral("PROGMAN|PROGMAN");

// Program Manager with a record of the conversation passing through it.
class RecordingServer : public DdeServer {
 public:
  std::unique_ptr<DdeConversation> initiate(const QString& application,
                                            const QString& topic) override {
    // The attempt is logged whether or not it is answered. On a refusal the null result is passed
    // on, so the client sees what it would see without the recorder.
    auto inner = progman_.initiate(application, topic);
    log.append("initiate " + application + "|" + topic + (inner ? "" : " (no answer)"));
    if (!inner) return nullptr;
    return std::make_unique<Recorded>(std::move(inner), &log);
  }
  QStringList log;

 private:
  struct Recorded : DdeConversation {
    Recorded(std::unique_ptr<DdeConversation> inner, QStringList* log)
        : inner(std::move(inner)), log(log) {}
    // Logged when the conversation object is destroyed, which shows the moment the client lets go
    // of its link.
    ~Recorded() override { log->append("terminate"); }
    DdeAck execute(const QString& command) override {
      // The command runs before it is logged, because the entry also tells whether it was refused.
      const DdeAck ack = inner->execute(command);
      log->append(command + (ack.done ? "" : " (refused)"));
      return ack;
    }
    std::unique_ptr<DdeConversation> inner;
    // Points into the RecordingServer, which must therefore outlive each conversation it hands
    // out. The tests get this by declaring the server before the client.
    QStringList* log;
  };
  ProgmanServer progman_;
};

// One thing done to the client and the run-time number it should give.
struct Step {
  // The kind decides which fields count: text goes with kTopic and kExecute, mode with kMode.
  enum Kind { kTopic, kMode, kExecute } kind;
  QString text;
  int mode = 0;
  // 0 means that the step must raise no error.
  int error = 0;
};
Step Topic(const QString& t) { return {Step::kTopic, t}; }
Step Mode(int m, int error = 0) { return {Step::kMode, {}, m, error}; }
Step Exec(const QString& command, int error = 0) { return {Step::kExecute, command, 0, error}; }

// What the installer sends for one item, every name quoted.
std::vector<Step> Item(const QString& group, const QString& program, const QString& caption) {
  // The group name is quoted once and used in both commands, so that they name the same group even
  // when it holds commas or brackets.
  const QString g = QuoteProgmanParameter(group);
  // The folder of the program with its trailing backslash: `C:\Game\game.exe` gives `C:\Game\`. It
  // is sent as the seventh parameter; the third to sixth stay empty, hence the five commas in a
  // row.
  const QString w = program.left(program.lastIndexOf(u'\\') + 1);
  return {Topic(kTopic),
          Mode(kLinkManual),
          Exec("[CreateGroup(" + g + ")]"),
          Exec("[ShowGroup(" + g + ",1)]"),
          Exec("[AddItem(" + QuoteProgmanParameter(program) + "," + QuoteProgmanParameter(caption) +
               ",,,,," + QuoteProgmanParameter(w) + ")]"),
          Mode(kLinkNone)};
}

// Strings several items together for one client. Each Item opens and closes its own link, so the
// joined list holds one conversation for each item.
std::vector<Step> Join(std::initializer_list<std::vector<Step>> parts) {
  std::vector<Step> all;
  for (const auto& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

// Plays the steps in order and compares the error number of each with the expected one. A mismatch
// is reported and the rest still runs, so the steps after it work on whatever state it left.
void Converse(DdeClient& client, const std::vector<Step>& steps, const char* name) {
  for (const Step& step : steps) {
    const int error = ErrorOf([&] {
      if (step.kind == Step::kTopic) client.setLinkTopic(step.text);
      if (step.kind == Step::kMode) client.setLinkMode(step.mode);
      if (step.kind == Step::kExecute) client.linkExecute(step.text);
    });
    EXPECT_EQ(error, step.error) << name << ": " << step.text.toStdString() << " mode "
                                 << step.mode;
  }
}

TEST_F(ShellTest, TheInstallersWorkedCaseMakesTheRecordedShortcutAndAMenuEntry) {
  RecordingServer server;
  DdeClient lblDDE(&server);
  // Here the caption and the folder go out without quotes, unlike in Item, and must be taken all
  // the same.
  const QStringList commands = {"[CreateGroup(ツール)]", "[ShowGroup(ツール,1)]",
                                R"([AddItem("C:\Game\game.exe",ゲーム,,,,,C:\Game\)])"};
  Converse(lblDDE,
           {Topic(kTopic), Mode(kLinkManual), Exec(commands[0]), Exec(commands[1]),
            Exec(commands[2]), Mode(kLinkNone)},
           "worked case");
  EXPECT_EQ(server.log,
            QStringList{"initiate PROGMAN|PROGMAN"} + commands + QStringList{"terminate"});

  // The path the uninstall log records for this item.
  EXPECT_TRUE(FileExists(R"(C:\WINDOWS\ｽﾀｰﾄ ﾒﾆｭｰ\ﾌﾟﾛｸﾞﾗﾑ\ツール\ゲーム.lnk)"));
  // The same file as checked above, now through its host path, to read what it holds.
  const QString shortcut = box_.programs() + "/ツール/ゲーム.lnk";
  EXPECT_EQ(EntryValue(shortcut, "Type"), "Application");
  EXPECT_EQ(EntryValue(shortcut, "Name"), "ゲーム");
  EXPECT_EQ(EntryValue(shortcut, "Exec"), '"' + box_.host("c/Game/game.exe") + '"');
  EXPECT_EQ(EntryValue(shortcut, "Path"), box_.host("c/Game"));

  // One item makes one file of each kind. These are ASSERTs because the code below takes element 0
  // of each list.
  ASSERT_EQ(box_.menuEntries().size(), 1);
  ASSERT_EQ(box_.menuDirectories().size(), 1);
  ASSERT_EQ(box_.menuMerges().size(), 1);
  const QString entry = box_.menuEntries()[0];
  EXPECT_EQ(EntryValue(entry, "Name"), "ゲーム");
  EXPECT_EQ(EntryValue(entry, "Exec"), EntryValue(shortcut, "Exec"));
  EXPECT_EQ(EntryValue(box_.menuDirectories()[0], "Name"), "ツール");
  // The merge file puts the group's category into the submenu of that name.
  const QString category = EntryValue(entry, "Categories");
  // The entry's list of categories ends in a semicolon, which chopped(1) takes off before the name
  // is looked for in the merge file.
  ASSERT_TRUE(category.startsWith("X-Hakuro-Progman-") && category.endsWith(';'));
  QFile merge(box_.menuMerges()[0]);
  ASSERT_TRUE(merge.open(QIODevice::ReadOnly));
  const QString menu = QString::fromUtf8(merge.readAll());
  EXPECT_TRUE(menu.contains("<Category>" + category.chopped(1) + "</Category>"))
      << menu.toStdString();
  EXPECT_TRUE(menu.contains("<Directory>" + QFileInfo(box_.menuDirectories()[0]).fileName()))
      << menu.toStdString();
  // Reads to the end or to the first error, so hasError() tells whether the whole file is
  // well-formed XML.
  QXmlStreamReader xml(menu);
  while (!xml.atEnd()) xml.readNext();
  EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();

  EXPECT_EQ(ValidationProblems(QStringList{shortcut, entry, box_.menuDirectories()[0]}), "");
}

TEST(DdeClientTest, ConversationsCarryOutWhatProgramManagerAcceptsAndRefuseTheRest) {
  struct Case {
    const char* name;
    // Errors are checked step by step. The two lists below describe the state after the whole
    // conversation, so a refused step must also leave no file or folder behind.
    std::vector<Step> steps;
    QStringList shortcuts;  // "group/caption.lnk" afterwards
    QStringList groups;     // group folders afterwards
  };
  const int kRefused = err::kDdeRefused;
  // Quoted names may hold any DDE punctuation, while the same marks outside quotes get the command
  // refused. A group belongs to its conversation: after the link is reopened, AddItem is refused
  // although folder g is still there. The caption limit is tested at its edge, with 75 characters
  // taken and 76 refused. Setting a topic closes an open link, so the execute after it finds no
  // channel until the mode is set again. Commands and topics are matched without regard to case.
  const Case cases[] = {
      {"two items in one group",
       Join({Item("ツール", R"(C:\Game\game.exe)", "ゲーム"),
             Item("ツール", R"(C:\Calc\calc.exe)", "電卓")}),
       {"ツール/ゲーム.lnk", "ツール/電卓.lnk"},
       {"ツール"}},
      {"one caption in two groups",
       Join({Item("A", R"(C:\x.exe)", "x"), Item("B", R"(C:\x.exe)", "x")}),
       {"A/x.lnk", "B/x.lnk"},
       {"A", "B"}},
      {"DDE punctuation in quoted names",
       Join({Item("a,b(c)", R"(C:\P (x86)\a.exe)", "a,b"), Item("a,b(c)", R"(C:\a.exe)", "end)]"),
             Item("a,b(c)", R"(C:\a.exe)", "[CreateGroup(evil)]"),
             Item("a,b(c)", R"(C:\a.exe)", R"(say "hi")"),
             Item("a,b(c)", R"(C:\a.exe)", R"(t",,,,,"C:)")}),
       {"a,b(c)/[CreateGroup(evil)].lnk", "a,b(c)/a,b.lnk", "a,b(c)/end)].lnk",
        R"(a,b(c)/say "hi".lnk)", R"(a,b(c)/t",,,,,"C:.lnk)"},
       {"a,b(c)"}},
      {"unquoted punctuation cannot add a command",
       {Topic(kTopic), Mode(kLinkManual), Exec("[CreateGroup(g)]"),
        Exec(R"([AddItem("C:\a.exe",x)][CreateGroup(evil),,,,,C:\)])", kRefused),
        Exec(R"([AddItem("C:\a.exe",a)b,,,,,C:\)])", kRefused),
        Exec("[CreateGroup(a)][CreateGroup(b)]", kRefused)},
       {},
       {"g"}},
      {"unknown and ill-formed commands",
       {Topic(kTopic), Mode(kLinkManual), Exec("[DeleteGroup(g)]", kRefused),
        Exec("[CreateGroup(g]", kRefused), Exec("[CreateGroup(\"g)]", kRefused),
        Exec("CreateGroup(g)", kRefused), Exec("[CreateGroup(g)] x", kRefused),
        Exec("[CreateGroup()]", kRefused), Exec("[CreateGroup]", kRefused),
        Exec("[CreateGroup(g,f,x)]", kRefused), Exec("[ShowGroup(missing,1)]", kRefused),
        Exec("[CreateGroup(g)]"), Exec("[showgroup(g,1)]"), Exec("[ShowGroup(g,9)]", kRefused),
        Exec("[ShowGroup(g,x)]", kRefused), Exec("[ShowGroup(g)]", kRefused),
        Exec(R"([AddItem("C:\a.exe",a,,x)])", kRefused),
        Exec(R"([AddItem("C:\a.exe",a,,,,,,,,,,)])", kRefused), Exec("[AddItem()]", kRefused)},
       {},
       {"g"}},
      {"an item needs a group of its own conversation",
       {Topic(kTopic), Mode(kLinkManual), Exec(R"([AddItem("C:\a.exe",a)])", kRefused),
        Exec("[CreateGroup(g)]"), Mode(kLinkNone), Mode(kLinkManual),
        Exec(R"([AddItem("C:\a.exe",a)])", kRefused)},
       {},
       {"g"}},
      {"captions that are no file name",
       {Topic(kTopic), Mode(kLinkManual), Exec("[CreateGroup(g)]"),
        Exec(R"([AddItem("C:\a.exe","a\b")])", kRefused),
        Exec(R"([AddItem("C:\a.exe","a/b")])", kRefused),
        Exec(R"([AddItem("C:\a.exe",".")])", kRefused),
        Exec(R"([AddItem("C:\a.exe","..")])", kRefused),
        Exec(R"([AddItem("C:\a.exe","..\..\x")])", kRefused),
        Exec(R"([AddItem("C:\a.exe",".hidden")])", kRefused),
        Exec(R"([AddItem("C:\a.exe","")])", kRefused), Exec(R"([AddItem("C:\a.exe")])", kRefused),
        Exec(R"([AddItem("",a)])", kRefused),
        Exec("[AddItem(\"C:\\a.exe\",\"" + QString(76, QChar(u'表')) + "\")]", kRefused),
        Exec("[AddItem(\"C:\\a.exe\",\"" + QString(75, QChar(u'表')) + "\")]")},
       {"g/" + QString(75, QChar(u'表')) + ".lnk"},
       {"g"}},
      {"groups that are no folder name",
       {Topic(kTopic), Mode(kLinkManual), Exec("[CreateGroup(..)]", kRefused),
        Exec(R"([CreateGroup("..\..\x")])", kRefused), Exec("[CreateGroup(a/b)]", kRefused),
        Exec("[CreateGroup(\"\")]", kRefused), Exec("[ShowGroup(..,1)]", kRefused),
        Exec(R"([AddItem("C:\a.exe",a)])", kRefused)},
       {},
       {}},
      {"a topic Program Manager does not offer",
       {Topic("PROGMAN|Groups"), Mode(kLinkManual, err::kNoDdeAnswer),
        Exec("[CreateGroup(g)]", err::kNoDdeChannel), Topic("Explorer|PROGMAN"),
        Mode(kLinkManual, err::kNoDdeAnswer), Topic("PROGMAN"),
        Mode(kLinkManual, err::kNoDdeAnswer), Topic(""), Mode(kLinkManual, err::kNoDdeAnswer)},
       {},
       {}},
      {"executes with no open link",
       {Exec("[CreateGroup(a)]", err::kNoDdeChannel), Topic(kTopic),
        Exec("[CreateGroup(a)]", err::kNoDdeChannel), Mode(kLinkManual), Topic(kTopic),
        Exec("[CreateGroup(b)]", err::kNoDdeChannel), Mode(kLinkManual), Mode(kLinkNone),
        Exec("[CreateGroup(c)]", err::kNoDdeChannel), Mode(4, err::kBadPropertyValue),
        Mode(-1, err::kBadPropertyValue), Topic("progman|progman"), Mode(kLinkManual),
        Exec("[CreateGroup(d)]")},
       {},
       {"d"}},
  };
  for (const Case& c : cases) {
    // A fresh sandbox for each case, so the counts below see the files of this case only.
    ShellSandbox box;
    {
      // With no server of its own the client talks to the program's default one. The inner block
      // destroys the client before the checks, which also ends a link that the case left open.
      DdeClient lblDDE(nullptr);
      Converse(lblDDE, c.steps, c.name);
    }
    EXPECT_EQ(box.shortcuts(), c.shortcuts) << c.name;
    QStringList groups = QDir(box.programs()).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    groups.sort();
    EXPECT_EQ(groups, c.groups) << c.name;
    // Nothing outside the group folders: the Windows folder holds the start menu only.
    EXPECT_EQ(QDir(box.host("c")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
              c.groups.isEmpty() && c.shortcuts.isEmpty() ? QStringList{} : QStringList{"WINDOWS"})
        << c.name;

    // Every shortcut has its one menu entry, of that caption, and every made file passes.
    const QStringList entries = box.menuEntries();
    ASSERT_EQ(entries.size(), c.shortcuts.size()) << c.name;
    QStringList names, captions;
    for (const QString& e : entries) names.append(EntryValue(e, "Name"));
    for (const QString& s : c.shortcuts) {
      // Cuts "ツール/ゲーム.lnk" down to the caption: the part after the group is "ゲーム.lnk", and without
      // its last four characters "ゲーム".
      captions.append(s.section(u'/', 1).chopped(4));
      EXPECT_EQ(EntryValue(box.programs() + u'/' + s, "Name"), captions.last()) << c.name;
    }
    // Both lists are sorted because the order in which the menu entries are listed need not follow
    // that of the shortcuts.
    names.sort();
    captions.sort();
    EXPECT_EQ(names, captions) << c.name;
    QStringList made = entries + box.menuDirectories();
    for (const QString& s : c.shortcuts) made.append(box.programs() + u'/' + s);
    EXPECT_EQ(ValidationProblems(made), "") << c.name;
    // One submenu for each group that holds an item.
    QSet<QString> groupsWithItems;
    // A set, so two items in one group count once. A group without items adds nothing and must
    // have no submenu.
    for (const QString& s : c.shortcuts) groupsWithItems.insert(s.section(u'/', 0, 0));
    EXPECT_EQ(box.menuDirectories().size(), groupsWithItems.size()) << c.name;
    EXPECT_EQ(box.menuMerges().size(), groupsWithItems.size()) << c.name;
  }
}

TEST_F(ShellTest, ARefusalSaysWhyAndTheLinkStaysOpen) {
  DdeClient lblDDE;
  lblDDE.setLinkTopic(kTopic);
  lblDDE.setLinkMode(kLinkManual);
  lblDDE.linkExecute("[CreateGroup(g)]");
  // A try block instead of ErrorOf, because the description is checked as well as the number. It
  // has to begin with the standard text for the number and then name the caption that was refused.
  try {
    lblDDE.linkExecute(R"([AddItem("C:\a.exe","a/b")])");
    FAIL() << "a caption with a slash was taken";
  } catch (const RunError& e) {
    EXPECT_EQ(e.number(), err::kDdeRefused);
    EXPECT_TRUE(e.description().startsWith(ErrorDescription(err::kDdeRefused)));
    EXPECT_TRUE(e.description().contains("a/b")) << e.description().toStdString();
  }
  EXPECT_EQ(lblDDE.linkMode(), kLinkManual);
  // No group is named again, so this also shows that the refusal left g as the group that takes
  // new items.
  lblDDE.linkExecute(R"([AddItem("C:\a.exe","a")])");
  EXPECT_EQ(box_.shortcuts(), QStringList{"g/a.lnk"});
}

TEST_F(ShellTest, AFailedInitiateLeavesTheModeAtNone) {
  DdeClient lblDDE;
  lblDDE.setLinkTopic("PROGMAN|Other");
  EXPECT_EQ(ErrorOf([&] { lblDDE.setLinkMode(kLinkManual); }), err::kNoDdeAnswer);
  // The mode must not show the value that was asked for, since no link was opened.
  EXPECT_EQ(lblDDE.linkMode(), kLinkNone);
}

TEST_F(ShellTest, AClientWithoutItsOwnServerReachesTheOneSetForTheProgram) {
  RecordingServer server;
  // The server is a local object, so the setting has to be taken back before the test ends, or
  // later clients would reach a destroyed server.
  SetDdeServer(&server);
  {
    // The client never sets the mode back to none. The "terminate" expected below can only come
    // from its destructor.
    DdeClient lblDDE;
    lblDDE.setLinkTopic(kTopic);
    lblDDE.setLinkMode(kLinkManual);
    lblDDE.linkExecute("[CreateGroup(g)]");
  }  // the window goes: its link closes
  SetDdeServer(nullptr);
  EXPECT_EQ(server.log, (QStringList{"initiate PROGMAN|PROGMAN", "[CreateGroup(g)]", "terminate"}));
  EXPECT_TRUE(FolderExists(R"(C:\WINDOWS\ｽﾀｰﾄ ﾒﾆｭｰ\ﾌﾟﾛｸﾞﾗﾑ\g)"));
}

TEST_F(ShellTest, AShortcutThatCannotBeWrittenIsRefusedAndEntersNoMenu) {
  DdeClient lblDDE;
  lblDDE.setLinkTopic(kTopic);
  lblDDE.setLinkMode(kLinkManual);
  // The group is made while its folder can still be written to, and becomes the one that takes the
  // next item. Only then is the write permission taken away.
  lblDDE.linkExecute("[CreateGroup(locked)]");
  const QString locked = box_.programs() + "/locked";
  ASSERT_TRUE(QFile::setPermissions(locked, QFile::ReadOwner | QFile::ExeOwner));
  const QString addItem = R"([AddItem("C:\a.exe",a)])";
  // Run without privileges, because root could write into the folder in spite of its mode. Result
  // 1 means that the item in the locked group was not refused as expected, 2 that the one in the
  // open group failed.
  const int code = testing_support::RunUnprivileged(box_.root(), [&] {
    if (ErrorOf([&] { lblDDE.linkExecute(addItem); }) != err::kDdeRefused) return 1;
    // The same user can make an item where the folder lets it.
    lblDDE.linkExecute("[CreateGroup(open)]");
    // The same command as before: the group created just now decides where the item goes.
    return ErrorOf([&] { lblDDE.linkExecute(addItem); }) == 0 ? 0 : 2;
  });
  EXPECT_EQ(code, 0);
  EXPECT_EQ(box_.shortcuts(), QStringList{"open/a.lnk"});
  // A single entry, that of the item in the open group. A menu entry made before the shortcut
  // failed would bring the count to two.
  EXPECT_EQ(box_.menuEntries().size(), 1);
  EXPECT_EQ(box_.menuMerges().size(), 1);
}

}  // namespace
}  // namespace plat
