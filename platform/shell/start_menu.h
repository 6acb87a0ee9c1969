#pragma once

#include <QString>

namespace plat {

// Program Manager's groups and items on this system. A group is a folder
// of the start menu, StartMenuProgramsDir() & "\" & name; an item is the
// shortcut file group folder & "\" & caption & ".lnk", which is where the
// uninstall log expects it. The shortcut holds a freedesktop desktop entry
// that starts the program, and the item is entered in the desktop's
// application menu as well (xdg_menu.h), in a submenu named after its group.
//
// A group or item name must make one file name that the existence tests of
// the install programs see: not empty, no "\", "/" or control character,
// not "." or "..", at most 255 bytes in the file system for a group and 230
// for a caption with ".lnk" (its file is written through a work file with a
// longer name), and a caption does not start with "." (that file would
// count as hidden).
// A name that breaks this is refused with RunError 52 naming the reason,
// never turned into another path. Other failures are the file routines'.

// "C:\WINDOWS\ｽﾀｰﾄ ﾒﾆｭｰ\ﾌﾟﾛｸﾞﾗﾑ", in the Windows folder of the drive table.
QString StartMenuProgramsDir();

// Why `name` cannot be a group's, or an item's, name; empty when it can.
QString GroupNameProblem(const QString& name);
QString CaptionProblem(const QString& caption);

// Makes the group's folder and every missing folder above it; an existing
// group is kept as it is.
void MakeProgramGroup(const QString& group);
// True when the group's folder exists (never for a name that cannot be one).
bool ProgramGroupExists(const QString& group);

// One item: Windows paths for the program and its working folder.
struct ProgramItem {
  QString group;
  QString caption;
  QString program;
  QString workingFolder;  // empty: the program's own folder
};

// Writes the item's shortcut (replacing one of the same name) and its menu
// entry, and gives the shortcut's Windows path. REQUIRES: the group exists
// (else 76). When the menu entry cannot be made the shortcut is removed again.
QString AddProgramItem(const ProgramItem& item);

// Deletes a shortcut file as DeleteFile does (53 when it is missing, 75 when
// it is read-only), and with it the item's entry in the application menu and
// the group's submenu once no entry is left in it. The menu entry goes first,
// even when the file is already gone, so that no run leaves a menu entry
// behind for a shortcut that was deleted. The group folder stays.
void DeleteShortcut(const QString& winPath);

}  // namespace plat
