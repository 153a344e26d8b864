#pragma once
// The hourglass for as long as a guard lives.

#include <QApplication>

namespace plenova::platform {

// The application's override cursor, so that the hourglass shows over every window of the
// program; given back when the guard goes, however the work ends.
class WaitCursor {
  public:
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};

}  // namespace plenova::platform
