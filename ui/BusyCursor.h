#pragma once

#include <QCursor>
#include <QGuiApplication>

// The busy (hourglass) cursor for the whole application while the object
// lives; the normal cursor comes back however the scope is left. A message
// box shown meanwhile lifts it for as long as it is up (TMessageBox).
class TBusyCursor
{
public:
    TBusyCursor() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
    ~TBusyCursor() { QGuiApplication::restoreOverrideCursor(); }
    TBusyCursor(const TBusyCursor&) = delete;
    TBusyCursor& operator=(const TBusyCursor&) = delete;
};
