#pragma once
// One process-wide pool of lists per element type, for the vertex lists of mesh effects; a list
// comes back empty.

#include <vector>

#include "frame/fx/ui_effect_object_pool.h"

namespace UiEffect {

template <class T>
class vx_UiEffectListPool {
public:
    static std::vector<T>* Get() { return pool().Get(); }
    static void Release(std::vector<T>* list) { pool().Release(list); }
    static UiEffectObjectPool<std::vector<T>>& pool() {
        static UiEffectObjectPool<std::vector<T>> instance({},
                                                           [](std::vector<T>& l) { l.clear(); });
        return instance;
    }
};

}  // namespace UiEffect
