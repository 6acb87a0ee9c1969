#pragma once

#include <QImage>

// The start button of the start window, 64 x 60 pixels: the built-in picture
// of a computer with a software box on a button face, raised or pressed.
QImage StartButtonPicture(bool pressed);
