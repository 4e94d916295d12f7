#ifndef GARBWRIGHT_WAITCURSOR_H
#define GARBWRIGHT_WAITCURSOR_H

#include <QApplication>

namespace gw {

// Shows the wait cursor while files are copied or removed; restored when it
// goes out of scope or on release(), whichever comes first.
class WaitCursor
{
public:
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { release(); }
    WaitCursor(const WaitCursor &) = delete;
    WaitCursor &operator=(const WaitCursor &) = delete;
    void release()
    {
        if (active) {
            QApplication::restoreOverrideCursor();
            active = false;
        }
    }

private:
    bool active = true;
};

} // namespace gw

#endif
