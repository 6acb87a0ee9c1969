// The Program Manager items of the install project: a conversation with
// Program Manager for each item, and its shortcut path in the uninstall log.

#include "install/common/CKavriloProject.h"
#include "install/common/CZorvekLog.h"
#include "install/common/path_parts.h"
#include "install/common/record_counts.h"
#include "platform/shell/dde_client.h"
#include "platform/shell/progman_command.h"
#include "platform/shell/start_menu.h"

namespace {

// Ends the conversation however the item ends: a refused command leaves no
// link open behind it.
class Conversation {
 public:
  explicit Conversation(plat::DdeClient& label) : label_(label) {
    label_.setLinkTopic(QStringLiteral("PROGMAN|PROGMAN"));
    label_.setLinkMode(plat::kLinkManual);
  }
  ~Conversation() { label_.setLinkMode(plat::kLinkNone); }
  Conversation(const Conversation&) = delete;
  Conversation& operator=(const Conversation&) = delete;

  void Execute(const QString& command) { label_.linkExecute(command); }

 private:
  plat::DdeClient& label_;
};

// Every name goes in double quotes, so that a "," "(" ")" "[" "]" or quote in
// it stays part of it: no name can shift the other fields or add a command.
QString Q(const QString& text) { return plat::QuoteProgmanParameter(text); }

}  // namespace

void CKavriloProject::MakeItem(plat::DdeClient& lblDDE, CZorvekLog& n) {
  if (MenuNum() < 0) return;
  const qsizetype files = EntriesInUse(ProjectData_.Files, FileNum());
  for (qsizetype i = 0; i < files; ++i) {
    const MenuEntry item = ProjectData_.Files[i].Menu;
    if (item.MCaption == u"Nothing") continue;
    PlusItem(lblDDE, Groups(item.MGroup), item.MCmdline, item.MCaption, n);
  }
}

void CKavriloProject::PlusItem(plat::DdeClient& lblDDE, const QString& strGroup,
                               const QString& strCmd, const QString& strTitle, CZorvekLog& Zorvek) {
  // The group's name is the last part of its folder; an apostrophe in it is
  // part of the name, or the shortcut would land in another group than the
  // one the log names.
  const QString g = LastPathPart(strGroup);
  {
    Conversation progman(lblDDE);
    progman.Execute(QStringLiteral("[CreateGroup(") + Q(g) + QStringLiteral(")]"));
    progman.Execute(QStringLiteral("[ShowGroup(") + Q(g) + QStringLiteral(",1)]"));
    progman.Execute(QStringLiteral("[AddItem(") + Q(strCmd) + u',' + Q(strTitle) +
                    QStringLiteral(",,,,,") + Q(FolderPart(strCmd)) + QStringLiteral(")]"));
  }
  // Where Program Manager keeps the group's items: strGroup itself for every
  // group that the project names by a plain name.
  Zorvek.PlusMenu(plat::StartMenuProgramsDir() + u'\\' + g + u'\\' + strTitle +
                  QStringLiteral(".lnk"));
}
