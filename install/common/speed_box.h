#pragma once

#include "platform/ui/picture_box.h"

// The progress box of both install programs: a picture box with a single
// border whose drawing keeps every line. DrawSpeed draws the line of
// SpeedLineAt(n) with a pen of one pixel, cut at the inner edge; lines past
// the inner width draw nothing. Call picSpeed.refresh() (or let a repaint
// come) to show what was drawn.
void DrawSpeed(plat::PictureBox& picSpeed, int n);

// A progress box as both programs place it, on `parent` at the given twips.
plat::PictureBox* MakeSpeedBox(QWidget* parent, int leftTwips, int topTwips);
