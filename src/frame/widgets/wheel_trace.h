#pragma once
// The trace of a letter wheel while a touch is held, the same in both wheel games: reaching a key
// adds it, reaching the key before the last takes the last off again (the finger went back), and
// reaching a key already traced changes nothing. Each game keeps its own list of traced keys and
// says how a key looks idle or selected.
//
//   if (frame::traceReach(keys, *this, showKey, [] { toast->oncomplete(); })) follow();

#include <algorithm>
#include <vector>

#include "engine/core/handle.h"

namespace frame {

// The finger reached `key`. `show(key, selected)` draws a key idle or selected; `started()` runs
// before the first key of a trace joins it. Answers whether the trace changed, so that the word
// display and the drawn line can follow.
template <class Key, class Show, class Started>
bool traceReach(std::vector<engine::Handle<Key>>& keys, Key& key, Show&& show, Started&& started) {
    const std::size_t n = keys.size();
    if (n >= 2 && keys[n - 2].get() == &key) {
        if (Key* last = keys.back().get()) {
            last->object().setLocalScale({1, 1, 1});
            show(*last, false);
        }
        keys.pop_back();
        return true;
    }
    if (std::any_of(keys.begin(), keys.end(),
                    [&key](const engine::Handle<Key>& k) { return k.get() == &key; }))
        return false;
    if (keys.empty()) started();
    keys.emplace_back(&key);
    show(key, true);
    return true;
}

// Every traced key idle, and the trace empty.
template <class Key, class Show>
void traceClear(std::vector<engine::Handle<Key>>& keys, Show&& show) {
    for (const engine::Handle<Key>& handle : keys)
        if (Key* key = handle.get()) show(*key, false);
    keys.clear();
}

}  // namespace frame
