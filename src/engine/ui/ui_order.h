#pragma once
// Draw order of objects across canvases: root canvases by sorting order, then hierarchy order.

#include <vector>

namespace engine {

class Object;
class Canvas;

struct DrawOrderKey {
    int sortingOrder = 0;
    std::vector<int> path;  // sibling indices from the scene root down
    friend bool operator<(const DrawOrderKey& a, const DrawOrderKey& b) {
        if (a.sortingOrder != b.sortingOrder) return a.sortingOrder < b.sortingOrder;
        return a.path < b.path;
    }
};

std::vector<int> hierarchyPath(const Object& o);
// The root canvas above (or at) the object, or null.
Canvas* rootCanvasOf(const Object& o);
DrawOrderKey drawOrderKey(const Object& o);

}  // namespace engine
