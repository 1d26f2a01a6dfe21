#pragma once
#include "platform/engine/Component.h"
#include "platform/engine/GameObjectTemplate.h"
#include "services/cloud/CloudRecords.h"

namespace platform {
class Button;
class TextGraphic;
class Transform;
}  // namespace platform

namespace VuvodFramework::VuvodFirebase::Authentication::View {
class AuthViewController;
}

namespace VuvodFramework::VuvodFirebase::Cloud {
class CloudData;
class CloudDifferenceManager;
}  // namespace VuvodFramework::VuvodFirebase::Cloud

namespace VuvodFramework::VuvodFirebase::Cloud::CloudView {

// The account screen: the local summary items, when they were last refreshed, the download after a
// sign-in, the conflict view, and the upload, delete and logout buttons.
class CloudDataView : public platform::Behaviour {
public:
    platform::Ref<Authentication::View::AuthViewController> authViewController;
    platform::Ref<CloudDifferenceManager> cloudDifferenceManager;
    platform::Ref<platform::TextGraphic> userID;
    platform::Ref<platform::TextGraphic> date;
    platform::Ref<platform::Button> logoutButton;
    platform::Ref<platform::Button> uploadSave;
    platform::Ref<platform::Button> deleteAccount;
    platform::Ref<platform::GameObjectTemplate> itemPrefab;
    platform::Ref<platform::Transform> content;

    void OnSignIn();
    // The refresh time (the device's local time, invariant general form) and the items.
    void UpdateInfo();
    void UpdateInfo(Brackenfold::CentrilizedManager::CloudUploadStatus status);
    void ShowCurrentItems();
    void ShowDifferenceManager(CloudData* cloudData);
    void UploadSave();
    void RemoveAccount();
    void OnLogoutButton();
    void OnSignOut();

    void OnEnable() override;
    void Deserialize(platform::SceneReader& reader) override;
};

}  // namespace VuvodFramework::VuvodFirebase::Cloud::CloudView
