#pragma once
// The text measurer over the real fonts: widths of HarfBuzz-shaped runs with a face per script
// run, line breaks by ICU's rules (between Thai words and between Japanese characters too). The
// renderer draws the same face runs, so what is measured is what is drawn.

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/render/font_face.h"
#include "engine/ui/text_measurer.h"

namespace engine {

class Fonts;

// A stretch of a line that one face draws, in one script.
struct FaceRun {
    std::string text;  // UTF-8
    FontFace face = FontFace::Latin;
    std::string script;  // ISO 15924 code, for the shaper
};

class FontMeasurer final : public TextMeasurer {
public:
    // Over the shared Noto faces.
    FontMeasurer();
    explicit FontMeasurer(std::shared_ptr<Fonts> fonts);
    ~FontMeasurer() override;

    float lineWidth(std::string_view text, const FontRequest& font) override;
    FontMetrics metrics(const FontRequest& font) override;
    void breakOpportunities(std::string_view text, std::vector<std::size_t>& out) override;

    Fonts& fonts() { return *fonts_; }
    // A line's face runs. Characters that no face has are left out (and logged once).
    const std::vector<FaceRun>& faceRuns(std::string_view text);

private:
    std::shared_ptr<Fonts> fonts_;
    std::unordered_map<std::string, std::vector<FaceRun>> runs_;
    std::unordered_map<std::string, float> widths_;
    std::string key_;
    std::vector<char32_t> warnedMissing_;
};

// The size fonts are opened at for a requested size in canvas units, and the factor from that
// size's pixels back to canvas units.
int fontPixelSize(float size);

}  // namespace engine
