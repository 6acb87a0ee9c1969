#pragma once

#include <QString>

class CKavriloProject;
class CZorvekLog;
namespace plat {
class DdeClient;
}

// The installer's work apart from its windows: the install run of the
// progress window and what the start-up and the completion decide.

// What the progress window shows while the run works; the run waits on it.
class InstallRunView {
 public:
  virtual ~InstallRunView() = default;
  // The two path labels, repainted at once.
  virtual void ShowPaths(const QString& oldPath, const QString& newPath) = 0;
  // The two captions before the path labels turn grey.
  virtual void GreyCaptions() = 0;
  // One progress line at x = n twips.
  virtual void DrawSpeed(int n) = 0;
  // The progress box's outer width in twips.
  virtual int SpeedBoxWidth() const = 0;
  // BackPaint of the background window.
  virtual void RepaintBackground() = 0;
  // The window's DDE label for the Program Manager items.
  virtual plat::DdeClient& lblDDE() = 0;
};

// The installer's own folder without a final "\" (a drive's root keeps it
// off too, as "C:"), to be joined with "\" and a file name.
QString ProgramFolder();
// ProgramFolder() & "\Setup.log".
QString SetupLogPath();

// Step 1 of the start-up when no "Setup.log" lies beside the installer: the
// three boxes that say so.
void ReportMissingSetupLog();

// The install run, its steps in order: the destination folders made, the
// background painted again, every file moved into place and logged (a
// destination that exists is skipped), the progress box filled, the Program
// Manager items made, the uninstall folder, uninstaller, log and registry
// entry written, "Setup.log" deleted. REQUIRES: the destinations resolved
// (ListOutFilesNew).
//
// Mended against a run that stops part-way: what it placed is logged, with
// an uninstaller and a registry entry, before the failure goes on to the
// caller, so that the uninstaller can take it away; the uninstaller stays in
// the distribution folder for the next run. A run also takes into its log a
// destination it skips when the installation registered under the same
// product logged it, so that a second run does not leave the first one's
// files to nobody. A source or "Setup.log" on a medium that does not let it
// go (a read-only disc) stays, and the run goes on.
void RunInstall(CKavriloProject& project, CZorvekLog& log, InstallRunView& view);

// The uninstall base path of the run: the drive of the last destination of
// the list & "\Program Files\Tovensoft\Kavrilo\Uninst\" & ProjectName.
QString UninstallBase(const CKavriloProject& project);

// The program that the completion starts: the destination named by
// OPTCmdline (counted from 1) when it ends in "exe", or when it is a program
// of this system (a file that may be run, with no "." in its name); empty
// for none. An OPTCmdline past the file list is RunError 9.
QString ProgramToStart(const CKavriloProject& project);
// Starts ProgramToStart, if any, directly in its own folder; nothing waits.
void StartChosenProgram(const CKavriloProject& project);
