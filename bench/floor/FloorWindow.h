#pragma once

// The floor: the least a Qt Widgets program pays to show a window. A 625 x 448
// window with a few ordinary controls and nothing else: no data, no pictures,
// no menus.

#include <QWidget>

#include <memory>

// Builds the window and shows it; returns at once (the first paint follows
// from the event loop).
std::unique_ptr<QWidget> ShowFloorWindow();
