/*
 * Fills the key and value lists by hand, as loading would, and checks that OnAfterDeserialize
 * turns them into map entries.
 */
#include "core/util/VuvodDictionaryStringSceneObject.h"

#include <gtest/gtest.h>

#include "core/util/SerializationError.h"
#include "platform/testing/World.h"

using namespace platform;

TEST(VuvodDictionaryStringSceneObject, MapsNamesToCharactersThroughItsLists) {
    testkit::World world;
    auto* fox = GameObject::Create("Fox")->AddComponent<dialogue::Character>();
    fox->nameText = "Fenna";
    VuvodFramework::VuvodDictionaryStringSceneObject characters;
    characters.keys = {"fox"};
    characters.values = {Ref<dialogue::Character>(fox)};
    characters.OnAfterDeserialize();
    ASSERT_EQ(characters.count("fox"), 1u);
    EXPECT_EQ(characters.at("fox")->NameText(), "Fenna");
    // One key now faces no values, and lists of unequal length make the rebuild throw.
    characters.values.clear();
    EXPECT_THROW(characters.OnAfterDeserialize(), VuvodFramework::SerializationError);
}
