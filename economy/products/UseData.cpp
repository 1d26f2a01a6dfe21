/*
 * Keeps an in-use flag and tells listeners when it changes. Changes are judged against the stored
 * flag alone, not the default, so an item in use by default still raises the event when its flag
 * flips.
 */
#include "economy/products/UseData.h"

#include "platform/engine/AssetReader.h"

namespace Fennmoor::Nookhaven::Data {

void UseData::SetIsInUse(bool value) {
    if (value == _isInUse) return;
    _isInUse = value;
    _useStateChanged.Raise(*this);
}

void UseData::SetUsing(bool isUsing, bool shouldNotify) {
    if (shouldNotify) SetIsInUse(isUsing);
    else _isInUse = isUsing;
}

platform::EventHandle UseData::SubscribeUseStateChanged(Listener listener) {
    return _useStateChanged.SubscribeAndCall(std::move(listener), *this);
}

platform::EventHandle UseData::SubscribeSilently(Listener listener) { return _useStateChanged.Subscribe(std::move(listener)); }

void UseData::Read(const platform::AssetReader& r) { r.Read("_useByDefault", _useByDefault); }

}  // namespace Fennmoor::Nookhaven::Data
