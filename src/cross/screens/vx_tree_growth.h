#pragma once
// The tree-growth display of the Cross level screen: one tree per pack played up to the latest
// level of the current Cross language.

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/ui/text.h"

class vx_TreeGrowth : public engine::Component {
    ENGINE_COMPONENT("vx_TreeGrowth", "vx_TreeGrowth")

public:
    engine::Handle<engine::Text> count;
    int treeCount = 0;

    void UpdateTreeGrowth();

protected:
    void start() override { UpdateTreeGrowth(); }
};
