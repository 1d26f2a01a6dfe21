#pragma once
#include <string>
#include <vector>

#include "platform/ui/Graphic.h"

namespace platform {

// The nine positions of a text in its box, and the justified rows.
enum class TextAlignment {
    UpperLeft, UpperCenter, UpperRight,
    MiddleLeft, MiddleCenter, MiddleRight,
    LowerLeft, LowerCenter, LowerRight,
    UpperJustified, MiddleJustified, LowerJustified,
};

// What every text element shares: the text, its size, alignment and font (by name).
class TextGraphic : public Graphic {
public:
    const std::string& text() const { return _text; }
    virtual void SetText(std::string value);
    float fontSize() const { return _fontSize; }
    void SetFontSize(float v) { _fontSize = v; SetAllDirty(); }
    TextAlignment alignment() const { return _alignment; }
    void SetAlignment(TextAlignment a) { _alignment = a; SetVerticesDirty(); }
    const std::string& font() const { return _font; }
    void SetFont(std::string name) { _font = std::move(name); SetAllDirty(); }
    bool richText() const { return _richText; }
    void SetRichText(bool v) { _richText = v; SetVerticesDirty(); }
    // The text without markup tags when rich text is on.
    std::string parsedText() const;

    // A rough measure (half an em per character, one line per line feed); layouts use it.
    float preferredWidth() const override;
    float preferredHeight() const override;
    void Deserialize(SceneReader& reader) override;

private:
    std::string _text;
    float _fontSize = 14;
    TextAlignment _alignment = TextAlignment::UpperLeft;
    std::string _font;
    bool _richText = true;
};

// The engine's plain UI text.
class Text : public TextGraphic {};

// One link of a rich text ("<link=id>text</link>"), with the regions it covers in the element's local space.
struct TextLinkInfo {
    std::string linkId;
    std::string linkText;
    std::vector<Rect> regions;
};

// The rich-text element: markup, a font material by name, links that can be hit-tested, and an
// explicit mesh rebuild.
class RichText : public TextGraphic {
public:
    void SetText(std::string value) override;
    const std::string& fontSharedMaterial() const { return material(); }
    void SetFontSharedMaterial(std::string name) { SetMaterial(std::move(name)); }
    const std::vector<TextLinkInfo>& links() const { return _links; }
    // Where a link lies once laid out (the headless model has no layout of its own).
    void SetLinkRegions(int linkIndex, std::vector<Rect> regions);
    // Rebuilds the mesh now; counts as a rebuild notice.
    void ForceMeshUpdate();
    int meshUpdateCount() const { return _meshUpdates; }
    void UpdateFontAsset() { ++_fontRefreshes; }
    int fontRefreshCount() const { return _fontRefreshes; }

private:
    void ParseLinks();
    std::vector<TextLinkInfo> _links;
    int _meshUpdates = 0;
    int _fontRefreshes = 0;
};

class TextUtilities {
public:
    // The index of the link under a screen point, or -1.
    static int FindIntersectingLink(const RichText* text, Vector2 screenPoint, const Camera* camera);
};

}  // namespace platform
