/*
 * Tests the enumeration classes, the number ranges and the extension helpers. Three small
 * enumerations with deliberately clashing IDs drive the first tests, covering lookup, the filling
 * in of names, equality, hashing, ordering and text. The remaining tests cover range bounds and
 * random values, text conversion, transform resets and cloning.
 */
#include "core/util/Enumeration.h"

#include <gtest/gtest.h>

#include <unordered_set>

#include "core/util/ExtensionMethods.h"
#include "core/util/Ranges.h"
#include "platform/engine/GameObject.h"
#include "platform/testing/World.h"

using namespace platform;
using namespace ZQV_Framework;

namespace {

// The IDs skip 2, repeat 1 and include a member without a name, which gives each lookup rule a
// case.
class Fruit : public EnumerationOf<Fruit> {
public:
    static constexpr std::string_view FullTypeName = "Orchard.Fruit";
    using EnumerationOf::EnumerationOf;
    static const Fruit Apple, Pear, Plum, Fig, PearAgain, Nameless;
    // This order, not that of the definitions below, decides which of two equal IDs is found: Pear
    // stands before PearAgain.
    static std::vector<const Fruit*> DeclaredMembers() { return {&Apple, &Pear, &Plum, &Fig, &PearAgain, &Nameless}; }
};
// IDs need not be consecutive; with equal IDs or names the first declared wins.
inline const Fruit Fruit::Apple{0, "Apple"};
inline const Fruit Fruit::Pear{1, "Pear"};
inline const Fruit Fruit::Plum{3, "Plum"};
inline const Fruit Fruit::Fig{4, "Fig"};
inline const Fruit Fruit::PearAgain{1, "Pear"};
inline const Fruit Fruit::Nameless{9, ""};

// A further enumeration derived from a concrete one: only its own members count.
class WildFruit : public Fruit {
public:
    static constexpr std::string_view FullTypeName = "Orchard.WildFruit";
    using Fruit::Fruit;
    // Without this override, Type() would return Fruit's descriptor, and a WildFruit would be
    // hashed, printed and given a missing name as a Fruit.
    const EnumerationType* Type() const override { return &EnumerationType::Of<WildFruit>(); }
    static const WildFruit Sloe;
    static std::vector<const WildFruit*> DeclaredMembers() { return {&Sloe}; }
};
// Shares ID 1 with Fruit::Pear, so only the class tells them apart.
inline const WildFruit WildFruit::Sloe{1, "Sloe"};

// Repeats the IDs 0 and 1 of Fruit in an unrelated class.
class Colour : public EnumerationOf<Colour> {
public:
    static constexpr std::string_view FullTypeName = "Orchard.Colour";
    using EnumerationOf::EnumerationOf;
    static const Colour Red, Green;
    static std::vector<const Colour*> DeclaredMembers() { return {&Red, &Green}; }
};
inline const Colour Colour::Red{0, "Red"};
inline const Colour Colour::Green{1, "Green"};

}  // namespace

TEST(EnumerationTest, LooksUpMembersByIdAndNameInDeclarationOrder) {
    auto members = Enumeration::GetMerbersOf<Fruit>();
    ASSERT_EQ(members.size(), 6u);
    EXPECT_EQ(members[2], &Fruit::Plum);
    EXPECT_EQ(Enumeration::GetMemberByID<Fruit>(3), &Fruit::Plum);
    EXPECT_EQ(Enumeration::GetMemberByID<Fruit>(1), &Fruit::Pear);  // first of the equal IDs
    EXPECT_EQ(Enumeration::GetMemberByID<Fruit>(2), nullptr);
    EXPECT_EQ(Enumeration::GetMemberByName<Fruit>("Pear"), &Fruit::Pear);
    EXPECT_EQ(Enumeration::GetMemberByName<Fruit>("pear"), nullptr);  // case-sensitive
    // The untyped overload takes the descriptor, obtained here from a member through the virtual
    // Type().
    EXPECT_EQ(Enumeration::GetMemberByID(Fruit::Fig.Type(), 4), &Fruit::Fig);
    EXPECT_EQ(Enumeration::GetMemberByID(nullptr, 4), nullptr);

    // Declared-only: the derived class has its own members, not the base's.
    auto wild = Enumeration::GetMerbersOf<WildFruit>();
    ASSERT_EQ(wild.size(), 1u);
    EXPECT_EQ(wild[0], &WildFruit::Sloe);
    EXPECT_EQ(Enumeration::GetMemberByName<WildFruit>("Apple"), nullptr);
    EXPECT_TRUE(Enumeration::GetAllDefinitions().empty());
}

TEST(EnumerationTest, UnnamedInstanceTakesItsNameFromTheDeclaredMember) {
    // Equality needs the ID alone, so it already holds while the name is still empty. The first
    // Name() call copies "Plum" into this object, and the second returns the stored copy.
    Fruit pending{3, ""};
    EXPECT_TRUE(pending == Fruit::Plum);
    EXPECT_EQ(pending.Name(), "Plum");
    EXPECT_EQ(pending.Name(), "Plum");

    // No declared member has ID 42, so the name stays empty and no error is raised.
    Fruit unknown{42, ""};
    EXPECT_EQ(unknown.Name(), "");
    EXPECT_EQ(Fruit::Nameless.Name(), "");  // a member declared without a name has nothing to copy
    // An empty search text is matched like any other name, and Nameless is the first member whose
    // name stays empty.
    EXPECT_EQ(Enumeration::GetMemberByName<Fruit>(""), &Fruit::Nameless);
}

TEST(EnumerationTest, EqualityHashOrderingAndText) {
    EXPECT_TRUE(Enumeration::AreEqual(nullptr, nullptr));
    EXPECT_FALSE(Enumeration::AreEqual(&Fruit::Apple, nullptr));
    EXPECT_FALSE(Enumeration::AreEqual(nullptr, &Fruit::Apple));
    // Two distinct objects with ID 1, so the result comes from Equals and not from the pointer
    // comparison.
    EXPECT_TRUE(Enumeration::AreEqual(&Fruit::Pear, &Fruit::PearAgain));

    // Names play no part; the run-time class does.
    Fruit renamed{0, "Other"};
    EXPECT_TRUE(renamed == Fruit::Apple);
    // Both have ID 0; the class alone makes them differ.
    EXPECT_TRUE(Fruit::Apple != Colour::Red);
    // Inheritance doesn't count: the run-time classes must match exactly, even with ID 1 on both
    // sides.
    EXPECT_FALSE(Fruit::Pear.Equals(&WildFruit::Sloe));
    EXPECT_FALSE(Fruit::Apple.Equals(nullptr));

    EXPECT_EQ(Fruit::Apple.GetHashCode(), renamed.GetHashCode());
    // For ID 0 the product is 0, which leaves just the hashes of the two full names to differ.
    EXPECT_NE(Fruit::Apple.GetHashCode(), Colour::Red.GetHashCode());
    EXPECT_EQ(Fruit::Plum.GetHashCode(), (3 * 397) ^ Fruit::Plum.Type()->GetHashCode());
    Fruit big{0x7FFFFFFF, "Big"};  // the product wraps in 32 bits
    EXPECT_EQ(big.GetHashCode(),
              static_cast<int32_t>((0x7FFFFFFFu * 397u) ^ static_cast<uint32_t>(big.Type()->GetHashCode())));
    // Uses the std::hash specialisation for enumeration classes together with operator==. Pear and
    // PearAgain count as one key, so three entries leave two.
    std::unordered_set<Fruit> set{Fruit::Apple, Fruit::Pear, Fruit::PearAgain};
    EXPECT_EQ(set.size(), 2u);

    EXPECT_EQ(Fruit::Pear.CompareTo(&Fruit::Plum), -1);
    EXPECT_EQ(Fruit::Plum.CompareTo(&Fruit::Pear), 1);
    // Ordering looks at the ID only, so distinct objects can compare as 0.
    EXPECT_EQ(Fruit::Pear.CompareTo(&Fruit::PearAgain), 0);
    EXPECT_THROW(Fruit::Pear.CompareTo(nullptr), std::invalid_argument);

    EXPECT_EQ(Fruit::Fig.ToString(), "Orchard.Fruit, ID: 4, Name: Fig");
    // ToString reads the name through Name(), which fills it in from Plum.
    EXPECT_EQ(Fruit(3, "").ToString(), "Orchard.Fruit, ID: 3, Name: Plum");
}

TEST(RangeTest, BoundsLengthAndRandomValues) {
    testkit::World world;
    // Equal bounds yield the bound itself, although the upper bound of an integer range is
    // otherwise not drawn.
    IntRange same(3, 3);
    EXPECT_EQ(same.GetRandomValue(), 3);
    // InRange accepts the upper bound 2, but random values are 0 or 1. The length is 2 - 0 = 2,
    // not the three values that InRange accepts.
    IntRange two(0, 2);
    EXPECT_TRUE(two.InRange(2));
    EXPECT_FALSE(two.InRange(3));
    EXPECT_EQ(two.Lenght(), 2);
    bool seen[2] = {false, false};
    for (int i = 0; i < 200; ++i) {
        int v = two.GetRandomValue();
        // Must stop the test on a bad value, because v indexes the two-element array on the next
        // line.
        ASSERT_TRUE(v == 0 || v == 1) << v;
        seen[v] = true;
    }
    // If both values are equally likely, the chance that 200 draws miss one of them is 2 to the
    // power -199.
    EXPECT_TRUE(seen[0] && seen[1]);

    FloatRange f(-1.5f, 2.5f);
    EXPECT_FLOAT_EQ(f.Lenght(), 4.0f);
    EXPECT_TRUE(f.InRange(-1.5f));
    EXPECT_TRUE(f.InRange(2.5f));
    for (int i = 0; i < 200; ++i) ASSERT_TRUE(f.InRange(f.GetRandomValue()));
    EXPECT_EQ(FloatRange().Lenght(), 0.0f);
}

TEST(ExtensionMethodsTest, TextHelpers) {
    struct Case {
        std::string in, title, camel, titleLower, pascal;
    };
    // Spacing is part of the expectation. ToTitleLowerCase is not just the title in lower case:
    // "Level2" becomes "Level 2" but "level  2" with two spaces, and "item12" also has its digits
    // split. The last row needs case conversion beyond ASCII.
    const Case cases[] = {
        {"myVariable2Name", "My Variable 2 Name", "myVariable2Name", "my variable  2 name", "MyVariable2Name"},
        {"ABCdef", "ABCdef", "aBCdef", "abcdef", "ABCdef"},
        {"Level2", "Level 2", "level2", "level  2", "Level2"},
        {"item12", "Item 12", "item12", "item  1 2", "Item12"},
        {"Hello World", "Hello World", "hello World", "hello world", "HelloWorld"},
        {"hello  world", "Hello  world", "hello  world", "hello  world", "Hello World"},
        {"émileZola", "Émile Zola", "émileZola", "émile zola", "ÉmileZola"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ExtensionMethods::ToTitleCase(c.in), c.title) << c.in;
        EXPECT_EQ(ExtensionMethods::ToCamelCase(c.in), c.camel) << c.in;
        EXPECT_EQ(ExtensionMethods::ToTitleLowerCase(c.in), c.titleLower) << c.in;
        EXPECT_EQ(ExtensionMethods::ToPascalCase(c.in), c.pascal) << c.in;
    }
    EXPECT_EQ(ExtensionMethods::SplitByCapital("HelloWorld"), "Hello World");
    // Splits before each capital, whereas ToTitleCase leaves the run in "ABCdef" together.
    EXPECT_EQ(ExtensionMethods::SplitByCapital("aBC"), "a B C");
    // Empty input gives no value here, while the two helpers below return an empty string.
    EXPECT_EQ(ExtensionMethods::SplitByCapital(""), std::nullopt);
    EXPECT_EQ(ExtensionMethods::ToTitleCase(""), "");
    EXPECT_EQ(ExtensionMethods::ToCamelCase(""), "");
}

TEST(ExtensionMethodsTest, TransformResetsAndClone) {
    testkit::World world;
    GameObject* parent = GameObject::Create("P");
    parent->transform()->SetPosition({5, 0, 0});
    // The parent's offset and scale make the two resets distinguishable. To reach world position 0
    // the child needs local x = -2.5, since 5 + 2 * -2.5 = 0, whereas a local reset puts it at the
    // parent's position.
    parent->transform()->SetLocalScale({2, 2, 2});
    GameObject* child = GameObject::Create("C", parent->transform());
    Transform* t = child->transform();
    t->SetLocalPosition({1, 2, 3});
    t->SetLocalEulerAngles({0, 90, 0});
    t->SetLocalScale({3, 3, 3});

    ExtensionMethods::GlobalReset(t);
    EXPECT_TRUE(t->position() == Vector3::zero());
    EXPECT_TRUE(t->rotation() == Quaternion::identity());
    // Scale is reset in local terms even by GlobalReset; the parent's factor of 2 still applies.
    EXPECT_TRUE(t->localScale() == Vector3::one());

    t->SetLocalPosition({1, 2, 3});
    ExtensionMethods::LocalReset(t);
    EXPECT_TRUE(t->localPosition() == Vector3::zero());
    EXPECT_TRUE(t->position() == Vector3(5, 0, 0));

    struct Holder {
        int n;
        std::shared_ptr<int> shared;
    };
    Holder h{4, std::make_shared<int>(7)};
    auto copy = ExtensionMethods::CloneObject(&h);
    EXPECT_EQ(copy->n, 4);
    // Compares the pointers, not the integers: the clone is shallow and shares the object that the
    // original points to.
    EXPECT_EQ(copy->shared, h.shared);
    // The type has to be spelled out because nullptr gives the template nothing to deduce it from.
    EXPECT_EQ(ExtensionMethods::CloneObject<Holder>(nullptr), nullptr);
}
