#pragma once
#include <deque>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/GameObjectTemplate.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/ScrollRect.h"
#include "shell/localization/LocalizedUIText.h"

namespace Fennmoor::Framework::UI {

// UI items laid out in rows of up to `_columns` inside a scroll view, with an optional message row
// between the rows. Clearing puts rows and items away, inactive under the grid's own object, in two
// first-in-first-out queues that the next fill takes from; nothing is destroyed.
class CustomGrid : public platform::Behaviour {
public:
    int _columns = 1;
    platform::Ref<platform::Transform> _rowsParent;
    const platform::GameObjectTemplate* _itemTemplate = nullptr;
    const platform::GameObjectTemplate* _rowTemplate = nullptr;  // carries a horizontal layout group
    platform::Ref<platform::Transform> _messageRow;
    platform::Ref<Lexmere::LocalizedUIText> _txtMessage;
    platform::Ref<platform::Image> _messageIcon;
    platform::Ref<platform::ScrollRect> _scrollRect;

    // An active item in the next free cell; the caller fills it in. Null (logged) without templates.
    virtual platform::GameObject* AddItemToGrid();
    // Scrolls to the top and puts every row and item away.
    virtual void ClearGrid();

    void ShowMessage(bool show);
    // Moves the message row to sibling index column / _columns (0 without columns) and shows it.
    void SetMessageAfterColumn(int column);
    void SetMessageText(const std::string& text);
    void SetMessageIcon(platform::Sprite* icon);

    // A row under _rowsParent, reused or new, counted among the rows in use.
    platform::Transform* GetNewRow();
    // An active item, reused or new, not yet placed.
    platform::GameObject* GetNewItem();
    void RecycleItem(platform::GameObject* item);
    void RecycleRow(platform::Transform* row);

    const std::vector<platform::Ref<platform::Transform>>& CurrentRows() const { return _currentRows; }
    size_t IdleRowCount() const { return _recycledRows.size(); }
    size_t IdleItemCount() const { return _recycledItems.size(); }

    void Start() override;
    void OnEnable() override;
    void Deserialize(platform::SceneReader& reader) override;

protected:
    void ScrollToTop();
    // Logs when there is no rows parent.
    bool HasRowsParent() const;

private:
    platform::Transform* RowWithRoom();

    std::vector<platform::Ref<platform::Transform>> _currentRows;
    std::deque<platform::Ref<platform::Transform>> _recycledRows;
    std::deque<platform::Ref<platform::GameObject>> _recycledItems;
    bool _changed = false;
};

}  // namespace Fennmoor::Framework::UI

namespace Fennmoor::Nookhaven::GridSystem::View {

// The grid without rows: items go straight under _rowsParent, whose own layout arranges them.
class SimpleCustomGrid : public Fennmoor::Framework::UI::CustomGrid {
public:
    platform::GameObject* AddItemToGrid() override;
    // Scrolls to the top and puts every child of _rowsParent away as an item (a message row there too).
    void ClearGrid() override;
};

}  // namespace Fennmoor::Nookhaven::GridSystem::View
