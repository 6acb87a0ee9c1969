/*
 * Keeps one process-wide pointer to the host and sends the program's questions through it. MsgBox,
 * InputBox and SecretBox each open a ModalScope, replace an empty title and call the host, so
 * SetUiHost must come first.
 */
#include "platform/ui/ui_host.h"

#include <QCoreApplication>
#include <cassert>

#include "platform/ui/modal_scope.h"

namespace plat {
namespace {
UiHost* g_host = nullptr;
}

UiHost& Ui() {
  assert(g_host != nullptr);
  return *g_host;
}

void SetUiHost(UiHost* host) { g_host = host; }

UiHost* CurrentUiHost() { return g_host; }

QString DefaultTitle() {
  const QString name = QCoreApplication::applicationName();
  return name.isEmpty() ? QStringLiteral("hakuro") : name;
}

int MsgBox(const QString& prompt, int style, const QString& title) {
  // Lives until the host has answered, since the return value is computed before locals are
  // destroyed.
  ModalScope modal;
  return Ui().msgBox(prompt, style, title.isEmpty() ? DefaultTitle() : title);
}

QString InputBox(const QString& prompt, const QString& title, const QString& defaultText) {
  ModalScope modal;
  return Ui().inputBox(prompt, title.isEmpty() ? DefaultTitle() : title, defaultText);
}

QString SecretBox(const QString& prompt, const QString& title) {
  ModalScope modal;
  return Ui().secretBox(prompt, title.isEmpty() ? DefaultTitle() : title);
}

}  // namespace plat
