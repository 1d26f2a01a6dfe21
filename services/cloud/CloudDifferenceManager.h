#pragma once
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/GameObjectTemplate.h"
#include "platform/system/Event.h"
#include "services/cloud/CloudRecords.h"

namespace platform {
class Button;
class Image;
class TextGraphic;
class Transform;
}  // namespace platform

namespace VuvodFramework::VuvodFirebase::Cloud {

class CloudData;

namespace CloudView {

// One row of a summary list: the item's picture and "x<value> <name>".
class ItemDifferenceView : public platform::Behaviour {
public:
    platform::Ref<platform::Image> icon;
    platform::Ref<platform::TextGraphic> differenceValue;

    void Show(platform::Sprite* picture, const std::string& text);
    void Deserialize(platform::SceneReader& reader) override;
};

// Adds a row from `prefab` under `parent`; null (logged) without a template or a row view on it.
ItemDifferenceView* AddRow(const platform::GameObjectTemplate* prefab, platform::Transform* parent, platform::Sprite* picture,
                           const std::string& text);
// "x" + value + " " + the localized name.
std::string RowText(const std::string& value, const std::string& lexmereID);
// Destroys every active object below `parent`; the container stays.
void DestroyActiveChildren(platform::Transform* parent);

}  // namespace CloudView

// The conflict view: the local and the cloud summary side by side, and the two choices.
class CloudDifferenceManager : public platform::Behaviour {
public:
    platform::Ref<CloudData> cloudData;
    platform::Ref<platform::GameObjectTemplate> itemPrefab;
    platform::Ref<platform::Transform> localDifferenceParent;
    platform::Ref<platform::Transform> cloudDifferenceParent;
    platform::Ref<platform::Button> keepCloudSaveButton;
    platform::Ref<platform::Button> keepLocalDataButton;

    static inline platform::Event<> OnUpdateSave;

    void KeepCloudSave();
    void KeepLocalSave();
    void ShowConflictsResolver();
    void ClearContents();

    void OnEnable() override;
    void Deserialize(platform::SceneReader& reader) override;

    static void ResetStatics() { OnUpdateSave.Clear(); }
};

}  // namespace VuvodFramework::VuvodFirebase::Cloud
