#pragma once
// A piece of work for the worker threads. Tasks belong to the caller, usually
// as elements of its own arrays; the thread manager never creates, copies or
// frees them.

class ThreadTask
{
public:
    virtual void Run() = 0;
    // Called right after Run, on the same thread.
    virtual void Finish() {}

protected:
    ~ThreadTask() = default;
};
