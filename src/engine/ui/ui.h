#pragma once
// The UI system of one engine: canvases, the camera, the text measurer, sprites, the layout pass,
// the draw list, both hit-test paths and the dispatch of their events. Making one installs its
// passes on the engine's ColliderEvents, UiEvents and Layout hooks; the renderer asks it for the
// frame's draw list from the Render hook.
//
//   engine::Ui ui(engine);            // made after the engine, destroyed before it
//   ui.setTextMeasurer(&fontMeasurer);
//   ui.buildDrawList(list);           // in the renderer, after layout

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/signal.h"
#include "engine/ui/camera.h"
#include "engine/ui/draw_list.h"
#include "engine/ui/events.h"

namespace engine {

class Engine;
class Object;
class World;
class Canvas;
class Collider;
class InputField;
class RectTransform;
class SpriteLibrary;
class TextMeasurer;

class Ui {
public:
    explicit Ui(Engine& engine);
    ~Ui();
    Ui(const Ui&) = delete;
    Ui& operator=(const Ui&) = delete;

    // The UI of the running engine: the most recently made one that still lives.
    static Ui* current();
    // The living UI over that world, or null.
    static Ui* of(const World& world);

    Engine& engine() const { return *engine_; }
    World& world() const;
    // The input's screen size in pixels.
    Vec2 screenSize() const;
    // Up to date with the screen and the first root canvas.
    Camera camera() const;

    // Not owned; null goes back to the fixed-advance measurer.
    void setTextMeasurer(TextMeasurer* measurer) { measurer_ = measurer; }
    TextMeasurer& textMeasurer() const;
    SpriteLibrary& sprites() { return *sprites_; }
    // Readies an object's tree for drawing ahead of its first showing (a dialog made ahead of
    // use), through what the drawer of this UI set; nothing without one.
    void prepare(Object& root) {
        if (preparer_) preparer_(root);
    }
    void setPreparer(std::function<void(Object&)> preparer) { preparer_ = std::move(preparer); }
    // Work that can wait for a quiet moment (a dialog made ahead of use): the drawer of this UI
    // runs one piece after each frame that drew little, in the order given, so that no frame
    // does more than one. Without a drawer nothing runs.
    void whenQuiet(std::function<void()> piece) {
        if (quietQueue_) quietQueue_(std::move(piece));
    }
    void setQuietQueue(std::function<void(std::function<void()>)> queue) {
        quietQueue_ = std::move(queue);
    }

    // Root canvases in draw order.
    std::vector<Canvas*> rootCanvases() const;
    // An active canvas by its object's name.
    Canvas* findCanvas(std::string_view name) const;

    // The Layout hook: picks up screen changes, then resolves whatever geometry is out of date
    // (layout groups and fitters included); with nothing changed it costs a check per canvas.
    void layout();

    // Every graphic of the frame, in draw order.
    void buildDrawList(DrawList& out);

    // --- hit tests
    // Every raycast-target graphic under the screen point, topmost first; canvas groups that do
    // not block raycasts and clipping masks are respected, alpha is not.
    std::vector<RaycastHit> raycastAll(Vec2 screen) const;
    // The same within one root canvas, as a canvas's own raycaster sees it.
    std::vector<RaycastHit> raycast(const Canvas& canvas, Vec2 screen) const;
    // Enabled colliders on active objects under the screen point, topmost first.
    std::vector<Collider*> collidersAt(Vec2 screen) const;
    // The screen point at the centre of an object's rectangle (or its position).
    Vec2 screenPointOf(const Object& object) const;

    // The press of the current pointer, or null.
    const PointerEvent* pointer() const;
    // The object the current press went to (after bubbling), for the games' "which was tapped".
    Object* pressedObject() const;

    // --- keyboard text for the focused input field (the window feeds these)
    void textInput(std::string_view utf8);
    void backspace();
    void submit();
    InputField* focusedInputField() const;
    void setFocusedInputField(InputField* field);

    // --- the engine hooks, public so a test can drive a pass on its own
    void dispatchColliderEvents();
    void dispatchUiEvents();

private:
    friend class Canvas;
    friend class Collider;
    struct PointerState;
    struct ColliderState;
    void resolveTree(RectTransform& rt);
    template <typename Fn>
    void walkRaycastTargets(Object& o, Vec3 world, bool blocks, Fn&& fn, int& depth) const;

    Engine* engine_;
    std::array<Connection, 3> hooks_;  // collider events, UI events, layout
    TextMeasurer* measurer_ = nullptr;
    std::function<void(Object&)> preparer_;
    std::function<void(std::function<void()>)> quietQueue_;
    std::unique_ptr<SpriteLibrary> sprites_;
    std::unique_ptr<PointerState> pointer_;
    std::unique_ptr<ColliderState> colliders_;
    Handle<InputField> focused_;
    std::vector<Handle<Canvas>> canvases_;  // enabled ones, in the order they were enabled
    std::vector<Handle<Collider>> colliderList_;
};

// An object with a rectangle, as every UI object has.
Object* createUiObject(World& world, std::string name, Object* parent = nullptr);

}  // namespace engine
