#pragma once

class EndStage;
class Start;
class tavix01;

// The windows of hakuro, created once for the whole program (each window
// is loaded and unloaded many times; the object stays).
void CreateAppWindows();
void DestroyAppWindows();
tavix01& MainWindow();
Start& SplashWindow();
EndStage& StageEndWindow();

// The start-up: reads the settings and shows the splash; everything further
// runs in window events. REQUIRES: CreateAppWindows was called.
void Main();
