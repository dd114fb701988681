#pragma once

// A width and height in the flower's plane, such as a label's measured box.
struct RadialSize {
    double width = 0;
    double height = 0;

    bool operator==(const RadialSize&) const = default;
};
