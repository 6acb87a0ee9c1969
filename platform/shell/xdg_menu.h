#pragma once

#include <QString>

namespace plat {

// The desktop's application menu, in the freedesktop menu layout that
// lets a user add to it. A shortcut at host path S in a group folder G gets
//   <data home>/applications/hakuro-progman-<g>-<s>.desktop       the entry
//   <data home>/desktop-directories/hakuro-progman-<g>.directory  the submenu's name
//   <config home>/menus/applications-merged/hakuro-progman-<g>.menu
// where <g> and <s> are hex digests of G's real path and of S's real path
// (its folder's links resolved, its file name as on disk): fixed-length
// names of digits and letters only, so no group or caption can reach another
// folder or fall on another item's entry. The merge file adds the submenu to
// the menu's top level and fills it with the entries of the category
// X-Hakuro-Progman-<g>. <data home> is $XDG_DATA_HOME, or ~/.local/share
// when that is unset or not absolute; <config home> likewise $XDG_CONFIG_HOME
// or ~/.config. Files are written through WriteWholeFile; failures throw
// RunError.

QString XdgDataHome();
QString XdgConfigHome();

// Enters the shortcut `shortcutHost`, an item named `caption` of the group
// `groupName` whose folder holds it, running `hostProgram` in `hostFolder`.
// Whatever it made is removed again when a step fails.
void AddMenuEntry(const QString& shortcutHost, const QString& groupName, const QString& caption,
                  const QString& hostProgram, const QString& hostFolder);

// Removes the entry of `shortcutHost`, and the submenu files of its group
// when no entry of that group is left. Nothing when there is none.
void RemoveMenuEntry(const QString& shortcutHost);

}  // namespace plat
