#include "platform/shell/dde_client.h"

#include <atomic>

#include "platform/error/run_error.h"
#include "platform/shell/progman_server.h"

namespace plat {
namespace {

std::atomic<DdeServer*> gDdeServer{nullptr};

}  // namespace

DdeServer& CurrentDdeServer() {
  static ProgmanServer progman;
  DdeServer* server = gDdeServer.load();
  return server ? *server : progman;
}

void SetDdeServer(DdeServer* server) { gDdeServer.store(server); }

DdeClient::DdeClient(DdeServer* server) : server_(server) {}

DdeClient::~DdeClient() = default;

void DdeClient::setLinkTopic(const QString& topic) {
  conversation_.reset();
  mode_ = kLinkNone;
  topic_ = topic;
}

void DdeClient::setLinkMode(int mode) {
  if (mode < kLinkNone || mode > kLinkNotify) throw RunError(err::kBadPropertyValue);
  if (mode == kLinkNone) {
    conversation_.reset();
    mode_ = kLinkNone;
    return;
  }
  if (!conversation_) {
    const qsizetype bar = topic_.indexOf(u'|');
    const QString application = bar < 0 ? topic_ : topic_.left(bar);
    const QString topic = bar < 0 ? QString() : topic_.mid(bar + 1);
    DdeServer& server = server_ ? *server_ : CurrentDdeServer();
    conversation_ = server.initiate(application, topic);
    if (!conversation_) throw RunError(err::kNoDdeAnswer);
  }
  mode_ = mode;
}

void DdeClient::linkExecute(const QString& command) {
  if (!conversation_) throw RunError(err::kNoDdeChannel);
  const DdeAck ack = conversation_->execute(command);
  if (ack.done) return;
  QString description = ErrorDescription(err::kDdeRefused);
  if (!ack.reason.isEmpty()) description += u'\n' + ack.reason;
  throw RunError(err::kDdeRefused, description);
}

}  // namespace plat
