/*
 * Tests sprites, atlases, sprite renderers, masks, sorting and materials against small assets
 * written as JSON. The fixture registers the shared assets before each test body runs, and the
 * tests add scenes or materials of their own and load them by path. Expected boxes and layers
 * follow from the numbers in that JSON, so a change there means working them out again.
 */
#include "platform/render2d/Sprite.h"

#include <gtest/gtest.h>

#include "platform/engine/Resources.h"
#include "platform/engine/SceneManager.h"
#include "platform/render2d/Material.h"
#include "platform/render2d/SortingGroup.h"
#include "platform/render2d/SortingLayer.h"
#include "platform/render2d/SpriteAtlas.h"
#include "platform/render2d/SpriteMask.h"
#include "platform/render2d/SpriteRenderer.h"
#include "platform/render2d/Texture2D.h"
#include "platform/testing/LogCapture.h"
#include "platform/testing/World.h"

using namespace platform;

namespace {
struct SpriteTest : ::testing::Test {
    testkit::World world;
    SpriteTest() {
        // World is third in the list but has id 7, so its id and its sorting value, 2, differ and
        // a mix-up of the two would show.
        world.AddAsset("Settings/SortingLayers", R"({"layers": ["Default", "Water", {"name": "World", "id": 7}]})");
        world.AddAsset("Textures/Guests", R"({"type": "Texture2D", "width": 256, "height": 128})");
        // Fox takes the atlas's 64 pixels per unit, Owl sets its own 32, and the last entry has no
        // name in order to be refused.
        world.AddAsset("Atlases/Guests", R"({"type": "SpriteAtlas", "texture": "Textures/Guests", "pixelsPerUnit": 64,
            "sprites": [{"name": "Fox", "rect": [0, 0, 64, 128], "pivot": [0.5, 0]},
                        {"name": "Owl", "rect": [64, 0, 32, 32], "pixelsPerUnit": 32},
                        {"rect": [0, 0, 1, 1]}]})");
        world.AddAsset("Sprites/Coin", R"({"type": "Sprite", "texture": "Textures/Guests"})");
    }
};
}  // namespace

TEST_F(SpriteTest, AtlasSpritesByNameAndSpriteAssets) {
    // Capturing starts before the load because the atlas logs its bad entry while it is being
    // read.
    testkit::LogCapture log;
    auto* atlas = Resources::Load<SpriteAtlas>("Atlases/Guests");
    ASSERT_NE(atlas, nullptr);
    EXPECT_EQ(atlas->spriteCount(), 2);  // the nameless entry is skipped, and logged
    EXPECT_EQ(log.Count(LogLevel::Error), 1u);
    EXPECT_TRUE(log.Contains("[SpriteAtlas] A sprite of a sprite atlas (\"Atlases/Guests\") has no name; skipped."));
    EXPECT_EQ(atlas->Name(), "Guests");
    Sprite* fox = Sprite::Find("Atlases/Guests[Fox]");
    // The bracketed path must lead to the very sprite the atlas holds, not to a copy.
    ASSERT_EQ(fox, atlas->GetSprite("Fox"));
    EXPECT_EQ(fox->texture()->width, 256);
    // 64 x 128 pixels at 64 per unit, pivot at the bottom centre.
    EXPECT_EQ(fox->bounds().size(), Vector3(1, 2, 0));
    // The pivot is on the bottom edge, so the centre is half the height, 1 unit, above it.
    EXPECT_EQ(fox->bounds().center, Vector3(0, 1, 0));
    EXPECT_FLOAT_EQ(atlas->GetSprite("Owl")->pixelsPerUnit(), 32);
    // Coin has no rect and so covers its whole texture.
    EXPECT_EQ(Sprite::Find("Sprites/Coin")->rect(), Rect(0, 0, 256, 128));
    EXPECT_EQ(Sprite::Find("Sprites/Coin")->Name(), "Coin");
    EXPECT_EQ(Sprite::Find("Atlases/Guests[Bear]"), nullptr);
    EXPECT_EQ(Sprite::Find("Sprites/None"), nullptr);

    Sprite* made = Sprite::Create(Texture2D::Create(1, 1), Rect(0, 0, 1, 1), {0.5f, 0.5f}, 1);
    EXPECT_EQ(made->triangles().size(), 6u);
    EXPECT_TRUE(made->OverrideGeometry({{0, 0}, {1, 0}, {0, 1}}, {0, 1, 2}));
    // At one pixel per unit with a central pivot, pixel (1, 0) becomes (1 - 0.5, 0 - 0.5).
    EXPECT_EQ(made->vertices()[1], Vector2(0.5f, -0.5f));
    // Index 1 is past the single vertex, so the mesh is refused and the three indices set before
    // remain.
    EXPECT_FALSE(made->OverrideGeometry({{0, 0}}, {0, 1, 2}));
    EXPECT_EQ(made->triangles().size(), 3u);
}

TEST_F(SpriteTest, RenderersReadSortingLayersByNameAndGroupsDecide) {
    world.AddAsset("Scenes/Guests", R"({"objects": [
        {"name": "Guest", "components": [{"type": "SortingGroup", "sortingLayer": "World", "sortingOrder": 3}],
         "children": [{"name": "Body", "transform": {"position": [1, 1, 0], "scale": [2, 2, 1]},
           "components": [{"type": "SpriteRenderer", "sprite": "Atlases/Guests[Fox]", "color": "#FF000080",
                           "flipX": true, "sortingLayer": "Water", "sortingOrder": 5}]}]},
        {"name": "Mask", "components": [{"type": "SpriteMask", "sprite": "Sprites/Coin", "isCustomRangeActive": true,
                                         "frontSortingLayer": 7, "frontSortingOrder": 2}]}]})");
    SceneManager::LoadSceneNow("Guests");
    auto* body = GameObject::Find("Guest/Body")->GetComponent<SpriteRenderer>();
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(body->sprite()->Name(), "Fox");
    // The last two hex digits are alpha: 80 is 128 of 255.
    EXPECT_EQ(body->color(), Color(1, 0, 0, 128 / 255.0f));
    EXPECT_TRUE(body->flipX());
    EXPECT_EQ(body->sortingLayerName(), "Water");
    EXPECT_EQ(body->sortingLayerID(), 1);
    // Fox is 1 x 2 units and the scale doubles it.
    EXPECT_EQ(body->bounds().size(), Vector3(2, 4, 0));
    // The local centre (0, 1) is scaled to (0, 2) and moved by (1, 1). The flip changes nothing
    // here because the centre's x is 0.
    EXPECT_EQ(body->bounds().center, Vector3(1, 3, 0));

    SortingInfo s = Renderer::SortingFor(body->gameObject());
    // The parent's enabled group decides: its World layer and order 3 stand in for the body's own
    // Water and 5.
    EXPECT_EQ(s.layerId, 7);
    EXPECT_EQ(s.layerValue, 2);
    EXPECT_EQ(s.order, 3);
    // With the group disabled the renderer's own layer and order count again.
    GameObject::Find("Guest")->GetComponent<SortingGroup>()->SetEnabled(false);
    s = Renderer::SortingFor(body->gameObject());
    EXPECT_EQ(s.layerId, 1);
    EXPECT_EQ(s.order, 5);

    auto* mask = GameObject::Find("Mask")->GetComponent<SpriteMask>();
    EXPECT_TRUE(mask->isCustomRangeActive);
    // The scene gives this layer as a number, which is taken as the id and not as a place in the
    // list.
    EXPECT_EQ(mask->frontSortingLayerID, 7);
    EXPECT_EQ(SortingLayer::GetLayerValueFromName("World"), 2);

    testkit::LogCapture log;
    // An unknown layer name is refused with one warning, and the old layer stays.
    body->SetSortingLayerName("Nowhere");
    EXPECT_EQ(body->sortingLayerName(), "Water");
    EXPECT_EQ(log.Count(LogLevel::Warning), 1u);
}

TEST_F(SpriteTest, MaterialValuesAndARendererOwnCopy) {
    world.AddAsset("FadeMaterial/Transition", R"({"type": "Material", "shader": "Transition",
        "properties": {"_Threshold": 0.25, "_Color": "#00FF00FF", "_TranTex": "Textures/Guests", "_PatternTex": null}})");
    auto* shared = Resources::Load<Material>("FadeMaterial/Transition");
    ASSERT_NE(shared, nullptr);
    EXPECT_TRUE(shared->HasProperty("_Threshold"));
    EXPECT_FALSE(shared->HasProperty("_Cutoff"));
    EXPECT_FLOAT_EQ(shared->GetFloat("_Threshold"), 0.25f);
    EXPECT_EQ(shared->GetColor("_Color"), Color::green());
    EXPECT_EQ(shared->GetTexture("_TranTex")->width, 256);
    // The asset does not list this property: setting it adds it, and a value set as an int can be
    // read as a float.
    shared->SetInt("_Negative", 1);
    EXPECT_FLOAT_EQ(shared->GetFloat("_Negative"), 1);
    // The scale is (1, 1) until one is set.
    EXPECT_EQ(shared->GetTextureScale("_TranTex"), Vector2::one());
    shared->SetTextureScale("_TranTex", {1.5f, 2});
    EXPECT_EQ(shared->GetTextureScale("_TranTex"), Vector2(1.5f, 2));

    auto* r = GameObject::Create("Fade")->AddComponent<SpriteRenderer>();
    r->SetSharedMaterial(shared);
    // The first call makes the renderer's own copy and later calls return the same one, so the
    // change below must not reach the shared material.
    Material* own = r->material();
    EXPECT_NE(own, shared);
    EXPECT_EQ(r->material(), own);
    own->SetFloat("_Threshold", 1);
    EXPECT_FLOAT_EQ(shared->GetFloat("_Threshold"), 0.25f);
    // The copy carries over the properties of the material it was made from.
    EXPECT_TRUE(own->HasProperty("_TranTex"));
}
