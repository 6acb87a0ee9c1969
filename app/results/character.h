#pragma once

// The raising game on the main window: a new character for a new run, and
// the character tick of DrawTimer that grows and draws it.
void InitChar();
void GrowChar();
