/*
 * Turns the execute texts of a DDE conversation into start menu changes. A conversation parses
 * each text first and acts only when the whole text reads as one command. The handlers check the
 * number and form of the arguments before they call the start menu routines, and a RunError thrown
 * there comes back as a refusal with its description. The one state kept between commands is the
 * current group, which CreateGroup and ShowGroup set and AddItem needs.
 */
#include "platform/shell/progman_server.h"

#include "platform/error/run_error.h"
#include "platform/shell/progman_command.h"
#include "platform/shell/start_menu.h"

namespace plat {
namespace {

// toInt also fails outside the range of int, so 3000000000 is refused just as a word is.
bool IsWholeNumberOrEmpty(const QString& text) {
  if (text.isEmpty()) return true;
  bool ok = false;
  text.toInt(&ok);
  return ok;
}

DdeAck WrongCount(const QString& name) {
  return DdeAck::Refused(QStringLiteral("%1 の引数の数が正しくありません").arg(name));
}

class ProgmanConversation : public DdeConversation {
 public:
  DdeAck execute(const QString& text) override {
    const ProgmanCommand command = ParseProgmanCommand(text);
    if (!command.ok) return DdeAck::Refused(command.error);
    try {
      return perform(command);
    } catch (const RunError& e) {
      return DdeAck::Refused(e.description());
    }
  }

 private:
  DdeAck perform(const ProgmanCommand& command) {
    const QString& name = command.name;
    const QStringList& p = command.params;
    if (name.compare(u"CreateGroup", Qt::CaseInsensitive) == 0) {
      if (p.size() < 1 || p.size() > 2) return WrongCount(name);
      MakeProgramGroup(p[0]);
      // Set only once the folder is there: when MakeProgramGroup throws, the group chosen before
      // stays current.
      group_ = p[0];
      return DdeAck::Done();
    }
    if (name.compare(u"ShowGroup", Qt::CaseInsensitive) == 0) {
      if (p.size() != 2) return WrongCount(name);
      bool ok = false;
      const int show = p[1].toInt(&ok);
      if (!ok || show < 1 || show > 8) {
        return DdeAck::Refused(
            QStringLiteral("表示方法「%1」は 1 から 8 ではありません").arg(p[1]));
      }
      if (!ProgramGroupExists(p[0])) {
        return DdeAck::Refused(QStringLiteral("グループ「%1」がありません").arg(p[0]));
      }
      group_ = p[0];
      return DdeAck::Done();
    }
    if (name.compare(u"AddItem", Qt::CaseInsensitive) == 0) return addItem(command);
    return DdeAck::Refused(
        QStringLiteral("「%1」は Program Manager のコマンドではありません").arg(name));
  }

  DdeAck addItem(const ProgmanCommand& command) {
    const QStringList& p = command.params;
    if (p.size() < 1 || p.size() > 10) return WrongCount(command.name);
    // Indexes count from 0: 3 is the icon index, 4 and 5 the position, 7 to 9 the hotkey and the
    // two flags. The message counts from 1, so index 3 is reported as argument 4.
    for (const int numeric : {3, 4, 5, 7, 8, 9}) {
      if (numeric < p.size() && !IsWholeNumberOrEmpty(p[numeric])) {
        return DdeAck::Refused(QStringLiteral("AddItem の %1 番目の引数「%2」は数値ではありません")
                                   .arg(numeric + 1)
                                   .arg(p[numeric]));
      }
    }
    if (group_.isEmpty()) {
      return DdeAck::Refused(QStringLiteral("項目を追加するグループがありません"));
    }
    ProgramItem item;
    item.group = group_;
    item.program = p[0];
    // value() gives an empty string past the end of the list: a missing caption is then refused by
    // AddProgramItem, and a missing folder means the program's own.
    item.caption = p.value(1);
    item.workingFolder = p.value(6);
    AddProgramItem(item);
    return DdeAck::Done();
  }

  QString group_;  // the group created or shown last
};

}  // namespace

std::unique_ptr<DdeConversation> ProgmanServer::initiate(const QString& application,
                                                         const QString& topic) {
  if (application.compare(u"PROGMAN", Qt::CaseInsensitive) != 0 ||
      topic.compare(u"PROGMAN", Qt::CaseInsensitive) != 0) {
    return nullptr;
  }
  // A new conversation has no current group, so its first AddItem must follow a CreateGroup or
  // ShowGroup.
  return std::make_unique<ProgmanConversation>();
}

}  // namespace plat
