#pragma once

#include "platform/shell/dde_client.h"

namespace plat {

// Program Manager: the DDE server for the application "PROGMAN" and the
// topic "PROGMAN" (either in any case), keeping its groups and items in the
// start menu (start_menu.h). Each execute holds one command
// (progman_command.h); command names are compared without regard to case:
//   CreateGroup(name[,group file])  makes the group, or finds it
//   ShowGroup(name,show)            the group must exist; show is 1 to 8
//   AddItem(command,name[,icon[,index[,x,y[,folder[,hotkey[,minimize[,separate]]]]]]])
//                                   adds an item to the group that this
//                                   conversation created or showed last
// The command of an item is one program path; no arguments are split off.
// Icon, position, hotkey and window flags are accepted and not used (the
// numeric ones must be whole numbers or empty). Anything else, a group or
// item name that cannot be a file name, and any file failure are refused
// with a reason, and nothing is left half made.
class ProgmanServer : public DdeServer {
 public:
  std::unique_ptr<DdeConversation> initiate(const QString& application,
                                            const QString& topic) override;
};

}  // namespace plat
