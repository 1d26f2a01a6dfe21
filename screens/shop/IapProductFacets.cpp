#include "screens/shop/IapProductFacets.h"

#include "economy/shop/IapProduct.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneReader.h"
#include "platform/ui/Text.h"
#include "shell/view/Extensions.h"

namespace Fennmoor::Nookhaven::View {

NH_REGISTER_COMPONENT(IapProductCooldownView);
NH_REGISTER_COMPONENT(TemporalIapProductView);

namespace {
// The facets count down in whole seconds of game time.
constexpr float kTick = 1;

void WriteAll(const std::vector<platform::Ref<platform::TextGraphic>>& texts, const std::string& value) {
    for (const auto& text : texts)
        if (text) text->SetText(value);
}
}  // namespace

// ---- cooldown ----

void IapProductCooldownView::DisplayProperty(ICatalogable* product) {
    _claimed.Stop();  // the earlier product is no longer followed
    _product = dynamic_cast<IapProduct*>(product);
    if (!_product) return;
    _claimed = Listen(_product->ProductClaimed, [this] { OnProductClaimed(); });
    CheckAvailability();
}

void IapProductCooldownView::CheckAvailability() {
    IapProduct* product = _product.Get();
    if (!product || !product->HasPurchaseCooldown() || product->CooldownSeconds() <= 0) return;
    if (product->IsAvailable()) {
        CooldownCompleted.Invoke();
        return;
    }
    StopAllCoroutines();
    if (gameObject()->activeInHierarchy()) StartCoroutine(Timer());
}

platform::Routine IapProductCooldownView::Timer() {
    CooldownStarted.Invoke();
    while (true) {
        IapProduct* product = _product.Get();
        if (!product) co_return;
        if (product->IsAvailable()) {
            CheckAvailability();
            co_return;
        }
        WriteAll(_txtRemainingTime, Extensions::DisplayTimeStandard(product->RemainingCooldown()));
        co_await platform::WaitForSeconds{kTick};
    }
}

void IapProductCooldownView::Deserialize(platform::SceneReader& r) {
    r.ReadRefs("_txtRemainingTime", _txtRemainingTime);
    r.ReadEvent("CooldownStarted", CooldownStarted);
    r.ReadEvent("CooldownCompleted", CooldownCompleted);
}

// ---- timed window ----

void TemporalIapProductView::DisplayProperty(ICatalogable* product) {
    _claimed.Stop();  // the earlier product is no longer followed
    StopAllCoroutines();
    _product = dynamic_cast<IapProduct*>(product);
    if (!_product) return;
    _claimed = ListenWhileEnabled(_product->ProductClaimed, [this] { OnProductClaimed(); });
    if (_timerContainer) _timerContainer->SetActive(false);
    const bool available = _product->IsAvailable();
    if (_product->TempType() == TemporalType::None) {
        if (available) ProductAvailable.Invoke();
        else ProductExpired.Invoke();
        return;
    }
    if (_timerContainer) _timerContainer->SetActive(true);
    if (available) {
        if (gameObject()->activeInHierarchy()) StartCoroutine(Timer());
        return;
    }
    UpdateTime(platform::TimeSpan::Zero());
    ProductExpired.Invoke();
}

void TemporalIapProductView::UpdateTime(platform::TimeSpan time) { WriteAll(_txtTimer, Extensions::DisplayTimeStandard(time)); }

platform::Routine TemporalIapProductView::Timer() {
    ProductAvailable.Invoke();
    while (true) {
        IapProduct* product = _product.Get();
        if (!product) co_return;
        if (!product->IsAvailable()) {
            ProductExpired.Invoke();
            co_return;
        }
        UpdateTime(product->GetTimedProductRemainingTime());
        co_await platform::WaitForSeconds{kTick};
    }
}

void TemporalIapProductView::OnProductClaimed() {
    StopAllCoroutines();
    ProductExpired.Invoke();
}

void TemporalIapProductView::OnDisable() { _claimed.Stop(); }

void TemporalIapProductView::Deserialize(platform::SceneReader& r) {
    r.ReadRefs("_txtTimer", _txtTimer);
    r.ReadRef("_timerContainer", _timerContainer);
    r.ReadEvent("ProductExpired", ProductExpired);
    r.ReadEvent("ProductAvailable", ProductAvailable);
}

}  // namespace Fennmoor::Nookhaven::View
