#pragma once
// One answer tile of the Connect level screen: empty, revealed by a hint or found, with the star
// of a special answer, and the pools that reuse tiles and wheel keys from level to level.

#include <array>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/ui/image.h"
#include "engine/ui/particles.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/sprite.h"
#include "engine/ui/text.h"

class keyBtn;

class Valuebtn : public engine::Component {
    ENGINE_COMPONENT("Valuebtn", "Valuebtn")

public:
    engine::Handle<engine::RectTransform> rect;
    engine::Handle<engine::Text> text;
    std::array<engine::SpritePtr, 2> sp;
    engine::Handle<engine::Image> im;
    engine::Handle<engine::Object> xingpanl;
    engine::Handle<engine::Image> xingying;
    engine::Handle<engine::ParticleSystem> liziobj;
    bool ocean = false;
    // The background's tint: empty or revealed, found.
    std::array<engine::Color, 2> tint{engine::Color::white(), engine::Color::white()};
    // 0 empty, 1 revealed (or a hint under way), 2 found.
    int Vtype = 0;
    engine::Vec3 scal{};

    void setSize(float s);
    void setPosition(engine::Vec2 v);
    void setValue(const std::string& letter, int type);
    void setxing();
    void lizi();
    bool hasLetter() const;

protected:
    void onEnable() override;

private:
    engine::Routine starGlow();
};

class valueKeyarry : public engine::Component {
    ENGINE_COMPONENT("valueKeyarry", "valueKeyarry")

public:
    std::vector<engine::Handle<Valuebtn>> Valuelist;
    std::vector<engine::Handle<keyBtn>> keylist;
    engine::Handle<engine::Object> valuePanl;
    engine::Handle<engine::Object> keyPanl;
    // Template paths of a tile (Valuebtn) and a key (Keybtn).
    std::string valueTemplate;
    std::string keyTemplate;

    Valuebtn* Getvbtn();
    keyBtn* Getkbtn();
    void clearK(keyBtn& key);
    void clearV(Valuebtn& tile);
};
