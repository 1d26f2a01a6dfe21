/*
 * Drives the UI controls through a small simulated world and checks their values, events and
 * looks. The fixture builds an event system and a canvas, Make puts a control on that canvas, and
 * Tap queues a touch and runs frames so that it reaches the control. Input and scene changes take
 * effect as the world steps, so a test queues first, steps next and checks last. Setters called
 * directly are checked at once. Most listeners append to a vector, which lets a test check the
 * number and order of signals as well as their values.
 */
#include <gtest/gtest.h>

#include "platform/engine/Resources.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Time.h"
#include "platform/input/Input.h"
#include "platform/input/TouchScreenKeyboard.h"
#include "platform/render2d/SpriteAtlas.h"
#include "platform/testing/LogCapture.h"
#include "platform/testing/World.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/GraphicRaycaster.h"
#include "platform/ui/InputField.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Toggle.h"

using namespace platform;

namespace {
// The world is a member, so it exists before the constructor body creates objects in it.
// Googletest builds a new fixture for each test, so no control or listener carries over. Positions
// are offsets from the middle of the canvas, which lies at screen point (540, 960): a control made
// at the default position is hit by a tap there.
struct ControlsTest : ::testing::Test {
    testkit::World world;
    GameObject* root = nullptr;
    ControlsTest() {
        GameObject* es = GameObject::Create("EventSystem");
        es->AddComponent<EventSystem>();
        es->AddComponent<StandaloneInputModule>();
        root = GameObject::Create("Canvas");
        root->AddComponent<RectTransform>();
        root->AddComponent<Canvas>();
        root->AddComponent<GraphicRaycaster>();
    }
    template <typename T>
    T* Make(const std::string& name, Vector2 position = {}, Vector2 size = {200, 100}, Transform* parent = nullptr) {
        GameObject* g = GameObject::Create(name, parent ? parent : root->transform());
        auto* rt = g->AddComponent<RectTransform>();
        rt->SetAnchoredPosition(position);
        rt->SetSizeDelta(size);
        // The image goes on before the control, so the control already finds a graphic on its
        // object when it is added. It also gives the raycaster something to hit over the whole
        // size.
        g->AddComponent<Image>();
        return g->AddComponent<T>();
    }
    void Tap(Vector2 p) {
        // Queuing alone changes nothing; the frames stepped next carry the press and release
        // through the event system, so callers can check results as soon as Tap returns.
        Input::QueueTap(p);
        world.Step(3);
    }
};
}  // namespace

TEST_F(ControlsTest, SliderKeepsItsValueInRangeAndSignalsRealChanges) {
    auto* slider = Make<Slider>("Age", {}, {650, 40});
    slider->SetMaxValue(65);
    std::vector<float> seen;
    slider->onValueChanged().AddListener([&](float v) { seen.push_back(v); });
    struct Case {
        float set, expected;
    };
    // The cases run in order on one slider, each starting from the value the last one left. With a
    // range of 0 to 65, -5 is raised to 0, 99 is lowered to 65, and a NaN ends up as 0 instead of
    // being stored.
    for (Case c : {Case{30, 30}, Case{-5, 0}, Case{99, 65}, Case{65, 65}, Case{std::nanf(""), 0}}) {
        slider->SetValue(c.set);
        EXPECT_EQ(slider->value(), c.expected) << c.set;
    }
    // Five sets give four signals: 99 had already been clamped to 65, so setting 65 again changes
    // nothing.
    EXPECT_EQ(seen, (std::vector<float>{30, 0, 65, 0}));
    slider->SetWholeNumbers(true);
    // Whole numbers apply to the silent setter too: 12.5 is stored as 12, and the count of signals
    // stays at four.
    slider->SetValueWithoutNotify(12.5f);
    EXPECT_EQ(slider->value(), 12);
    EXPECT_EQ(seen.size(), 4u);
    // Narrowing the range clamps the value.
    slider->SetMaxValue(10);
    EXPECT_EQ(slider->value(), 10);
    // A press at three quarters of the slider's width sets three quarters of the range.
    slider->SetMaxValue(100);
    // Fractions are allowed again so that the press can land on an exact share of the range. The
    // slider is 650 wide around x 540, so its left edge is at 215 and the press at 702.5 gives 75
    // of 100.
    slider->SetWholeNumbers(false);
    Tap({540 - 325 + 650 * 0.75f, 960});
    EXPECT_NEAR(slider->value(), 75, 0.01);
}

TEST_F(ControlsTest, DropdownSignalsOnlyARealChange) {
    auto* caption = GameObject::Create("Caption")->AddComponent<Text>();
    auto* dropdown = Make<Dropdown>("Sections");
    dropdown->SetCaptionText(caption);
    dropdown->AddOptions({"Save", "Cheats", "Snapshots"});
    std::vector<int> seen;
    dropdown->onValueChanged().AddListener([&](int v) { seen.push_back(v); });
    // A new dropdown already has value 0, so this is no change and must stay silent.
    dropdown->SetValue(0);
    EXPECT_TRUE(seen.empty());
    dropdown->SetValue(2);
    dropdown->SetValue(2);
    dropdown->SetValue(7);  // beyond the last option: stays on the last
    EXPECT_EQ(seen, (std::vector<int>{2}));
    EXPECT_EQ(caption->text(), "Snapshots");
    // The silent setter skips the listeners but still updates the caption, which would otherwise
    // show the old option.
    dropdown->SetValueWithoutNotify(1);
    EXPECT_EQ(seen.size(), 1u);
    EXPECT_EQ(caption->text(), "Cheats");

    // A tap opens the list; picking the shown option again changes nothing.
    Tap({540, 960});
    ASSERT_TRUE(dropdown->IsExpanded());
    dropdown->OnSelectItem(1);
    EXPECT_FALSE(dropdown->IsExpanded());
    EXPECT_EQ(seen.size(), 1u);
    // Picking an item closed the list, and OnSelectItem ignores a closed list, so it has to be
    // opened again before option 0 can be picked.
    Tap({540, 960});
    dropdown->OnSelectItem(0);
    EXPECT_EQ(seen, (std::vector<int>{2, 0}));
}

TEST_F(ControlsTest, ImagesAndDropdownOptionsReadSpritesFromSceneData) {
    // The scene below names these sprites by path, with an atlas sprite in square brackets after
    // the path of its atlas. The assets are added before the scene is loaded because its images
    // look them up while they are read.
    world.AddAsset("Atlases/Icons", R"({"type": "SpriteAtlas", "sprites": [
        {"name": "Coin", "rect": [0, 0, 32, 32]}, {"name": "Gem", "rect": [32, 0, 32, 32]}]})");
    world.AddAsset("Sprites/Frame", R"({"type": "Sprite", "rect": [0, 0, 64, 64]})");
    world.AddAsset("Scenes/Shop", R"({"type": "Scene", "objects": [
        {"name": "Root", "rectTransform": {}, "components": [{"type": "Canvas"}], "children": [
          {"name": "Coin", "rectTransform": {}, "components": [{"type": "Image", "sprite": "Atlases/Icons[Coin]"}]},
          {"name": "Frame", "rectTransform": {}, "components": [{"type": "Image", "sprite": "Sprites/Frame", "imageType": 3}]},
          {"name": "Blank", "rectTransform": {}, "components": [{"type": "Image", "sprite": null}]},
          {"name": "Lost", "rectTransform": {}, "components": [{"type": "Image", "sprite": "Atlases/Icons[Star]"}]},
          {"name": "Currency", "rectTransform": {}, "components": [{"type": "Image"}, {"type": "Dropdown",
            "options": ["Soft", {"text": "Hard", "image": "Atlases/Icons[Gem]"}, 7], "value": 1,
            "captionImage": "Root/Currency/Icon"}],
           "children": [{"name": "Icon", "rectTransform": {}, "components": [{"type": "Image"}]}]}]}]})");
    // Capturing starts before the load, as the messages checked below are logged while the scene
    // is read.
    testkit::LogCapture logs;
    SceneManager::LoadSceneNow("Scenes/Shop");
    auto* atlas = Resources::Load<SpriteAtlas>("Atlases/Icons");
    auto image = [](const char* path) { return GameObject::Find(path)->GetComponent<Image>(); };
    // Sprites are compared by pointer: the image must hold the atlas's own sprite, not an equal
    // copy.
    EXPECT_EQ(image("Root/Coin")->sprite(), atlas->GetSprite("Coin"));
    EXPECT_EQ(image("Root/Coin")->overrideSprite(), atlas->GetSprite("Coin"));
    EXPECT_EQ(image("Root/Frame")->sprite()->rect(), Rect(0, 0, 64, 64));
    EXPECT_EQ(image("Root/Frame")->type(), Image::Type::Filled);
    EXPECT_EQ(image("Root/Blank")->sprite(), nullptr);
    // A sprite name that the atlas lacks leaves the image empty and logs an error, while a null
    // sprite, as on Blank, is a plain way to have none.
    EXPECT_EQ(image("Root/Lost")->sprite(), nullptr);
    EXPECT_TRUE(logs.Contains("[Sprite] The atlas \"Atlases/Icons\" has no sprite \"Star\"."));

    // Options are texts or text and image; anything else is logged and skipped.
    auto* dropdown = GameObject::Find("Root/Currency")->GetComponent<Dropdown>();
    // The list holds three entries and the number 7 is dropped, so two remain and the saved value
    // 1 selects "Hard".
    ASSERT_EQ(dropdown->options().size(), 2u);
    EXPECT_EQ(dropdown->options()[0].image, nullptr);
    EXPECT_EQ(dropdown->options()[1].text, "Hard");
    EXPECT_EQ(dropdown->options()[1].image, atlas->GetSprite("Gem"));
    EXPECT_TRUE(logs.Contains("[Dropdown] An option of \"Currency\" is neither a text nor an object; skipped."));
    // Reading the scene stores the value without touching the caption; the dropdown's Start, run
    // by this step, puts the chosen option's sprite into the icon.
    world.Step();
    Image* icon = image("Root/Currency/Icon");
    EXPECT_EQ(icon->sprite(), atlas->GetSprite("Gem"));
    EXPECT_TRUE(icon->enabled());
    // "Soft" has no image, so the icon is disabled as well as cleared; an enabled image without a
    // sprite would show as a plain rectangle.
    dropdown->SetValue(0);
    EXPECT_EQ(icon->sprite(), nullptr);
    EXPECT_FALSE(icon->enabled());
}

TEST_F(ControlsTest, TogglesInAGroupKeepOneOn) {
    auto* group = root->AddComponent<ToggleGroup>();
    auto* a = Make<Toggle>("A", {-300, 0});
    auto* b = Make<Toggle>("B", {300, 0});
    // Toggles start on, so B is switched off before both join the group, leaving A as the one that
    // is on. The listeners are added later and do not hear this setup.
    b->SetIsOnWithoutNotify(false);
    a->SetGroup(group);
    b->SetGroup(group);
    std::vector<std::string> seen;
    a->onValueChanged().AddListener([&](bool v) { seen.push_back(std::string("a") + (v ? "1" : "0")); });
    b->onValueChanged().AddListener([&](bool v) { seen.push_back(std::string("b") + (v ? "1" : "0")); });
    // B's centre is at 540 + 300 = 840. Turning B on makes the group turn A off, and A's listener
    // hears of it before B's.
    Tap({840, 960});
    EXPECT_TRUE(b->isOn());
    EXPECT_FALSE(a->isOn());
    EXPECT_EQ(seen, (std::vector<std::string>{"a0", "b1"}));
    // Without switch-off, tapping the one that is on keeps it on.
    Tap({840, 960});
    EXPECT_TRUE(b->isOn());
    group->SetAllowSwitchOff(true);
    // With switch-off allowed, the same tap that was refused before now turns B off and leaves the
    // group with none on.
    Tap({840, 960});
    EXPECT_FALSE(group->AnyTogglesOn());
}

TEST_F(ControlsTest, InputFieldEditsThroughSelectionTypingAndEndOfEdit) {
    auto* label = GameObject::Create("Label")->AddComponent<Text>();
    auto* field = Make<InputField>("Hours");
    field->SetTextComponent(label);
    field->SetContentType(InputFieldBase::ContentType::IntegerNumber);
    std::vector<std::string> ended;
    field->onEndEdit().AddListener([&](std::string t) { ended.push_back(t); });

    Tap({540, 960});
    ASSERT_TRUE(field->isFocused());
    EXPECT_TRUE(TouchScreenKeyboard::visible());
    // Typed text is filtered one character at a time: an integer field takes the leading minus and
    // the digit and drops the x.
    Input::QueueText("-5x");
    world.Step();
    EXPECT_EQ(field->text(), "-5");
    // Starting from "-5", the second minus is refused because it is not at the start, 2 is added,
    // the backspace removes it and 7 is added, giving "-57".
    Input::QueueText("-2\b7");
    world.Step();
    EXPECT_EQ(field->text(), "-57");
    // A tap elsewhere deselects it and ends the edit.
    Tap({10, 10});
    EXPECT_FALSE(field->isFocused());
    EXPECT_FALSE(TouchScreenKeyboard::visible());
    EXPECT_EQ(ended, (std::vector<std::string>{"-57"}));

    // Password fields show asterisks; hidden-keyboard fields keep the platform keyboard away.
    field->SetContentType(InputFieldBase::ContentType::Password);
    field->SetCharacterLimit(4);
    field->SetText("secret");
    // The limit of 4 cuts "secret" to "secr". The field keeps the real text and only the label is
    // masked, with one asterisk per character.
    EXPECT_EQ(field->text(), "secr");
    EXPECT_EQ(label->text(), "****");
    field->SetShouldHideMobileInput(true);
    // The count is taken before the tap and compared after it, so earlier openings in this test do
    // not matter.
    int opened = TouchScreenKeyboard::OpenCount();
    Tap({540, 960});
    EXPECT_TRUE(field->isFocused());
    EXPECT_EQ(TouchScreenKeyboard::OpenCount(), opened);
    // Return submits a single-line field.
    std::vector<std::string> submitted;
    field->onSubmit().AddListener([&](std::string t) { submitted.push_back(t); });
    Input::QueueKeyPress(KeyCode::Return);
    world.Step();
    EXPECT_EQ(submitted, (std::vector<std::string>{"secr"}));
    EXPECT_FALSE(field->isFocused());
}

TEST_F(ControlsTest, RichInputFieldSetTextWithoutNotifyAndSelectionEvents) {
    auto* field = Make<RichInputField>("Name");
    int changes = 0;
    std::vector<std::string> selected;
    field->onValueChanged().AddListener([&](std::string) { ++changes; });
    field->onSelect().AddListener([&](std::string t) { selected.push_back(t); });
    // The silent setter leaves the count at 0, so the single change counted below comes from
    // SetText alone.
    field->SetTextWithoutNotify("Ann");
    EXPECT_EQ(changes, 0);
    field->SetText("Ann\nBee");  // single line: no line feeds
    EXPECT_EQ(field->text(), "AnnBee");
    EXPECT_EQ(changes, 1);
    Tap({540, 960});
    EXPECT_EQ(EventSystem::current()->currentSelectedGameObject(), field->gameObject());
    // The select event carries the text the field holds at that moment, after the line feed was
    // removed.
    EXPECT_EQ(selected, (std::vector<std::string>{"AnnBee"}));
}

TEST_F(ControlsTest, LayoutGroupsPlaceChildrenAndScrollRectScrolls) {
    // A viewport of 400 x 300 with a vertical list of 5 rows of 100 under a top-anchored content.
    GameObject* view = GameObject::Create("View", root->transform());
    auto* viewRect = view->AddComponent<RectTransform>();
    viewRect->SetSizeDelta({400, 300});
    auto* scroll = view->AddComponent<ScrollRect>();
    GameObject* content = GameObject::Create("Content", view->transform());
    auto* contentRect = content->AddComponent<RectTransform>();
    // The content is as wide as the viewport and hangs from its top edge. With the pivot at the
    // top, a growing height extends downwards, and anchored y reads directly as the distance
    // scrolled.
    contentRect->SetAnchorMin({0, 1});
    contentRect->SetAnchorMax({1, 1});
    contentRect->SetPivot({0.5f, 1});
    contentRect->SetSizeDelta({0, 0});
    auto* layout = content->AddComponent<VerticalLayoutGroup>();
    layout->spacing = 10;
    layout->padding = {5, 5, 20, 0};
    layout->childForceExpandHeight = false;
    layout->childControlWidth = true;
    auto* fitter = content->AddComponent<ContentSizeFitter>();
    // The fitter sets the content's height from the layout's preferred height, so the zero height
    // given above is replaced.
    fitter->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
    std::vector<RectTransform*> rows;
    for (int i = 0; i < 5; ++i) {
        auto* r = GameObject::Create("Row" + std::to_string(i), content->transform())->AddComponent<RectTransform>();
        r->SetSizeDelta({50, 100});
        rows.push_back(r);
    }
    scroll->SetContent(contentRect);
    scroll->SetHorizontal(false);
    // Runs the layout at once; the sizes and positions below would otherwise still be the ones set
    // by hand.
    Canvas::ForceUpdateCanvases();
    // Top padding 20, five rows of 100 and four gaps of 10 make 560.
    EXPECT_EQ(contentRect->rect().height, 20 + 5 * 100 + 4 * 10);
    // Anchored positions point at a row's centre. Row 1 lies below the padding of 20 and one row
    // with its gap, 110, and its centre is 50 further down, so y is -180. Its width is 400 less 5
    // on both sides, 390, and 5 + 195 puts its centre at x 200.
    EXPECT_EQ(rows[1]->anchoredPosition(), (Vector2{200, -20 - 110 - 50}));
    EXPECT_EQ(rows[1]->rect().width, 390);
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1);
    // Position 1 is the top and 0 the bottom. At the bottom the content has moved up by the part
    // that does not fit: 560 - 300 = 260.
    scroll->SetVerticalNormalizedPosition(0);
    EXPECT_NEAR(contentRect->anchoredPosition().y, 560 - 300, 1e-3);
    scroll->SetVerticalNormalizedPosition(1);
    EXPECT_NEAR(contentRect->anchoredPosition().y, 0, 1e-3);

    // A grid of 3 columns: the seventh cell starts the third row.
    GameObject* gridObject = GameObject::Create("Grid", root->transform());
    auto* gridRect = gridObject->AddComponent<RectTransform>();
    gridRect->SetSizeDelta({330, 400});
    auto* grid = gridObject->AddComponent<GridLayoutGroup>();
    grid->cellSize = {100, 50};
    grid->spacing = {10, 5};
    grid->constraint = GridLayoutGroup::Constraint::FixedColumnCount;
    grid->constraintCount = 3;
    RectTransform* seventh = nullptr;
    // The pointer is overwritten on each pass and ends on the last cell, the seventh.
    for (int i = 0; i < 7; ++i) seventh = GameObject::Create("Cell", gridObject->transform())->AddComponent<RectTransform>();
    world.Step();
    // Index 6 in three columns is row 2, column 0. Its centre is half a cell, 50, from the left,
    // and two rows of 50 + 5 plus half a cell down: -135.
    EXPECT_EQ(seventh->anchoredPosition(), (Vector2{50, -(2 * 55) - 25}));
    // Three columns and three rows count, although the last row holds one cell: 3 * 100 + 2 * 10
    // by 3 * 50 + 2 * 5.
    EXPECT_EQ(grid->preferredSize(), (Vector2{320, 160}));
}

TEST_F(ControlsTest, ButtonTintsFadeInUnscaledTimeAndLinksAreHitTested) {
    auto* button = Make<Button>("Buy");
    ColorBlock colors;
    colors.pressedColor = Color::red();
    colors.fadeDuration = 0.2f;
    button->SetColors(colors);
    Graphic* target = button->targetGraphic();
    ASSERT_NE(target, nullptr);
    Time::SetTimeScale(0);  // a paused game still animates its buttons
    Input::QueueTouchBegin(0, {540, 960});
    world.Step();
    EXPECT_EQ(button->currentSelectionState(), Selectable::SelectionState::Pressed);
    // The target colour changes as soon as the button is pressed, while the drawn colour follows
    // over the fade. The step of 0.25 s outlasts the fade of 0.2 s, so the drawn colour must have
    // arrived by then.
    EXPECT_EQ(target->crossFadeTarget(), Color::red());
    world.StepSeconds(0.25);
    EXPECT_EQ(target->canvasRendererColor(), Color::red());
    // The new state retargets the fade inside the setter, so no step is needed before the check.
    button->SetInteractable(false);
    EXPECT_EQ(target->crossFadeTarget(), colors.disabledColor);
    Time::SetTimeScale(1);

    // A rich text's links, hit-tested in its own rectangle.
    GameObject* g = GameObject::Create("Terms", root->transform());
    g->AddComponent<RectTransform>()->SetSizeDelta({400, 100});
    auto* text = g->AddComponent<RichText>();
    text->SetText("Read the <link=\"https://example.org/terms\">terms</link> and <link=privacy>privacy</link>.");
    ASSERT_EQ(text->links().size(), 2u);
    EXPECT_EQ(text->links()[0].linkId, "https://example.org/terms");
    EXPECT_EQ(text->links()[1].linkText, "privacy");
    EXPECT_EQ(text->parsedText(), "Read the terms and privacy.");
    // The second link's region is given by hand in the text's own coordinates, with the origin at
    // its centre: x 100 to 180, y -10 to 10. The point 120 right of the centre falls inside and
    // yields index 1; the centre itself hits no link and yields -1.
    text->SetLinkRegions(1, {Rect(100, -10, 80, 20)});
    EXPECT_EQ(TextUtilities::FindIntersectingLink(text, {540 + 120, 960}, nullptr), 1);
    EXPECT_EQ(TextUtilities::FindIntersectingLink(text, {540, 960}, nullptr), -1);
}
