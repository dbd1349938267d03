#pragma once

#include "converter/media/AVOutputFormat.h"

// A receiver of one output-format choice, named as the chooser's target before it is shown. Targets
// are QObjects, so the chooser can tell when one has gone away.
class IOutputFormatChangable
{
public:
    virtual ~IOutputFormatChangable() = default;
    virtual void setOutputFormat(const AVOutputFormat& format) = 0;

protected:
    IOutputFormatChangable() = default;
    IOutputFormatChangable(const IOutputFormatChangable&) = default;
    IOutputFormatChangable& operator=(const IOutputFormatChangable&) = default;
};
