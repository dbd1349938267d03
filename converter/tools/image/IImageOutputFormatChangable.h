#pragma once

class ImageOutputFormat;

// A receiver that applies an image output choice: an image row, for the format dialog and the page.
class IImageOutputFormatChangable
{
public:
    virtual void setOutputFormat(const ImageOutputFormat& fmt) = 0;

protected:
    ~IImageOutputFormatChangable() = default;
};
