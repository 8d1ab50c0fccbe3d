/*
 * Builds the mesh only on demand: setters raise a flag, and mesh() rebuilds when it is set or the
 * rectangle's size version has moved, then runs the enabled effects over the result.
 */
#include "engine/ui/graphic.h"

#include "engine/core/object.h"
#include "engine/ui/layout.h"
#include "engine/ui/rect_transform.h"

namespace engine {

void Graphic::setColor(Color c) {
    if (c == color_) return;
    color_ = c;
    meshDirty_ = true;
}

RectTransform& Graphic::rectTransform() {
    if (!rect_) rect_ = &RectTransform::of(object());
    return *rect_;
}

const Mesh& Graphic::mesh() {
    std::uint64_t size = rectTransform().sizeVersion();
    if (meshDirty_ || size != meshSizeVersion_) {
        // Cleared before building, so a dirty mark made by populateMesh or an effect survives
        // until the next call.
        meshDirty_ = false;
        meshSizeVersion_ = size;
        mesh_.clear();
        populateMesh(mesh_);
        for (MeshEffect* e : object().getComponents<MeshEffect>())
            if (e->enabled()) e->modifyMesh(mesh_);
    }
    return mesh_;
}

void Graphic::setLayoutDirty() {
    markLayoutForRebuild(object());
}

void MeshEffect::setGraphicDirty() {
    if (auto* g = object().getComponent<Graphic>()) g->setVerticesDirty();
}

}  // namespace engine
