/*
 * Builds the two columns of the conflict view and the row helpers that the account screen shares
 * with it. The caller sets cloudData and then calls ShowConflictsResolver, which reloads the local
 * summary, clears both columns and fills them again from one row template. A button click passes
 * the choice to CloudManager, raises OnUpdateSave so that listeners redraw, and closes the view.
 */
#include "services/cloud/CloudDifferenceManager.h"

#include <algorithm>
#include <vector>

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/SceneReader.h"
#include "platform/system/Log.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"
#include "services/cloud/CloudData.h"
#include "services/cloud/CloudManager.h"
#include "shell/localization/Localization.h"

namespace VuvodFramework::VuvodFirebase::Cloud {

namespace CloudView {

void ItemDifferenceView::Show(platform::Sprite* picture, const std::string& text) {
    // Picture and label are each optional: a template without one of them still shows the other.
    if (platform::Image* image = icon.Get()) image->SetSprite(picture);
    if (platform::TextGraphic* label = differenceValue.Get()) label->SetText(text);
}

void ItemDifferenceView::Deserialize(platform::SceneReader& reader) {
    reader.ReadRef("icon", icon);
    reader.ReadRef("differenceValue", differenceValue);
}

// Template and container are tested here, so callers pass the results of Get() unchecked and may
// ignore the returned row. A missing reference costs one log line per row and the loop goes on.
ItemDifferenceView* AddRow(const platform::GameObjectTemplate* prefab, platform::Transform* parent, platform::Sprite* picture,
                           const std::string& text) {
    if (!prefab || !parent) {
        platform::Log::Error("[CloudView] A summary row has no template or no container: it is not shown.");
        return nullptr;
    }
    auto* row = platform::InstantiateAs<ItemDifferenceView>(prefab, parent);
    if (!row) {
        platform::Log::Error("[CloudView] The summary row template has no ItemDifferenceView: the row shows nothing.");
        return nullptr;
    }
    row->Show(picture, text);
    return row;
}

std::string RowText(const std::string& value, const std::string& lexmereID) {
    return "x" + value + " " + Lexmere::Localization::Get(lexmereID);
}

void DestroyActiveChildren(platform::Transform* parent) {
    if (!parent) return;
    // Every active descendant: a destroyed object takes its children with it.
    std::vector<platform::GameObject*> doomed;
    // The objects are gathered before the first Destroy, so the child list is not changed while it
    // is being walked. Inactive children are left alone, so a hidden object kept in the container
    // survives a refresh.
    for (platform::Transform* child : parent->Children())
        if (child->gameObject()->activeSelf()) doomed.push_back(child->gameObject());
    for (platform::GameObject* g : doomed) platform::Object::Destroy(g);
}

}  // namespace CloudView

void CloudDifferenceManager::OnEnable() {
    if (keepCloudSaveButton) ListenWhileEnabled(keepCloudSaveButton->onClick(), [this] { KeepCloudSave(); });
    if (keepLocalDataButton) ListenWhileEnabled(keepLocalDataButton->onClick(), [this] { KeepLocalSave(); });
}

void CloudDifferenceManager::KeepCloudSave() {
    CloudManager::Instance()->KeepCloudData();
    // Raised after KeepCloudData has restored the save, so listeners that reload LocalData redraw
    // the restored values and not the old ones.
    if (!OnUpdateSave.Empty()) OnUpdateSave.Raise();
    // The choice is made: the view closes.
    gameObject()->SetActive(false);
}

void CloudDifferenceManager::KeepLocalSave() {
    CloudManager::Instance()->UploadLocalSave();
    if (!OnUpdateSave.Empty()) OnUpdateSave.Raise();
    gameObject()->SetActive(false);
}

void CloudDifferenceManager::ShowConflictsResolver() {
    gameObject()->SetActive(true);
    LocalData* local = LocalData::Instance();
    // The reload comes before the rows are built, so the local column shows the save as it is now
    // and not as it was at an earlier reload.
    local->ReloadData();
    ClearContents();
    const std::vector<CloudItemsData>& localItems = local->localDatas;
    // Without a cloud record only the cloud column stays empty; the local one is still filled.
    if (CloudData* cloud = cloudData.Get()) {
        // The cloud rows take the local item's picture and name at the same position; the rows stop at the
        // shorter list.
        const size_t rows = std::min(cloud->cloudDatas.size(), localItems.size());
        // Rows are paired by position and not by itemGUID, so both lists must be in the same
        // order. With 3 cloud values and 5 local items the cloud column gets 3 rows and the local
        // column 5.
        for (size_t i = 0; i < rows; ++i)
            CloudView::AddRow(itemPrefab.Get(), cloudDifferenceParent.Get(), localItems[i].icon.Get(),
                              CloudView::RowText(cloud->cloudDatas[i].value, localItems[i].lexmereID));
    }
    for (const CloudItemsData& item : localItems)
        CloudView::AddRow(itemPrefab.Get(), localDifferenceParent.Get(), item.icon.Get(), CloudView::RowText(item.value, item.lexmereID));
}

void CloudDifferenceManager::ClearContents() {
    CloudView::DestroyActiveChildren(localDifferenceParent.Get());
    CloudView::DestroyActiveChildren(cloudDifferenceParent.Get());
}

void CloudDifferenceManager::Deserialize(platform::SceneReader& reader) {
    reader.ReadRef("cloudData", cloudData);
    reader.ReadAsset("itemPrefab", itemPrefab);
    reader.ReadRef("localDifferenceParent", localDifferenceParent);
    reader.ReadRef("cloudDifferenceParent", cloudDifferenceParent);
    reader.ReadRef("keepCloudSaveButton", keepCloudSaveButton);
    reader.ReadRef("keepLocalDataButton", keepLocalDataButton);
}

NH_REGISTER_COMPONENT(CloudDifferenceManager);
// The explicit name registers the class without its CloudView qualifier.
NH_REGISTER_COMPONENT_AS(CloudView::ItemDifferenceView, "ItemDifferenceView");

}  // namespace VuvodFramework::VuvodFirebase::Cloud
