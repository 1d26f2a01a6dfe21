/*
 * Keeps the account screen in step with the cloud save by turning events into redraws and button
 * clicks into CloudManager calls. A sign-in starts a download; when CloudManager has checked the
 * result, its events come back here and either redraw the rows or open the conflict view. The rows
 * are rebuilt from LocalData on each redraw, so this class holds no copy of the values. OnEnable
 * does the wiring, and the scene references must have been read before it, because a button that
 * is not set then gets no listener.
 */
#include "services/cloud/CloudDataView.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/SceneReader.h"
#include "platform/system/Culture.h"
#include "platform/system/DateTime.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"
#include "services/analytics/FirebaseManager.h"
#include "services/cloud/AuthViews.h"
#include "services/cloud/CloudDifferenceManager.h"
#include "services/cloud/CloudManager.h"

namespace VuvodFramework::VuvodFirebase::Cloud::CloudView {

using Brackenfold::CentrilizedManager::CloudUploadStatus;
using Brackenfold::CentrilizedManager::FirebaseManager;

void CloudDataView::OnEnable() {
    // The login event belongs to the Firebase manager's instance, so it is reached only when that
    // manager is enabled. The cloud events below are static and need no instance.
    if (FirebaseManager::IsEnabled()) ListenWhileEnabled(FirebaseManager::Instance()->OnLoginSuccess, [this] { OnSignIn(); });
    ListenWhileEnabled(CloudManager::OnUploadStatusChanged, [this](CloudUploadStatus s) { UpdateInfo(s); });
    ListenWhileEnabled(CloudManager::OnDownloadCloudInfo, [this] { UpdateInfo(); });
    ListenWhileEnabled(CloudDifferenceManager::OnUpdateSave, [this] { ShowCurrentItems(); });
    ListenWhileEnabled(CloudManager::OnCloudManagerSignIn, [this] { ShowCurrentItems(); });
    ListenWhileEnabled(CloudManager::OnConflictResolver, [this](CloudData* cloud) { ShowDifferenceManager(cloud); });
    if (logoutButton) ListenWhileEnabled(logoutButton->onClick(), [this] { OnLogoutButton(); });
    if (uploadSave) ListenWhileEnabled(uploadSave->onClick(), [this] { UploadSave(); });
    if (deleteAccount) ListenWhileEnabled(deleteAccount->onClick(), [this] { RemoveAccount(); });
}

void CloudDataView::OnSignIn() {
    if (auto* controller = authViewController.Get()) controller->SwitchToCloudDataView();
    // The download reports through a callback, and UpdateInfo does not wait for it. The time shown
    // is therefore that of the request; OnCloudManagerSignIn redraws the rows once the check is
    // through.
    CloudManager::Instance()->DownloadDataFromCloud();
    UpdateInfo();
}

void CloudDataView::UpdateInfo() {
    if (date) date->SetText(platform::DateTime::Now().ToString("G", platform::CultureInfo::Invariant()));
    ShowCurrentItems();
}

void CloudDataView::UpdateInfo(CloudUploadStatus status) {
    // A failed or denied upload leaves the shown time and rows as they were.
    if (status == CloudUploadStatus::UploadSuccess) UpdateInfo();
}

void CloudDataView::ShowCurrentItems() {
    // Old rows go first, otherwise each refresh would append a second set below them.
    DestroyActiveChildren(content.Get());
    LocalData* local = LocalData::Instance();
    local->ReloadData();
    for (const CloudItemsData& item : local->localDatas)
        AddRow(itemPrefab.Get(), content.Get(), item.icon.Get(), RowText(item.value, item.lexmereID));
}

void CloudDataView::ShowDifferenceManager(CloudData* cloudData) {
    CloudDifferenceManager* view = cloudDifferenceManager.Get();
    if (!view) return;
    view->gameObject()->SetActive(true);
    // The record must be set before ShowConflictsResolver, which reads it to fill the cloud
    // column.
    view->cloudData = cloudData;
    view->ShowConflictsResolver();
}

void CloudDataView::UploadSave() { CloudManager::Instance()->UploadLocalSave(); }

void CloudDataView::RemoveAccount() { CloudManager::Instance()->DeleteSaves(); }

void CloudDataView::OnLogoutButton() {
    // With the flag cleared, the next download is compared in full instead of stopping at
    // CheckSave's early return.
    CloudManager::Instance()->SetSaveChecked(false);
    if (auto* controller = authViewController.Get()) controller->SwitchToSignUpScreen();
}

void CloudDataView::OnSignOut() {
    if (userID) userID->SetText("Unauthorized");
}

void CloudDataView::Deserialize(platform::SceneReader& reader) {
    reader.ReadRef("authViewController", authViewController);
    reader.ReadRef("cloudDifferenceManager", cloudDifferenceManager);
    reader.ReadRef("userID", userID);
    reader.ReadRef("date", date);
    reader.ReadRef("logoutButton", logoutButton);
    reader.ReadRef("uploadSave", uploadSave);
    reader.ReadRef("deleteAccount", deleteAccount);
    reader.ReadAsset("itemPrefab", itemPrefab);
    reader.ReadRef("content", content);
}

NH_REGISTER_COMPONENT(CloudDataView);

}  // namespace VuvodFramework::VuvodFirebase::Cloud::CloudView
