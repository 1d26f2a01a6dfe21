/*
 * Checks four view helpers: the search for missing characters, polygon sprites, line drawing and
 * camera bounds. Apart from the line test, each loads a small JSON scene through the fixture,
 * which steps the world once and hands back the object under test. The line test reads back the
 * draw calls that the GUI recorded. The screen profile is global state, so the fixture resets it
 * after each test.
 */
#include <gtest/gtest.h>

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/SceneReader.h"
#include "platform/input/Screen.h"
#include "platform/render2d/Camera.h"
#include "platform/render2d/SpriteMask.h"
#include "platform/render2d/SpriteRenderer.h"
#include "platform/render2d/Texture2D.h"
#include "platform/testing/LogCapture.h"
#include "platform/testing/World.h"
#include "shell/localization/FontAssets.h"
#include "shell/view/CameraSettings.h"
#include "shell/view/CheckTextFont.h"
#include "shell/view/Drawing.h"
#include "shell/view/ImmediateGui.h"
#include "shell/view/OverrideSpriteGeometry.h"

using namespace platform;

namespace {

// Holds camera settings from scene data, as the drag camera does.
class CameraSettingsHolder : public Behaviour {
public:
    CameraSettings settings;
    void Deserialize(SceneReader& reader) override {
        // The settings sit in a nested record, so they are parsed by a reader of their own rather
        // than from the component's top level.
        reader.ReadRecord("settings", [this](SceneReader& r) { settings.Read(r); });
    }
};
NH_REGISTER_COMPONENT(CameraSettingsHolder);

struct ScreenAidsTest : ::testing::Test {
    testkit::World world;
    testkit::LogCapture log;
    ~ScreenAidsTest() override { Screen::ResetProfile(); }
    // Takes the comma-separated object list of a scene, without brackets. One object has to be
    // called Aid, since that is the one handed back.
    GameObject* Load(const std::string& objects) {
        world.AddAsset("Scenes/Aids", R"({"type":"Scene","name":"Aids","objects":[)" + objects + "]}");
        EXPECT_TRUE(SceneManager::LoadSceneNow("Scenes/Aids").IsValid());
        world.Step();
        return GameObject::Find("Aid");
    }
};

void ExpectNear(Vector3 actual, Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4);
    EXPECT_NEAR(actual.y, expected.y, 1e-4);
    EXPECT_NEAR(actual.z, expected.z, 1e-4);
}

TEST_F(ScreenAidsTest, CheckTextFontFindsEachMissingCharacterOnceAndLogsItsListsAtStart) {
    world.AddAsset("Fonts/CN SDF", R"({"type":"SdfFontAsset","characters":"ab日本"})");
    auto* font = Resources::Load<Lexmere::SdfFontAsset>("Fonts/CN SDF");
    ASSERT_NE(font, nullptr);
    // Results come in order of first appearance: a, b and 日 are in the font, while the second 語
    // and the second x are dropped as repeats.
    EXPECT_EQ(CheckTextFont::ToText(CheckTextFont::FindMissingChars("a語xb語日yx", font)), "語xy");
    EXPECT_TRUE(CheckTextFont::FindMissingChars("ab本", font).empty());
    // An empty result is also what a null font gives, so only the logged message tells it apart
    // from full coverage.
    EXPECT_TRUE(CheckTextFont::FindMissingChars("abc", nullptr).empty());
    EXPECT_TRUE(log.Contains("[CheckTextFont] There is no font to check the characters against."));

    GameObject* g = Load(R"({"name":"Aid","components":[{"type":"CheckTextFont","fontCN":"Fonts/CN SDF"}]})");
    auto* check = g->GetComponent<CheckTextFont>();
    EXPECT_EQ(check->fontCN.Get(), font);
    const std::vector<std::string> labels = {"China: ", "Japan: ", "Korean: ", "Original: ", "Russian: ", "Thai: ", "Vietnamese: "};
    auto lines = log.Lines(LogLevel::Info);
    auto first = std::find(lines.begin(), lines.end(), labels[0]);
    // The seven lines have to follow one another directly; this stops the test before the slice
    // below could read past the last line.
    ASSERT_LE(first + static_cast<long>(labels.size()), lines.end());
    EXPECT_EQ(std::vector<std::string>(first, first + static_cast<long>(labels.size())), labels);
}

TEST_F(ScreenAidsTest, OverrideSpriteGeometryMasksTheAuthoredPolygon) {
    GameObject* g = Load(R"({"name":"Aid","components":[{"type":"SpriteRenderer"},{"type":"SpriteMask"},
        {"type":"OverrideSpriteGeometry","vertices":[[0,0],[1,0],[0.5,1]],"triangles":[0,1,2]}]})");
    Sprite* sprite = g->GetComponent<SpriteRenderer>()->sprite();
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->rect(), Rect(0, 0, 1, 1));
    EXPECT_EQ(sprite->pivot(), Vector2(0.5f, 0.5f));
    EXPECT_EQ(sprite->pixelsPerUnit(), 1);
    // Each authored point is moved by the pivot, the middle of the 1 by 1 rectangle: (0.5, 1)
    // becomes (0, 0.5).
    EXPECT_EQ(sprite->vertices(), (std::vector<Vector2>{{-0.5f, -0.5f}, {0.5f, -0.5f}, {0, 0.5f}}));
    EXPECT_EQ(sprite->triangles(), (std::vector<uint16_t>{0, 1, 2}));
    // Pointer equality: the mask shares the renderer's sprite rather than having an equal one.
    EXPECT_EQ(g->GetComponent<SpriteMask>()->sprite(), sprite);
}

TEST_F(ScreenAidsTest, DrawLineStretchesTheLineTextureFromAToBAndRestoresTheGuiState) {
    // A matrix other than identity lets the checks after each line tell a true restore from a
    // reset.
    const Matrix4x4 before = Matrix4x4::Translate({5, 5, 0});
    ImmediateGui::SetMatrix(before);
    ImmediateGui::SetColor(Color::blue());
    struct Case {
        Vector2 a, b;
    };
    for (const Case& c : {Case{{0, 0}, {10, 0}}, Case{{2, 3}, {2, 13}}, Case{{2, 3}, {2, -7}}, Case{{1, 1}, {4, 5}}, Case{{3, 3}, {3, 3}}}) {
        SCOPED_TRACE(std::to_string(c.b.x) + "," + std::to_string(c.b.y));
        Drawing::DrawLine(c.a, c.b, Color::red(), 2);
        const ImmediateGui::DrawCall& call = ImmediateGui::drawCalls().back();
        EXPECT_EQ(call.color, Color::red());
        EXPECT_EQ(call.position, Rect(c.a.x, c.a.y, 1, 1));
        // The texture's midline runs along B - A; its height is the width.
        const Matrix4x4 local = call.matrix * before.inverse();
        // The drawn rectangle is 1 by 1 at A, so the matrix does all the stretching. `before` only
        // translates and drops out of this difference: from (1, 1) to (4, 5) it is (3, 4).
        const Vector3 along = local.MultiplyPoint({c.a.x + 1, c.a.y + 0.5f, 0}) - local.MultiplyPoint({c.a.x, c.a.y + 0.5f, 0});
        ExpectNear(along, {c.b.x - c.a.x, c.b.y - c.a.y, 0});
        const Vector3 across = local.MultiplyVector({0, 1, 0});
        // Holds for the zero-length case too, where a division by the length would put NaN in the
        // matrix and fail the comparison.
        EXPECT_NEAR(across.magnitude(), 2, 1e-4);
        EXPECT_EQ(ImmediateGui::matrix(), before);
        EXPECT_EQ(ImmediateGui::color(), Color::blue());
    }
    Texture2D* tex = ImmediateGui::drawCalls().front().texture.Get();
    ASSERT_NE(tex, nullptr);
    EXPECT_EQ(tex->width, 1);
    EXPECT_EQ(ImmediateGui::drawCalls().back().texture.Get(), tex) << "made once";

    // A rectangle is its diagonal; the default is the content colour and width 1.
    ImmediateGui::SetMatrix(Matrix4x4::identity());
    ImmediateGui::SetContentColor(Color::green());
    // Position (1, 2) and size (3, 4) give a line from (1, 2) to (4, 6).
    Drawing::DrawLine(Rect(1, 2, 3, 4));
    const ImmediateGui::DrawCall& call = ImmediateGui::drawCalls().back();
    EXPECT_EQ(call.color, Color::green());
    ExpectNear(call.matrix.MultiplyPoint({2, 2.5f, 0}) - call.matrix.MultiplyPoint({1, 2.5f, 0}), {3, 4, 0});
    EXPECT_NEAR(call.matrix.MultiplyVector({0, 1, 0}).magnitude(), 1, 1e-4);
}

TEST_F(ScreenAidsTest, CameraSettingsComputeViewsMoveBoundsAndClamp) {
    DeviceProfile p;
    p.width = 1000;
    p.height = 500;
    p.safeArea = Rect(0, 0, 1000, 500);
    Screen::SetProfile(p);
    GameObject* g = Load(R"({"name":"Cam","tag":"MainCamera","transform":{"position":[0,0,-10]},"components":[{"type":"Camera","orthographicSize":5,
        "nearClipPlane":0.5,"farClipPlane":50,"cullingMask":7,"fieldOfView":40}]},
        {"name":"Aid","components":[{"type":"CameraSettingsHolder","settings":{"boundsPlaneDepth":2,"draggableAxis":2,"focusTime":1.5,
         "focusTimeEaseModifier":5,"rotation":[0,0,0,1],"frontMoveBounds":{"center":[0,0,2],"extents":[2,2,0]}}}]})");
    Camera* camera = GameObject::Find("Cam")->GetComponent<Camera>();
    CameraSettings settings = g->GetComponent<CameraSettingsHolder>()->settings;
    EXPECT_EQ(settings.DraggableAxis(), CameraSettings::DragAxis::All);
    EXPECT_EQ(settings.FocusTimeEaseModifier(), ZQV_Framework::EasingCurves::List::EaseOutQuad);
    EXPECT_EQ(settings.FocusTime(), 1.5f);
    EXPECT_TRUE(settings.HasSetBounds());

    settings.SetDefaultSettings(*camera);
    EXPECT_EQ(settings.Position(), Vector3(0, 0, -10));
    EXPECT_EQ(settings.CullingMask(), 7);
    EXPECT_EQ(settings.FOV(), 40);
    EXPECT_EQ(settings.NearClipPlane(), 0.5f);
    EXPECT_EQ(settings.FarClipPlane(), 50);

    Bounds back, front;
    settings.ComputeBounds(*camera, back, front);
    // The screen is twice as wide as high, so a size of 5 makes the view reach 10 sideways and 5
    // upwards from the camera. The back plane is the near plane: -10 + 0.5 = -9.5.
    ExpectNear(back.min(), {-10, -5, -9.5f});
    ExpectNear(back.max(), {10, 5, -9.5f});
    ExpectNear(front.center, {0, 0, 2});

    // Move bounds smaller than the view: the minimum exceeds the maximum, and clamping gives the minimum
    // below it and the maximum otherwise.
    Bounds small = settings.GetBoundsForCamera(*camera);
    // Each side moves in by half the view: the minimum is -2 + 10 = 8 and -2 + 5 = 3, the maximum
    // 2 - 10 = -8 and 2 - 5 = -3.
    ExpectNear(small.min(), {8, 3, 2});
    ExpectNear(small.max(), {-8, -3, 2});
    ExpectNear(CameraSettings::GetClampedPosition({-20, -20, 7}, small), {8, 3, 7});
    ExpectNear(CameraSettings::GetClampedPosition({7.9f, 2.9f, 7}, small), {8, 3, 7});
    // 8 is not below the minimum, yet it is above the maximum of -8, so the result jumps to the
    // other side. Depth stays at 7.
    ExpectNear(CameraSettings::GetClampedPosition({8, 3, 7}, small), {-8, -3, 7});
    ExpectNear(CameraSettings::GetClampedPosition({20, 20, 7}, small), {-8, -3, 7});

    // Authoring: with no bounds yet both boxes start as the views; each call moves one side.
    CameraSettings fresh;  // bounds plane z = 0
    fresh.SetDefaultSettings(*camera);
    EXPECT_FALSE(fresh.HasSetBounds());
    fresh.SetSideOfBounds(*camera, CameraSettings::Side::Left);
    ExpectNear(fresh.FrontMoveBounds().min(), {-10, -5, 0});
    // The view now covers x -6 to 14 and y -2 to 8. Only the top and right sides are taken from
    // it, so the left and bottom keep their first values.
    camera->transform()->SetPosition({4, 3, -10});
    fresh.SetSideOfBounds(*camera, CameraSettings::Side::Top);
    fresh.SetSideOfBounds(*camera, CameraSettings::Side::Right);
    ExpectNear(fresh.FrontMoveBounds().min(), {-10, -5, 0});
    ExpectNear(fresh.FrontMoveBounds().max(), {14, 8, 0});
    ExpectNear(fresh.BackMoveBounds().max(), {14, 8, -9.5f});
    EXPECT_EQ(fresh.BackMoveBounds().extents.z, 0);
    Bounds move = fresh.GetBoundsForCamera(*camera);
    // The allowed range is just where the camera stood while the sides were set, (0, 0) to (4, 3):
    // -10 + 10 = 0 and 14 - 10 = 4.
    ExpectNear(move.min(), {0, 0, 0});
    ExpectNear(move.max(), {4, 3, 0});
    ExpectNear(CameraSettings::GetClampedPosition({9, -1, -10}, move), {4, 0, -10});
}

}  // namespace
