#include "hotel/guests/VisualContainer.h"

#include <gtest/gtest.h>

#include "core/patterns/AddressablesPool.h"
#include "economy/products/GameProduct.h"
#include "hotel/guests/GuestTestSupport.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Transform.h"
#include "platform/testing/LogCapture.h"
#include "platform/testing/World.h"

using namespace platform;
using Fennmoor::AddressableTools::AddressablesPool;
using Fennmoor::Nookhaven::GameProduct;
using Wadewell::VisualContainer;

namespace {
struct VisualContainerTest : ::testing::Test {
    testkit::World world;
    guesttest::GuestWorld content{world};
    VisualContainer* slot = nullptr;
    int loaded = 0;

    // A slot whose template placed a figure in it already, under a holder moved away from the origin.
    void SetUp() override {
        world.AddAsset("Scenes/Slot", R"({"objects":[{"name":"Holder","transform":{"position":[5,0,0]},
            "components":[{"type":"VisualContainer","_currentVisuals":"./Placeholder"}],
            "children":[{"name":"Placeholder"}]}]})");
        SceneManager::LoadSceneNow("Slot");
        slot = GameObject::Find("Holder")->GetComponent<VisualContainer>();
        slot->VisualsLoaded.AddListener([this] { ++loaded; });
    }
    static GameProduct* Product(const std::string& name) { return guesttest::GuestWorld::Guest(name); }
};
}  // namespace

TEST_F(VisualContainerTest, FiguresComeThroughThePoolAndTheLastArrivalStays) {
    world.Step();
    EXPECT_EQ(GameObject::Find("Holder/Placeholder"), nullptr);  // cleared at creation
    EXPECT_EQ(slot->CurrentVisuals(), nullptr);

    // Two loads in flight: each arrival swaps out the figure before it.
    slot->LoadVisuals(Product("Fox"));
    slot->LoadVisuals(Product("Cat"));
    EXPECT_EQ(slot->CurrentVisuals(), nullptr);
    world.Step();
    ASSERT_NE(slot->CurrentVisuals(), nullptr);
    EXPECT_EQ(slot->CurrentVisuals()->Name(), "Cat(Clone)");
    EXPECT_EQ(loaded, 2);
    EXPECT_EQ(AddressablesPool::PooledInstanceCount("Fox-guid"), 1);
    // Placed under the slot by local placement.
    EXPECT_EQ(slot->CurrentVisuals()->transform()->parent(), slot->transform());
    EXPECT_EQ(slot->CurrentVisuals()->transform()->position(), Vector3(5, 0, 0));

    // A pooled figure answers at once.
    GameObject* cat = slot->CurrentVisuals();
    slot->LoadVisuals(Product("Fox"));
    EXPECT_EQ(slot->CurrentVisuals()->Name(), "Fox(Clone)");
    EXPECT_EQ(loaded, 3);
    EXPECT_FALSE(cat->activeSelf());
    EXPECT_EQ(AddressablesPool::PooledInstanceCount("Cat-guid"), 1);

    // Released, it goes back to the pool; unloaded, it is destroyed.
    Ref<GameObject> fox = slot->CurrentVisuals();  // a handle: the figure is freed once unloaded
    slot->ReleaseCurrentVisuals();
    EXPECT_EQ(slot->CurrentVisuals(), nullptr);
    EXPECT_EQ(AddressablesPool::PooledInstanceCount("Fox-guid"), 1);
    slot->ReleaseCurrentVisuals();  // nothing shown: nothing happens
    slot->LoadVisuals(Product("Fox"));
    EXPECT_EQ(slot->CurrentVisuals(), fox);
    slot->UnloadVisuals();
    world.Step();
    EXPECT_EQ(slot->CurrentVisuals(), nullptr);
    EXPECT_TRUE(fox.WasDestroyed());
}

TEST_F(VisualContainerTest, BadRequestsAreLoggedAndAFigureForAGoneSlotGoesBack) {
    testkit::LogCapture log;
    slot->LoadVisuals(static_cast<Fennmoor::Nookhaven::IDrawable*>(nullptr));
    slot->LoadVisuals(static_cast<const Fennmoor::Nookhaven::Data::DrawableData*>(nullptr));
    EXPECT_EQ(log.Lines(LogLevel::Error).size(), 2u);
    EXPECT_EQ(loaded, 0);

    // The slot (not its object) goes while the figure loads: the figure is not left behind.
    slot->LoadVisuals(Product("Fox"));
    Object::DestroyImmediate(slot);
    world.Step();
    EXPECT_EQ(AddressablesPool::PooledInstanceCount("Fox-guid"), 1);
}
