#pragma once
// Solves a level on the live level screen with the game's own code. A trace grows only through
// Ablock::panduan (the call a finger moving onto a block makes) and shrinks through its step-back
// rule, the release is judged by GameControl::panduan, the flight and fall run in real frames,
// and the game's stuck detector prunes dead boards. A dead end is undone with the reset button
// and a replay of the traces before it.

#include <algorithm>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/io/text.h"
#include "frame/dialogs/dialog_manager.h"
#include "riddle_screen.h"

namespace riddletest {

// A trace as indexes into GameControl::keyobj (the blocks' starting cells).
using Trace = std::vector<int>;

class Solver {
public:
    explicit Solver(enginetest::Harness& app, float frame = 0.05f) : app_(app), frame_(frame) {}

    // Traces that empty the board from its fresh state, left played on it; nullopt when the
    // search ends without one.
    std::optional<std::vector<Trace>> solve(int budget = 3000) {
        budget_ = budget;
        dead_.clear();
        found_.assign(control().word.size(), false);
        std::vector<Trace> moves;
        if (search(moves)) return moves;
        return std::nullopt;
    }

    // Frames until the board takes traces again, or until it is empty; a dialog that opens (the
    // lottery wheel) is closed as the back key would. False when neither happens in time.
    bool settle(double limit = 20) {
        for (double t = 0; t < limit; t += frame_) {
            if (DialogManager::CurrentDialog()) DialogManager::CloseCurrent();
            if (ready() || emptied()) return true;
            app_.engine().step(frame_);
        }
        return false;
    }

    bool ready() {
        GameControl* c = GameControl::Instance.get();
        return c && c->initFinish && Ablock::startflag && !Ablock::isDroping &&
               !GameControl::chouflag && !c->isInvoking("zhengqxialuo") &&
               !c->isInvoking("chouj") && !DialogManager::CurrentDialog();
    }
    bool emptied() {
        GameControl* c = GameControl::Instance.get();
        return c && !c->Dropevent.hasSubscribers();
    }

    // Traces the blocks and lets go; true when the answer was found and the board has settled.
    bool play(const Trace& trace) {
        GameControl& c = control();
        Ablock::pressflag = true;
        for (int k : trace) block(k)->panduan();
        const bool whole = Ablock::AblocKs.size() == trace.size();
        Ablock::pressflag = false;
        c.panduan();
        if (!whole || !block(trace.front())->finish) return false;
        return settle();
    }

    int plays = 0;

    // Every trace of `target` the selection rules allow on the board as it stands.
    void traces(const std::u32string& target, std::vector<Trace>& out) {
        GameControl& c = control();
        for (int k = 0; k < c.Anum; ++k) {
            Ablock* first = block(k);
            if (!first || first->finish || first->value != target[0]) continue;
            Ablock::pressflag = true;
            first->panduan();
            if (Ablock::AblocKs.size() == 1) {
                Trace path{k};
                grow(target, path, out);
            }
            Ablock::pressflag = false;
            c.panduan();
        }
    }

    // The board rebuilt with the reset button, then `moves` played again.
    void undoTo(const std::vector<Trace>& moves) {
        control().Reatset();
        settle();
        for (const Trace& t : moves) play(t);
    }

private:
    GameControl& control() { return *GameControl::Instance.get(); }
    Ablock* block(int k) { return control().keyobj[static_cast<std::size_t>(k)].get(); }

    std::string stateKey() {
        GameControl& c = control();
        std::string key(static_cast<std::size_t>(c.Anum), '.');
        for (const auto& handle : c.keyobj)
            if (const Ablock* b = handle.get(); b && !b->finish)
                key[static_cast<std::size_t>(b->position.x + b->position.y * c.linex)] =
                    static_cast<char>(b->value);
        for (bool f : found_) key += f ? '1' : '0';
        return key;
    }

    bool search(std::vector<Trace>& moves) {
        if (emptied()) return true;
        const std::string key = stateKey();
        if (dead_.count(key) || budget_ <= 0) return false;
        for (std::size_t i = 0; i < found_.size(); ++i) {
            if (found_[i]) continue;
            std::vector<Trace> options;
            traces(engine::culture::toCodePoints(control().word[i]), options);
            for (const Trace& option : options) {
                if (--budget_ < 0) return false;
                ++plays;
                found_[i] = true;
                const bool played = play(option);
                moves.push_back(option);
                // The game's detector has just said no answer left can be traced.
                if (played && !control().tishiflag && search(moves)) return true;
                moves.pop_back();
                found_[i] = false;
                undoTo(moves);
            }
        }
        dead_.insert(key);
        return false;
    }

    void grow(const std::u32string& target, Trace& path, std::vector<Trace>& out) {
        GameControl& c = control();
        if (engine::culture::toCodePoints(c.Textstr) == target) {
            out.push_back(path);
            return;
        }
        if (out.size() >= kMostTraces) return;
        for (int k = 0; k < c.Anum; ++k) {
            Ablock* next = block(k);
            if (!next || next->finish || next->value != target[path.size()] ||
                std::find(path.begin(), path.end(), k) != path.end())
                continue;
            const std::size_t before = Ablock::AblocKs.size();
            next->panduan();
            if (Ablock::AblocKs.size() != before + 1) continue;
            path.push_back(k);
            grow(target, path, out);
            path.pop_back();
            // Moving back onto the block before steps the trace back.
            Ablock::AblocKs[Ablock::AblocKs.size() - 2].get()->panduan();
        }
    }

    static constexpr std::size_t kMostTraces = 48;

    enginetest::Harness& app_;
    float frame_;
    int budget_ = 0;
    std::vector<bool> found_;
    std::set<std::string> dead_;
};

}  // namespace riddletest
