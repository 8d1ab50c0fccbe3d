#pragma once
// One letter cell of the Cross board. Its letter stays invisible until a hint or a found word
// uncovers it; it may carry the star of the star word or the fly bonus, shows the masks of the
// super hint's letter picking, and tells the board of taps and of an uncovered special letter
// through two class-wide events that the board takes over at every build.

#include <functional>
#include <mutex>

#include "cross/core/cross_event_args.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/ui/color.h"
#include "engine/ui/image.h"
#include "engine/ui/particles.h"
#include "engine/ui/sprite.h"
#include "engine/ui/text.h"

enum class GameGridItemMaskType {
    NO_MASK = 0,
    COVER_MASK = 1,
    WAITING_SELECT_MASK = 2,
    SELECTED_MASK = 3
};

class vx_GameGridItem : public engine::Component {
    ENGINE_COMPONENT("vx_GameGridItem", "vx_GameGridItem")

public:
    using SpecialListener = std::function<void(vx_GameGridItem*, const CharTypeFoundArgs&)>;
    using ClickListener = std::function<void(vx_GameGridItem*, const CharClickEventArgs&)>;

    engine::Color FinishedColor = engine::Color::bytes(0, 157, 230, 255);
    engine::Color HintColor = engine::Color::white().withAlpha(0.5f);
    engine::SpritePtr finishSprite;
    engine::Handle<engine::Text> charText;
    engine::Handle<engine::Image> Star;
    // Holds "common" and "lighten"; shown only while the cell is a star letter.
    engine::Handle<engine::Object> StarRoot;
    engine::Handle<engine::Object> coverMask;
    engine::Handle<engine::Object> waitingSelectMask;
    engine::Handle<engine::Object> selectedMask;
    engine::Handle<engine::ParticleSystem> _ParticleSystem;
    // Only rises: default, hinted, found.
    int _State = 0;
    static constexpr int state_default = 0;
    static constexpr int state_hinted = 1;
    static constexpr int state_found = 2;

    // One listener each for the whole class; the board installs them at every build.
    static inline SpecialListener SpecialHandler;
    static inline ClickListener ClickAction;

    void Init(char32_t value, float cellSize);
    void OnCharClick();
    void SetCharType(CharType type);
    void SetSpecial() { SetCharType(CharType::vx_Special); }
    void SetState(int state, bool restoreData);
    bool IsHinted() const { return _State == state_hinted; }
    bool IsFound() const { return _State == state_found; }
    char32_t GetChar() const { return _char; }
    CharType charType() const { return _type; }
    void SetMaskType(GameGridItemMaskType type);
    void ShowScaleUpAnimation(float duration);
    void ShowScaleDownAnimation(float duration);
    void StopStarFlash();

protected:
    void onDestroy() override;

private:
    void setFinishedBg();
    engine::Routine starFlashAnimation();

    char32_t _char = 0;
    CharType _type = CharType::Default;
    std::recursive_mutex _lock;
};
