/*
 * Checks product records from three sides: loaded through a whole product asset, read alone from
 * small JSON texts for their validity rules, and changed in code for the event or the text that
 * results. The cases that load an asset, raise the drawable event or ask for localized text create
 * a World first; the validity case needs none.
 */
#include "economy/products/GameProduct.h"

#include <gtest/gtest.h>

#include "economy/products/SkillData.h"
#include "economy/shop/IapProduct.h"
#include "economy/products/ProductTestSupport.h"
#include "platform/engine/Resources.h"
#include "platform/testing/World.h"
#include "shell/localization/Localization.h"

using namespace platform;
using namespace Fennmoor::Nookhaven;

TEST(GameProductTest, AProductAssetCarriesItsRecords) {
    testkit::World world;
    world.AddAsset("Shop/Offer", R"({"type":"IapProduct","_nameData":{"_name":"OfferName"}})");
    // Each nested object feeds one record, while `_bundle` is a path that has to lead to the offer
    // added above.
    world.AddAsset("Products/Lamp", R"({"type":"GameProduct",
        "_nameData":{"_name":"LampName","_description":"LampInfo"},
        "_drawableData":{"_inGameVisuals":"Visuals/Lamp","_icon":"Atlases/Icons[lamp]"},
        "_purchaseData":{"_price":120,"_currencyType":1},
        "_reputationData":{"_reputationIncrease":15,"_tipsIncrease":2.5,"_storageAmount":40,"_extraIncome":3,
                           "_visitsConversion":0.25,"_fishingSkills":1.5},
        "_bundle":"Shop/Offer"})");
    auto* lamp = Resources::Load<GameProduct>("Products/Lamp");
    ASSERT_NE(lamp, nullptr);
    EXPECT_EQ(lamp->NameData().Name(), "LampName");
    EXPECT_EQ(lamp->NameData().Description(), "LampInfo");
    EXPECT_EQ(lamp->DrawableData()->InGameVisuals().AssetGUID(), "Visuals/Lamp");
    EXPECT_EQ(lamp->DrawableData()->Icon().RuntimeKey(), "Atlases/Icons[lamp]");
    EXPECT_EQ(lamp->PurchaseData().Price(), 120);
    // The asset stores the currency as its number, and 1 is HardCurrency.
    EXPECT_EQ(lamp->PurchaseData().CurrencyType(), CurrencyType::HardCurrency);
    const auto& rep = lamp->ReputationData();
    EXPECT_EQ(rep.ReputationIncrease(), 15);
    EXPECT_EQ(rep.TipsIncrease(), 2.5);
    EXPECT_EQ(rep.StorageAmount(), 40);
    EXPECT_EQ(rep.ExtraIncome(), 3);
    // These two fields are floats while the four above are doubles, hence the float comparison.
    EXPECT_FLOAT_EQ(rep.VisitsConversion(), 0.25f);
    EXPECT_FLOAT_EQ(rep.FishingSkills(), 1.5f);
    ASSERT_NE(lamp->Bundle(), nullptr);
    EXPECT_EQ(lamp->Bundle()->NameData().Name(), "OfferName");
    EXPECT_TRUE(lamp->SubCatalog().empty());  // a leaf of any catalog

    // The price is the product's own record: a change through the facet stays with the product.
    IPurchaseable* purchaseable = lamp;
    // PurchaseData() hands out a reference, so the 120 in the lamp itself becomes 90; a facet that
    // returned a copy would leave it at 120.
    purchaseable->PurchaseData().SetPrice(90);
    EXPECT_EQ(lamp->PurchaseData().Price(), 90);
}

TEST(GameProductTest, RecordsTellWhetherTheyAreValid) {
    using producttest::ReadRecord;
    // One visible character in either field is enough: a blank name with "Info" passes, but spaces
    // and tabs in both fields, or no fields at all, fail.
    struct Case {
        const char* name;
        bool valid;
    } names[] = {{R"({"_name":"Key"})", true},
                 {R"({"_name":"  ","_description":"Info"})", true},
                 {R"({"_name":" \t","_description":" "})", false},
                 {R"({})", false}};
    for (const Case& c : names) EXPECT_EQ(ReadRecord<Data::NameData>(c.name).IsValid(), c.valid) << c.name;
    // Zero is the lowest valid price. The -1 is kept in the record after the read, which is why
    // IsValid can still report it.
    EXPECT_TRUE(ReadRecord<Data::PurchaseData>(R"({"_price":0})").IsValid());
    EXPECT_FALSE(ReadRecord<Data::PurchaseData>(R"({"_price":-1})").IsValid());
    EXPECT_FALSE(ReadRecord<Data::DrawableData>(R"({})").IsValid());
    EXPECT_TRUE(ReadRecord<Data::DrawableData>(R"({"_icon":"Icons/Lamp"})").IsValid());
}

TEST(GameProductTest, SettingTheDrawableAgainStillTellsListeners) {
    testkit::World world;
    GameProduct product;
    std::vector<const Data::DrawableData*> seen;
    product.DrawableChanged().Subscribe([&](const Data::DrawableData* d) { seen.push_back(d); });
    // The product gets its own record back, so nothing differs, yet both calls must raise the
    // event.
    product.SetDrawableData(*product.DrawableData());
    product.SetDrawableData(*product.DrawableData());
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0], product.DrawableData());
}

TEST(GameProductTest, SkillPropertiesAreListedInOrderWithHalfEvenPercentages) {
    testkit::World world;
    const std::string sec = Lexmere::Localization::Get("AbbreviationSecond");
    Data::SkillData skill;
    EXPECT_TRUE(skill.GetPropertiesAsText().empty());

    skill.SetDuration(1.5f);
    skill.SetCoolDown(10);
    skill.SetAmount(25);
    skill.SetPercentage(0.125f);  // 12.5 rounds to the even 12
    using P = std::vector<std::pair<std::string, std::string>>;
    EXPECT_EQ(skill.GetPropertiesAsText(),
              (P{{"InfoTxtDuration", "1.5 " + sec}, {"InfoTxtCoolDown", "10 " + sec}, {"Amount", "25"}, {"InfoTxtBonus", "12%"}}));

    Data::SkillData bonusOnly;
    // 37.5 lies halfway between 37 and 38 and goes to the even 38. Together with 12.5 giving 12,
    // this rules out a rounding that takes halves always up or always down. The unset fields add
    // no entries.
    bonusOnly.SetPercentage(0.375f);
    EXPECT_EQ(bonusOnly.GetPropertiesAsText(), (P{{"InfoTxtBonus", "38%"}}));
}
