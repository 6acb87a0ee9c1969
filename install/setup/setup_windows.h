#pragma once

class frmBack;
class frmBegin;
class frmExit;
class frmFiles;
class frmSetup;
class frmText;

// The installer's windows, one of each for the whole run, as its start-up
// and handlers reach them by name. REQUIRES: CreateSetupWindows was called.
frmBack& SetupBack();
frmText& SetupText();
frmFiles& SetupFiles();
frmBegin& SetupBegin();
frmSetup& SetupProgress();
frmExit& SetupExit();
void CreateSetupWindows();
void DestroySetupWindows();

// The installer's start-up: the project read from "Setup.log" beside it, the
// background with its music, then the read-me (when there is one), the file
// list and the start window, one after another. The run goes on from the
// start window's button; Main returns when the start window has closed.
void Main();
