#pragma once

// The child frame of a camera document kept from input while a change runs
// over all cameras, and given back on every way out: the waits inside the
// change deliver the user's clicks, which must not start a second change.

#include "camera/bar/SarnBarHost.h"

class DocFrameLock {
public:
    DocFrameLock(SarnBarHost& host, CDevCtlDoc& doc) : host_(host), doc_(doc), locked_(host.LockDocFrame(doc, true)) {}
    ~DocFrameLock()
    {
        if (locked_)
            host_.LockDocFrame(doc_, false);
    }
    DocFrameLock(const DocFrameLock&) = delete;
    DocFrameLock& operator=(const DocFrameLock&) = delete;

private:
    SarnBarHost& host_;
    CDevCtlDoc& doc_;
    bool locked_;
};
