/*
 * Fills a scroll view with items by finding or opening a row with room and placing a reused or new
 * item in it. Clearing runs the same path backwards: items leave their rows, then the rows leave
 * the rows parent, and both wait in queues for the next fill. The list of current rows decides
 * what clearing takes away, while the children of the rows parent decide where the next item goes.
 * The simple variant shares the item queue but skips the rows.
 */
#include "shell/ui/CustomGrid.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/SceneReader.h"
#include "platform/system/Log.h"
#include "platform/ui/LayoutGroup.h"

namespace Fennmoor::Framework::UI {

using platform::GameObject;
using platform::Transform;

NH_REGISTER_COMPONENT(CustomGrid);
namespace {
// ClearGrid is virtual, so a call through the pointer registered here reaches the override when
// the object is a SimpleCustomGrid.
void RegisterGridMethods() {
    using R = platform::ComponentRegistry;
    R::RegisterMethod("CustomGrid", "ClearGrid", &CustomGrid::ClearGrid);
    R::RegisterMethod("CustomGrid", "ShowMessage", &CustomGrid::ShowMessage);
    R::RegisterMethod("CustomGrid", "SetMessageAfterColumn", &CustomGrid::SetMessageAfterColumn);
}

// The layout group is what tells a row from the message row. A row template without one would not
// be recognized, and each item would then open a new row.
bool IsRow(const Transform* t) { return t->gameObject()->GetComponent<platform::HorizontalLayoutGroup>() != nullptr; }
}  // namespace
NH_STATIC_INIT(RegisterGridMethods);

void CustomGrid::Start() {
    // ShowMessage sets _changed, so a message shown or hidden before Start keeps that state.
    if (!_changed) ShowMessage(false);
}

void CustomGrid::OnEnable() { ScrollToTop(); }

bool CustomGrid::HasRowsParent() const {
    if (_rowsParent) return true;
    platform::Log::Error("[CustomGrid] \"" + gameObject()->Name() + "\" has no rows parent; no item is added.");
    return false;
}

void CustomGrid::ScrollToTop() {
    if (_scrollRect) _scrollRect->SetVerticalNormalizedPosition(1);
}

// Needs a rows parent, which AddItemToGrid checks first. When a row sits last, only that row is
// considered: with 3 columns it takes an item while it holds 2, and at 3 a new row is opened. Null
// means that no row could be made.
Transform* CustomGrid::RowWithRoom() {
    Transform* parent = _rowsParent.Get();
    if (parent->childCount() == 0) return GetNewRow();
    Transform* last = parent->GetChild(parent->childCount() - 1);
    if (IsRow(last)) return last->childCount() >= _columns ? GetNewRow() : last;
    // The message row sits last: the last row that still has room, else a new row after it.
    for (int i = parent->childCount() - 1; i >= 0; --i) {
        Transform* child = parent->GetChild(i);
        if (IsRow(child) && child->gameObject()->activeInHierarchy() && child->childCount() < _columns) return child;
    }
    return GetNewRow();
}

GameObject* CustomGrid::AddItemToGrid() {
    if (!HasRowsParent()) return nullptr;
    // The row comes before the item, so a missing row template does not use up an idle item.
    Transform* row = RowWithRoom();
    if (!row) return nullptr;
    GameObject* item = GetNewItem();
    if (!item) return nullptr;
    item->transform()->SetParent(row, false);
    return item;
}

// Rows that ClearGrid put away were emptied first, so a reused one starts without items.
Transform* CustomGrid::GetNewRow() {
    Transform* row = nullptr;
    while (!row && !_recycledRows.empty()) {
        row = _recycledRows.front().Get();  // a row destroyed meanwhile is dropped
        _recycledRows.pop_front();
    }
    if (row) {
        row->SetParent(_rowsParent.Get(), false);
        row->gameObject()->SetActive(true);
    } else {
        if (!_rowTemplate) {
            platform::Log::Error("[CustomGrid] \"" + gameObject()->Name() + "\" has no row template; no row is made.");
            return nullptr;
        }
        GameObject* made = platform::Instantiate(_rowTemplate, _rowsParent.Get());
        if (!made) return nullptr;
        row = made->transform();
    }
    _currentRows.emplace_back(row);
    return row;
}

// A reused item is still under the grid's own object and keeps what its last user set on it; the
// caller has to place it and fill it in.
GameObject* CustomGrid::GetNewItem() {
    GameObject* item = nullptr;
    while (!item && !_recycledItems.empty()) {
        item = _recycledItems.front().Get();
        _recycledItems.pop_front();
    }
    if (item) {
        item->SetActive(true);
        return item;
    }
    if (!_itemTemplate) {
        platform::Log::Error("[CustomGrid] \"" + gameObject()->Name() + "\" has no item template; no item is made.");
        return nullptr;
    }
    return platform::Instantiate(_itemTemplate);
}

void CustomGrid::RecycleItem(GameObject* item) {
    if (!item) return;
    item->SetActive(false);
    _recycledItems.emplace_back(item);
    item->transform()->SetParent(transform(), false);
}

// Does not take the row out of _currentRows; ClearGrid does that before it calls here.
void CustomGrid::RecycleRow(Transform* row) {
    if (!row) return;
    row->gameObject()->SetActive(false);
    _recycledRows.emplace_back(row);
    row->SetParent(transform(), false);
}

// Ends because RecycleItem moves each child out of the row. Rows go from first to last and items
// from the first child on, so the next fill gets them back in the same order. The message row is
// not in _currentRows and stays where it is.
void CustomGrid::ClearGrid() {
    ScrollToTop();
    while (!_currentRows.empty()) {
        Transform* row = _currentRows.front().Get();
        _currentRows.erase(_currentRows.begin());
        if (!row) continue;
        while (row->childCount() > 0) RecycleItem(row->GetChild(0)->gameObject());
        RecycleRow(row);
    }
}

void CustomGrid::ShowMessage(bool show) {
    if (_messageRow) _messageRow->gameObject()->SetActive(show);
    _changed = true;
}

void CustomGrid::SetMessageAfterColumn(int column) {
    // The column counts cells from the start of the grid: with 3 columns, 4 gives index 1 and 6
    // gives index 2.
    if (_messageRow) _messageRow->SetSiblingIndex(_columns > 0 ? column / _columns : 0);
    ShowMessage(true);
}

void CustomGrid::SetMessageText(const std::string& text) {
    // The text is passed on as a localization key.
    if (_txtMessage) _txtMessage->SetKey(text);
}

void CustomGrid::SetMessageIcon(platform::Sprite* icon) {
    if (_messageIcon) _messageIcon->SetSprite(icon);
}

void CustomGrid::Deserialize(platform::SceneReader& r) {
    r.Read("_columns", _columns);
    r.ReadRef("_rowsParent", _rowsParent);
    r.ReadAsset("_itemTemplate", _itemTemplate);
    r.ReadAsset("_rowTemplate", _rowTemplate);
    r.ReadRef("_messageRow", _messageRow);
    r.ReadRef("_txtMessage", _txtMessage);
    r.ReadRef("_messageIcon", _messageIcon);
    r.ReadRef("_scrollRect", _scrollRect);
}

}  // namespace Fennmoor::Framework::UI

namespace Fennmoor::Nookhaven::GridSystem::View {

NH_REGISTER_COMPONENT(SimpleCustomGrid);

// Uses neither _columns nor the row template, and leaves _currentRows empty.
platform::GameObject* SimpleCustomGrid::AddItemToGrid() {
    if (!HasRowsParent()) return nullptr;
    platform::GameObject* item = GetNewItem();
    if (item) item->transform()->SetParent(_rowsParent.Get(), false);
    return item;
}

// Works on the children themselves, since no rows are recorded. The rows parent must not be the
// grid's own transform: RecycleItem moves children there, and the loop would not run out of them.
void SimpleCustomGrid::ClearGrid() {
    ScrollToTop();
    if (!_rowsParent) return;
    while (_rowsParent->childCount() > 0) RecycleItem(_rowsParent->GetChild(0)->gameObject());
}

}  // namespace Fennmoor::Nookhaven::GridSystem::View
