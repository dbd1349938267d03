#pragma once

// Lets the add-file progress dialog stop whatever is reading the files. Nothing is ever deleted
// through this interface, so its destructor is protected and not virtual.
class IAddFileCancelDelegate
{
public:
    virtual void cancel() { }

protected:
    IAddFileCancelDelegate() = default;
    ~IAddFileCancelDelegate() = default;
    IAddFileCancelDelegate(const IAddFileCancelDelegate&) = default;
    IAddFileCancelDelegate& operator=(const IAddFileCancelDelegate&) = default;
};
