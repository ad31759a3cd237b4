#pragma once

namespace store {

// An opaque colour as the documents keep it: three components of 0 to 255.
struct RGBColor {
    int red = 0;
    int green = 0;
    int blue = 0;

    friend bool operator==(const RGBColor&, const RGBColor&) = default;
};

}  // namespace store
