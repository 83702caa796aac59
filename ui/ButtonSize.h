#pragma once

class QPushButton;

// The program's buttons are 75 by 25 pixels, or as wide as their caption
// needs in the interface's language with the style's margins (without the
// least width some styles give buttons). Called once the caption and
// whether the button is an auto-default one are set.
void FitButton(QPushButton* button);
