#pragma once
// A plan extent that knows whether anything was added to it. Painters of enclosures, gates and
// machines report what they drew through one; the selection overlay widens group frames with
// them; fitting the view measures the page's objects into one. A point at (0, 0) counts like
// any other point: "nothing added yet" is its own state, not a zero minimum.

#include <algorithm>

namespace plenova::plan {

struct PlanExtent {
    bool XSet = false;  // the x range holds at least one value
    bool YSet = false;  // the y range holds at least one value
    float MinX = 0, MinY = 0, MaxX = 0, MaxY = 0;

    bool isSet() const { return XSet && YSet; }
    bool empty() const { return !XSet && !YSet; }

    void addX(double x) {
        auto v = static_cast<float>(x);
        if (!XSet) {
            MinX = MaxX = v;
            XSet = true;
        } else {
            MinX = std::min(MinX, v);
            MaxX = std::max(MaxX, v);
        }
    }
    void addY(double y) {
        auto v = static_cast<float>(y);
        if (!YSet) {
            MinY = MaxY = v;
            YSet = true;
        } else {
            MinY = std::min(MinY, v);
            MaxY = std::max(MaxY, v);
        }
    }
    void add(double x, double y) {
        addX(x);
        addY(y);
    }
    void add(const PlanExtent& o) {
        if (o.XSet) {
            addX(o.MinX);
            addX(o.MaxX);
        }
        if (o.YSet) {
            addY(o.MinY);
            addY(o.MaxY);
        }
    }
    bool operator==(const PlanExtent&) const = default;
};

}  // namespace plenova::plan
