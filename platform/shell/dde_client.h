#pragma once

#include <QString>
#include <memory>

namespace plat {

// The answer to one execute transaction: carried out, or refused and why.
struct [[nodiscard]] DdeAck {
  bool done = false;
  QString reason;

  static DdeAck Done() { return {true, QString()}; }
  static DdeAck Refused(const QString& why) { return {false, why}; }
};

// One open conversation on the server side; destroying it ends the
// conversation.
class DdeConversation {
 public:
  virtual ~DdeConversation() = default;
  virtual DdeAck execute(const QString& command) = 0;
};

// A DDE server: answers an initiate for an application and a topic with a
// conversation of its own, or with null when it offers no such pair.
class DdeServer {
 public:
  virtual ~DdeServer() = default;
  virtual std::unique_ptr<DdeConversation> initiate(const QString& application,
                                                    const QString& topic) = 0;
};

// The server that clients reach when none is given: Program Manager on the
// start menu (progman_server.h), unless a test has set another. Null puts
// Program Manager back. The server is not owned and must outlive its use.
DdeServer& CurrentDdeServer();
void SetDdeServer(DdeServer* server);

// Link modes of a DDE client control.
enum DdeLinkMode : int { kLinkNone = 0, kLinkAutomatic = 1, kLinkManual = 2, kLinkNotify = 3 };

// The client end of a DDE conversation as a label on a window holds it
// (the installer's lblDDE). The link topic reads "application|topic";
// setting the link mode to 1, 2 or 3 opens the conversation with it, 0
// closes it; each linkExecute is one execute transaction. Failures throw
// RunError as the run time reports them:
//   282 no server answered the initiate (the mode stays 0),
//   285 the server refused the command (the description adds its reason),
//   293 an execute while no conversation is open,
//   380 a link mode other than 0 to 3.
// A conversation still open when the object goes is closed with it.
class DdeClient {
 public:
  // `server` null: whatever CurrentDdeServer() is when the link opens.
  explicit DdeClient(DdeServer* server = nullptr);
  ~DdeClient();
  DdeClient(const DdeClient&) = delete;
  DdeClient& operator=(const DdeClient&) = delete;

  const QString& linkTopic() const { return topic_; }
  // A new topic ends an open conversation: it belonged to the old one.
  void setLinkTopic(const QString& topic);
  int linkMode() const { return mode_; }
  void setLinkMode(int mode);
  void linkExecute(const QString& command);

 private:
  DdeServer* server_;
  QString topic_;
  int mode_ = kLinkNone;
  std::unique_ptr<DdeConversation> conversation_;
};

}  // namespace plat
