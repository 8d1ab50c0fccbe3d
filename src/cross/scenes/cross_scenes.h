#pragma once
// The Cross game's scenes and templates: the level screen "Game_Cro" in both themes and the
// templates it makes its cells, letter buttons, trace segments, flying letters, markers and guide
// from, among them the fly-bonus marker "Prefabs/FlyingBonus_{theme}".

#include <span>
#include <string>

#include "engine/core/world.h"
#include "frame/state/theme.h"

namespace cross::scenes {

void registerCrossScenes(engine::World& world);

// The level screen's templates, by theme.
std::string cellTemplatePath(Theme theme);
std::string emptyCellTemplatePath(Theme theme);
std::string letterFlagTemplatePath(Theme theme);
std::string letterButtonTemplatePath(Theme theme);
std::string segmentTemplatePath(Theme theme);
std::string flyingLetterTemplatePath(Theme theme);
std::string bonusStarTemplatePath(Theme theme);
std::string guideTemplatePath(Theme theme);
std::string hintEffectTemplatePath(Theme theme);
std::string hintMarkerTemplatePath(Theme theme);
std::string hintSaleBadgeTemplatePath(Theme theme);
std::string wordDefinitionTemplatePath(Theme theme);

// A trace segment of the theme's look, its pivot at its start; the scene's live segment and the
// fixed-segment template share it.
engine::Object* buildSegment(engine::World& world, engine::Object* parent, Theme theme,
                             const char* name);

// "{base}_{theme number}", the path of a template of one theme.
std::string themed(const char* base, Theme theme);

// A template made by theme: its path and its recipe.
struct ThemedTemplate {
    std::string (*path)(Theme);
    engine::Object* (*build)(engine::World&, engine::Object*, Theme);
};
// Registers each template in both themes.
void registerThemedTemplates(engine::World& world, std::span<const ThemedTemplate> templates);

// Pieces of registerCrossScenes.
void registerCrossTemplates(engine::World& world);
// The template dialogs (purchase, dictionary, definition, word tutorial, sale) and flying markers.
void registerCrossDialogTemplates(engine::World& world);
void buildGameScene(engine::World& world, Theme theme);

// Opens the level screen at `level` of the current Cross language (clamped to its levels), as the
// level list does once the Cross game is chosen.
void openLevelScreen(int level);

}  // namespace cross::scenes
