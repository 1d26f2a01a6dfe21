/*
 * Puts payments and dirt from the object pool on the ground and keeps what lies there in
 * _activeDrops, under a key made of the zone's name and the kind. The pool is asked with the same
 * key, so a drop's pool record leads back to its list. Dropping places the object, lists it and
 * then raises the events; collecting takes drops off the list before it pays out, recycles them
 * and raises DropsCollected.
 */
#include "hotel/drops/DropsManager.h"

#include <algorithm>

#include "economy/products/CurrencyType.h"
#include "hotel/drops/Drop.h"
#include "hotel/drops/DroppedCurrency.h"
#include "platform/engine/SceneReader.h"
#include "platform/render2d/Quaternion.h"
#include "platform/system/Log.h"
#include "platform/system/Random.h"
#include "shell/view/PoolManager.h"

namespace Wadewell {

NH_REGISTER_COMPONENT(DropsManager);

namespace {

// Puts a drop object at (x, y, 0), unrotated.
void Place(platform::GameObject* object, platform::Vector2 position) {
    object->transform()->SetPosition({position.x, position.y, 0});
    object->transform()->SetRotation(platform::Quaternion::identity());
}

// Back to the pool it came from; an object without a pool record is only hidden.
void ReturnToPool(platform::GameObject* object) {
    if (auto* record = object->GetComponent<RecycledObject>()) {
        record->Recycle();
        return;
    }
    platform::Log::Error("[DropsManager] The drop " + object->Name() + " has no pool record; it is hidden instead of recycled.");
    object->SetActive(false);
}

}  // namespace

Drop* DropsManager::DropPayment(double amount, platform::Vector2 position, platform::GameObject* parent) {
    if (!parent) {
        platform::Log::Error("[DropsManager] A payment of " + std::to_string(amount) + " has no zone to fall in; nothing is dropped.");
        return nullptr;
    }
    // A zone named "Lobby" gives "Lobbypay"; zones with equal names share one list.
    const std::string key = parent->Name() + "pay";
    platform::GameObject* coin = PoolManager::Instance()->GetRecycledObject(key, _softCurrencyPrefab.Get(), parent->transform());
    if (!coin) {
        platform::Log::Error("[DropsManager] There is no coin template; the payment in " + parent->Name() + " is not dropped.");
        return nullptr;
    }
    // A reused coin can still have the place and amount of its last use, so both are set on every
    // drop.
    Place(coin, position);
    auto* currency = coin->GetComponent<DroppedCurrency>();
    if (!currency) {
        platform::Log::Error("[DropsManager] The coin template has no DroppedCurrency; the payment in " + parent->Name() +
                             " is not dropped.");
        // The coin is in no list yet; left out, it would lie in the zone without being counted.
        ReturnToPool(coin);
        return nullptr;
    }
    currency->SetPayment(amount, Fennmoor::Nookhaven::CurrencyType::SoftCurrency);
    // Listed only once the payment is set, because this raises DropDropped and its listeners may
    // read the amount. PaymentDropped follows it.
    AddActiveDrop(key, currency);
    PaymentDropped.Invoke(key);
    return currency;
}

Drop* DropsManager::DropDirt(platform::Vector2 position, platform::GameObject* parent) {
    if (!parent) {
        platform::Log::Error("[DropsManager] Dirt has no zone to fall in; nothing is dropped.");
        return nullptr;
    }
    const std::string key = parent->Name() + "dirt";
    // Drawn every time, even when a recycled dirt object is reused.
    const int pick = platform::Random::Range(0, static_cast<int>(_dirtPrefabs.size()));
    // Without templates the pick goes unused and the pool gets null. When the pool reuses an
    // object, the dirt that appears need not match the pick.
    const platform::GameObjectTemplate* original = _dirtPrefabs.empty() ? nullptr : _dirtPrefabs[static_cast<size_t>(pick)];
    platform::GameObject* dirt = PoolManager::Instance()->GetRecycledObject(key, original, parent->transform());
    if (!dirt) {
        platform::Log::Error("[DropsManager] There is no dirt template; no dirt is dropped in " + parent->Name() + ".");
        return nullptr;
    }
    Place(dirt, position);
    auto* drop = dirt->GetComponent<Drop>();
    if (!drop) {
        platform::Log::Error("[DropsManager] The dirt template " + dirt->Name() + " has no Drop; it is not dropped.");
        ReturnToPool(dirt);
        return nullptr;
    }
    AddActiveDrop(key, drop);
    GarbageDropped.Invoke();
    return drop;
}

void DropsManager::AddActiveDrop(const std::string& key, Drop* drop) {
    _activeDrops[key].push_back(drop);
    DropDropped.Invoke(key);
}

std::string DropsManager::PoolKeyOf(Drop* drop) const {
    if (auto* record = drop->GetComponent<RecycledObject>()) return record->Type;
    // Without a record, each list is searched for the drop itself.
    for (const auto& [key, list] : _activeDrops)
        for (const auto& listed : list)
            if (listed.Get() == drop) {
                platform::Log::Error("[DropsManager] The drop " + drop->gameObject()->Name() +
                                     " has no pool record; it is collected under \"" + key + "\", where it is listed.");
                return key;
            }
    // Empty means neither recorded nor listed, and CollectDrop then refuses the drop.
    return {};
}

void DropsManager::CollectDrop(Drop* drop, bool useBatch, bool callCollect) {
    if (!drop) return;
    const std::string key = PoolKeyOf(drop);
    if (key.empty()) {
        platform::Log::Error("[DropsManager] The drop " + drop->gameObject()->Name() +
                             " has no pool record and is not listed; it is not collected.");
        return;
    }
    // Chosen drops are moved out of the list before any payout, so a payout or listener that calls
    // back into the manager neither disturbs the loop nor finds them still listed.
    DropList batch;
    if (auto it = _activeDrops.find(key); it != _activeDrops.end()) {
        DropList& list = it->second;
        if (useBatch) {
            const platform::Vector3 at = drop->transform()->position();
            const platform::Vector2 centre{at.x, at.y};
            for (auto e = list.begin(); e != list.end();) {
                Drop* listed = e->Get();
                if (!listed) {
                    e = list.erase(e);  // destroyed meanwhile: nothing to collect
                    continue;
                }
                const platform::Vector3 p = listed->transform()->position();
                // Measured from the tapped drop, not from neighbour to neighbour: with coins at x
                // 0, 1 and 2 and a _distanceBatch of 1, tapping the first takes the first two.
                if (platform::Vector2::Distance(centre, {p.x, p.y}) <= _distanceBatch) {
                    batch.push_back(listed);
                    e = list.erase(e);
                } else {
                    ++e;
                }
            }
        } else {
            // A lone collection leaves the neighbours listed and on the ground.
            std::erase_if(list, [drop](const platform::Ref<Drop>& listed) { return listed.Get() == drop; });
        }
    }
    // Alone, the drop is taken even if it was not listed. In a batch it comes in through the list,
    // at distance 0 from itself, so one already taken off is not paid twice.
    if (!useBatch) batch.push_back(drop);

    for (const platform::Ref<Drop>& collected : batch) {
        if (callCollect && collected) collected->CollectDrop();
        // Tested again because the payout may have destroyed the drop.
        if (collected) ReturnToPool(collected->gameObject());
    }
    // Raised once per call, however many drops were taken, even none.
    DropsCollected.Invoke(key);
}

// Returns the live list, which changes as drops come and go, so copy it before collecting while
// looping over it. An unknown key gets a shared empty list, since the reference must outlive the
// call.
const DropsManager::DropList& DropsManager::GetAllDrops(const std::string& key) const {
    static const DropList none;
    auto it = _activeDrops.find(key);
    return it == _activeDrops.end() ? none : it->second;
}

Drop* DropsManager::GetRandomDrop(const std::string& key) const {
    auto it = _activeDrops.find(key);
    if (it == _activeDrops.end() || it->second.empty()) return nullptr;
    // This can be null too: a destroyed drop stays listed until a batch collection under the same
    // key removes it.
    return it->second[static_cast<size_t>(platform::Random::Range(0, static_cast<int>(it->second.size())))].Get();
}

// Counts list entries, including destroyed drops not yet removed.
int DropsManager::GetDropsCount(const std::string& key) const {
    auto it = _activeDrops.find(key);
    return it == _activeDrops.end() ? 0 : static_cast<int>(it->second.size());
}

void DropsManager::Deserialize(platform::SceneReader& reader) {
    SceneSingleton::Deserialize(reader);
    reader.ReadEvent("PaymentDropped", PaymentDropped);
    reader.ReadEvent("GarbageDropped", GarbageDropped);
    reader.ReadEvent("DropsCollected", DropsCollected);
    reader.ReadEvent("DropDropped", DropDropped);
    reader.ReadAsset("_softCurrencyPrefab", _softCurrencyPrefab);
    reader.ReadAssets("_dirtPrefabs", _dirtPrefabs);
    reader.Read("_distanceBatch", _distanceBatch);
}

}  // namespace Wadewell
