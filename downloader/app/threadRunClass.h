#pragma once

// Work that a Stdthread runs: `run` on the worker thread each time the thread starts, `exitRun` on
// the destroying thread after the worker has ended.
class threadRunClass
{
public:
    virtual void run() = 0;
    virtual void exitRun() = 0;

protected:
    // Owners keep their tasks; nobody deletes one through this interface.
    ~threadRunClass() = default;
};
