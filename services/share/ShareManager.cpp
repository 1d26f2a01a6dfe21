/*
 * Takes pictures of the screen, of a screen area or of a second camera's view, and passes them to
 * the platform share sheet with a text. The manager's calls start a flow, which hides and shows
 * scene objects, has the screen read at the end of the frame, runs the flash, puts the objects
 * back and opens the sheet. A picture changes hands along that path, and the flow destroys it only
 * once the sheet has reported. The taker and the flash are found through static instances set by
 * their own lifecycle methods, so both must be in the scene before a flow starts. The
 * second-camera flow skips the hiding step and reads a render texture instead of the screen.
 */
#include "services/share/ShareManager.h"

#include <algorithm>
#include <cmath>

#include "core/util/KeysFile.h"
#include "platform/device/ShareSheet.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Preferences.h"
#include "platform/engine/SceneReader.h"
#include "platform/input/Input.h"
#include "platform/input/Screen.h"
#include "platform/render2d/Camera.h"
#include "platform/render2d/Material.h"
#include "platform/render2d/Rect.h"
#include "platform/render2d/RenderTexture.h"
#include "platform/system/Log.h"
using platform::Log;
#include "platform/system/Random.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "services/analytics/FirebaseManager.h"
#include "shell/localization/Localization.h"

using platform::Ref;
using platform::Texture2D;
using platform::TextureFormat;
using platform::Vector2;

namespace {

// Clips a screen rectangle to the screen; false when nothing of it is on screen.
bool ClipToScreen(int& x, int& y, int& width, int& height) {
    // Both edges are clamped before the size is taken again from them, so cutting the left or
    // lower side also shortens the rectangle. On a 720 wide screen x = -10 with width 50 gives
    // edges 0 and 40, so width 40. A rectangle wholly outside has both edges clamped to the same
    // border and ends with size 0.
    const int screenW = platform::Screen::width(), screenH = platform::Screen::height();
    const int x0 = std::clamp(x, 0, screenW), y0 = std::clamp(y, 0, screenH);
    const int x1 = std::clamp(x + width, 0, screenW), y1 = std::clamp(y + height, 0, screenH);
    x = x0;
    y = y0;
    width = x1 - x0;
    height = y1 - y0;
    return width > 0 && height > 0;
}

// Accepts null, so a callback can pass on the result of a failed capture without checking it.
void Release(Texture2D* texture) {
    if (texture) platform::Object::Destroy(texture);
}

}  // namespace

// ---- ScreenTaker ----

void ScreenTaker::Awake() {
    // The first taker to wake keeps the slot; a later one does not replace it.
    if (!instance) instance = this;
}

void ScreenTaker::OnDestroy() {
    // Only the registered taker clears the slot, so destroying a duplicate leaves the working one
    // in place.
    if (instance.Get() == this) instance = nullptr;
}

// Puts the object's name before the step, so a taker on an object named "Share" logs
// "Share-CaptureScreen".
std::string ScreenTaker::Trace(const char* step) const { return gameObject()->Name() + step; }

int ScreenTaker::PixelSize(float difference) { return static_cast<int>(std::nearbyint(difference)); }

void ScreenTaker::CaptureScreen(ShotComplete onShotComplete, TextureFormat format) {
    Log::Debug(Trace("-CaptureScreen"));
    // The size is fixed at the call, and the texture and the read rectangle both use these numbers
    // even if the screen changes before the frame ends.
    const int width = platform::Screen::width(), height = platform::Screen::height();
    // The lambda captures nothing and takes everything as parameters. Parameters are copied into
    // the coroutine's frame, while captures would live in the temporary closure and be gone after
    // the first suspension.
    StartCoroutine([](Ref<ScreenTaker> self, ShotComplete done, TextureFormat format, int width, int height) -> platform::Routine {
        Ref<Texture2D> picture(Texture2D::Create(width, height, format, false, "Screenshot"));
        co_await platform::WaitForEndOfFrame{};
        // The taker may have been destroyed during the wait; only the log line needs it, so the
        // picture is still read and handed over.
        if (self) Log::Debug(self->Trace("-CaptureScreen read"));
        picture->ReadPixels(platform::Rect(0, 0, static_cast<float>(width), static_cast<float>(height)), 0, 0);
        // ReadPixels fills the texture's pixels on the CPU side; Apply uploads them, so the
        // picture can also be drawn, for instance through a material.
        picture->Apply();
        if (done) done(picture.Get());
    }(Ref<ScreenTaker>(this), std::move(onShotComplete), format, width, height));
}

void ScreenTaker::CaptureRect(platform::RectTransform* screenArea, ShotComplete onShotComplete, TextureFormat format, platform::Camera*) {
    CaptureRectPerspective(screenArea, std::move(onShotComplete), format, platform::Camera::main());
}

void ScreenTaker::CaptureRectPerspective(platform::RectTransform* screenArea, ShotComplete onShotComplete, TextureFormat format,
                                         platform::Camera* camera) {
    Log::Debug(Trace("-RectCapture A"));
    // The callback is told of the failure with null rather than left waiting, because a flow
    // relies on it to put its hidden objects back.
    if (!screenArea) {
        Log::Error(Trace("-RectCapture: no area to take"));
        if (onShotComplete) onShotComplete(nullptr);
        return;
    }
    const auto corners = screenArea->GetWorldCorners();
    // Depth is dropped, as only the position on the screen matters for reading pixels.
    auto toScreen = [camera](platform::Vector3 world) {
        const platform::Vector3 p = camera ? camera->WorldToScreenPoint(world) : world;
        return Vector2{p.x, p.y};
    };
    // Corners 0 and 2 lie opposite each other, lower left and upper right, which is the pair
    // RectCapture expects as minimum and maximum.
    StartCoroutine(RectCapture(toScreen(corners[0]), toScreen(corners[2]), std::move(onShotComplete), format));
}

void ScreenTaker::CaptureRect(Vector2 screenMin, Vector2 screenMax, ShotComplete onShotComplete, TextureFormat format, platform::Camera*) {
    Log::Debug(Trace("-RectCapture B"));
    StartCoroutine(RectCapture(screenMin, screenMax, std::move(onShotComplete), format));
}

platform::Routine ScreenTaker::RectCapture(Vector2 screenMin, Vector2 screenMax, ShotComplete onShotComplete, TextureFormat format) {
    // Floor moves a fraction down on both sides of zero, where a plain cast would turn -0.5 into
    // 0. The size comes from the unrounded difference and not from the floored corners: 100.75 to
    // 300.25 starts at pixel 100, and its 199.5 becomes 200 wide. Corners given in reverse order
    // produce a negative size, which the clip below rejects.
    int x = static_cast<int>(std::floor(screenMin.x)), y = static_cast<int>(std::floor(screenMin.y));
    int width = PixelSize(screenMax.x - screenMin.x), height = PixelSize(screenMax.y - screenMin.y);
    // Only what is on the screen can be read: the rectangle is clipped to it.
    if (!ClipToScreen(x, y, width, height)) {
        Log::Error(Trace("-RectCapture: the area is not on the screen"));
        if (onShotComplete) onShotComplete(nullptr);
        co_return;
    }
    // Created after the clip, so its size matches the rectangle read and is at least one pixel
    // each way.
    Ref<Texture2D> picture(Texture2D::Create(width, height, format, false, "Screenshot"));
    co_await platform::WaitForEndOfFrame{};
    Log::Debug(Trace("-RectCapture C"));
    picture->ReadPixels(platform::Rect(static_cast<float>(x), static_cast<float>(y), static_cast<float>(width), static_cast<float>(height)), 0, 0);
    picture->Apply();
    if (onShotComplete) onShotComplete(picture.Get());
}

// ---- FlashEffect ----

void FlashEffect::Awake() {
    // A reference set in the scene wins; otherwise the image on the same object is used.
    if (!spriteIMG) spriteIMG = GetComponent<platform::Image>();
}

// Set in Start and without a check, unlike the taker: the last flash to start is the one in use,
// and none is available before its Start has run.
void FlashEffect::Start() { instance = this; }

void FlashEffect::OnDestroy() {
    if (instance.Get() == this) instance = nullptr;
}

// Starts the flash and returns at once; use MakeFlashCo when the next step must wait until the
// image is hidden.
void FlashEffect::MakeFlash() {
    if (spriteIMG) spriteIMG->SetEnabled(true);
    StartCoroutine(Hide());
}

platform::Routine FlashEffect::MakeFlashCo() {
    Ref<FlashEffect> self(this);
    if (spriteIMG) spriteIMG->SetEnabled(true);
    co_await StartCoroutine(Hide());
    (void)self;
}

platform::Routine FlashEffect::Hide() {
    Log::Debug("FLASHING SOUND");
    // The two waits are what keeps the image visible; switching it off without them would end the
    // flash in the frame it began.
    co_await platform::NextFrame{};
    co_await platform::NextFrame{};
    if (spriteIMG) spriteIMG->SetEnabled(false);
}

void FlashEffect::Deserialize(platform::SceneReader& reader) { reader.ReadRef("spriteIMG", spriteIMG); }

// ---- SocialShareState ----

void SocialShareState::ShareMedia(const std::string& message, Texture2D* texture, platform::CanvasGroup* toDisable,
                                  std::function<void(platform::device::ShareResultKind)> resultCallback) {
    Log::Info("ShareMedia");
    // Kept in a static and not in the callback below, so a later call replaces the group, and a
    // call without one clears it. The report then acts on whatever the latest call left here.
    canvasToDisable = toDisable;
    platform::device::ShareRequest request;
    request.text = message;
    // The picture is encoded while the request is built, so the request carries PNG bytes and not
    // the texture. Without a texture only the text is shared.
    if (texture) request.files.push_back({"Image.png", texture->EncodeToPNG()});
    platform::device::ShareSheet::Share(std::move(request), [resultCallback](const platform::device::ShareResult& result) {
        if (platform::CanvasGroup* group = canvasToDisable.Get()) {
            group->SetAlpha(0);
            group->SetInteractable(false);
        }
        if (resultCallback) resultCallback(result.kind);
    });
}

// Reads the stored switch once and answers from the cached value afterwards. A missing key is
// first written as 0, and only a stored 1 counts as on. A value written straight to Preferences
// later is not noticed until ResetStatics drops the cache.
bool SocialShareState::socialShareEnabled() {
    if (!_socialShareEnabled) {
        if (!platform::Preferences::HasKey(SOCIAL_SHARE_ENABLED_KEY)) platform::Preferences::SetInt(SOCIAL_SHARE_ENABLED_KEY, 0);
        _socialShareEnabled = platform::Preferences::GetInt(SOCIAL_SHARE_ENABLED_KEY) == 1;
    }
    return *_socialShareEnabled;
}

void SocialShareState::SetSocialShareEnabled(bool value) {
    // Cache and stored value change together, so the next read agrees with what a later launch
    // will load.
    _socialShareEnabled = value;
    platform::Preferences::SetInt(SOCIAL_SHARE_ENABLED_KEY, value ? 1 : 0);
}

// Forgets the in-memory state only; the stored switch stays and is read again on the next query.
void SocialShareState::ResetStatics() {
    canvasToDisable = nullptr;
    _socialShareEnabled.reset();
}

// ---- the share flows ----

void OskanTakeScreenshotAndShare::Start() {
    // Remembered here because the second-camera flow disables the main camera and needs this
    // reference to enable it again.
    mainCamera = platform::Camera::main();
    // A text read from the scene is kept, even an empty one; the default applies only when the
    // scene gave none.
    if (!_toShareSet) toShare = VuvodFramework::KeysFile::DefaultShareText();
    // Cleared first so that running Start again refills the lists instead of doubling them.
    messagesScreen.clear();
    for (int i = 1; i <= 5; ++i) messagesScreen.push_back(Lexmere::Localization::Get("Share_Screen_" + std::to_string(i)));
    messagesDiary.clear();
    for (int i = 1; i <= 3; ++i) messagesDiary.push_back(Lexmere::Localization::Get("Share_Diary_" + std::to_string(i)));
}

std::string OskanTakeScreenshotAndShare::Message() const {
    // With no screen messages the pick is empty, and the result is a blank followed by the share
    // text.
    const std::string picked =
        messagesScreen.empty() ? std::string() : messagesScreen[static_cast<size_t>(platform::Random::Range(0, static_cast<int>(messagesScreen.size())))];
    return picked + " " + toShare;
}

// Checks everything it needs before it changes anything, so a false result leaves the scene as it
// was and the caller has nothing to restore.
bool OskanTakeScreenshotAndShare::Prepare() {
    if (!ScreenTaker::instance || !FlashEffect::instance) {
        Log::Error(std::string("[Share] No ") + (!ScreenTaker::instance ? "ScreenTaker" : "FlashEffect") +
                   " in the scene: the picture cannot be taken.");
        return false;
    }
    for (auto& g : goToHide)
        if (g) g->SetActive(false);
    for (auto& g : goToShow)
        if (g) g->SetActive(true);
    for (auto& group : canvasToHide)
        if (group) {
            group->SetAlpha(0);
            group->SetInteractable(false);
        }
    return true;
}

void OskanTakeScreenshotAndShare::Restore() {
    for (auto& g : goToHide)
        if (g) g->SetActive(true);
    for (auto& g : goToShow)
        if (g) g->SetActive(false);
    for (auto& group : canvasToHide)
        if (group) {
            group->SetAlpha(1);
            group->SetInteractable(true);
        }
}

void OskanTakeScreenshotAndShare::TakeScreenshot() {
    if (!Prepare()) return;
    Ref<OskanTakeScreenshotAndShare> self(this);
    ScreenTaker::instance->CaptureScreen(
        [self](Texture2D* picture) {
            // The flow may be destroyed before the frame ends. The callback owns the picture, so
            // it must then destroy it itself.
            if (self) self->ImageTaken(picture);
            else Release(picture);
        },
        TextureFormat::RGB24);
}

void OskanTakeScreenshotAndShare::TakeRectScreenshot() {
    if (!Prepare()) return;
    Ref<OskanTakeScreenshotAndShare> self(this);
    // A missing area or one off the screen comes back as a null picture, which leads ImageTaken to
    // restore the scene.
    ScreenTaker::instance->CaptureRect(
        screeenShotArea.Get(),
        [self](Texture2D* picture) {
            if (self) self->ImageTaken(picture);
            else Release(picture);
        },
        TextureFormat::RGB24, mainCamera.Get());
}

void OskanTakeScreenshotAndShare::ImageTaken(Texture2D* picture) {
    // Prepare has already run by now, so a failed capture must still bring the hidden objects
    // back; no flash is shown and no sheet opens.
    if (!picture) {
        Restore();
        return;
    }
    StartCoroutine(ShareAfterFlash(Ref<Texture2D>(picture)));
}

platform::Routine OskanTakeScreenshotAndShare::ShareAfterFlash(Ref<Texture2D> picture) {
    // The picture has been read before this point, so the flash cannot appear in it. The flash
    // runs on its own component, and the flow resumes once the image is hidden.
    if (FlashEffect* flash = FlashEffect::instance.Get()) co_await flash->StartCoroutine(flash->MakeFlashCo());
    // Comes before the sheet opens, so the scene is back to normal while the user decides, however
    // long that takes.
    Restore();
    // The callback holds the picture and destroys it when the sheet reports, whatever the result.
    SocialShareState::ShareMedia(Message(), picture.Get(), toDisableAtEnd.Get(), [picture](platform::device::ShareResultKind) {
        Release(picture.Get());
    });
}

void OskanTakeScreenshotAndShare::TakeSecondCameraScreenShot() {
    platform::Camera* camera = screenshotCamera.Get();
    if (!camera) {
        Log::Error("[Share] No second camera to take the picture with.");
        // The manager has switched the main camera off before calling, so each early exit must
        // switch it on again or the view stays without it.
        if (mainCamera) mainCamera->SetEnabled(true);
        return;
    }
    if (!FlashEffect::instance) {
        Log::Error("[Share] No FlashEffect in the scene: the picture cannot be taken.");
        camera->SetEnabled(false);
        if (mainCamera) mainCamera->SetEnabled(true);
        return;
    }
    // Read before the target texture is set, while the camera's size is still that of its screen
    // view. The same two numbers then size the render texture, the picture and the read rectangle.
    const int width = camera->pixelWidth(), height = camera->pixelHeight();
    camera->gameObject()->SetActive(true);
    renderTexture = platform::RenderTexture::Create(width, height, 100);
    camera->SetTargetTexture(renderTexture.Get());
    camera->orthographicSize = static_cast<float>(height);
    StartCoroutine(SecondCameraShot(width, height));
}

platform::Routine OskanTakeScreenshotAndShare::SecondCameraShot(int width, int height) {
    // The flash comes before the read here. Its frames also give the camera time to draw into the
    // render texture, and the read takes that texture, not the screen.
    if (FlashEffect* flash = FlashEffect::instance.Get()) co_await flash->StartCoroutine(flash->MakeFlashCo());
    co_await platform::WaitForEndOfFrame{};
    Ref<Texture2D> picture(Texture2D::Create(width, height, TextureFormat::RGB24, false, "Screenshot"));
    platform::RenderTexture* before = platform::RenderTexture::active();
    // ReadPixels reads from the active render texture, so the camera's texture must be active
    // during the read.
    platform::RenderTexture::SetActive(renderTexture.Get());
    picture->ReadPixels(platform::Rect(0, 0, static_cast<float>(width), static_cast<float>(height)), 0, 0);
    picture->Apply();
    // Later reads of the screen must not read the camera's texture.
    platform::RenderTexture::SetActive(before);
    // The picture has its own copy of the pixels, so the render texture can be destroyed below
    // while the sheet is still open.
    SocialShareState::ShareMedia(Message(), picture.Get(), nullptr, [picture](platform::device::ShareResultKind) { Release(picture.Get()); });
    if (platform::Camera* camera = screenshotCamera.Get()) {
        // Detached before the texture is destroyed, so the camera never keeps a target that is
        // gone.
        camera->SetTargetTexture(nullptr);
        camera->SetEnabled(false);
    }
    if (renderTexture) platform::Object::Destroy(renderTexture.Get());
    renderTexture = nullptr;
    if (mainCamera) mainCamera->SetEnabled(true);
}

void OskanTakeScreenshotAndShare::Deserialize(platform::SceneReader& reader) {
    reader.ReadRefs("goToHide", goToHide);
    reader.ReadRefs("goToShow", goToShow);
    reader.ReadRefs("canvasToHide", canvasToHide);
    reader.ReadRef("screeenShotArea", screeenShotArea);
    // The result of the read tells Start whether the scene supplied a text, so this must run
    // before Start.
    _toShareSet = reader.Read("toShare", toShare);
    reader.ReadRef("toDisableAtEnd", toDisableAtEnd);
    reader.ReadRef("screenshotCamera", screenshotCamera);
}

// ---- ShareManager ----

void ShareManager::TakeFullScreenshoot() {
    if (mainScreenshot) mainScreenshot->TakeScreenshot();
    else Log::Error("[ShareManager] No whole-screen share flow.");
}

void ShareManager::TakeRectAreaScreenshoot() {
    if (rectArea) rectArea->TakeRectScreenshot();
    else Log::Error("[ShareManager] No area share flow.");
}

void ShareManager::TakeSecondCameraScreenshoot() {
    // Checked before either camera is touched, so a missing reference leaves the view unchanged.
    if (!secondCameraOskan || !secondCamera) {
        Log::Error("[ShareManager] No second-camera share flow.");
        return;
    }
    // The cameras are swapped before the flow starts; the flow swaps them back when its picture is
    // done.
    secondCamera->SetEnabled(true);
    if (platform::Camera* main = secondCameraOskan->mainCamera.Get()) main->SetEnabled(false);
    secondCameraOskan->TakeSecondCameraScreenShot();
}

// Uses the plain share text without a random screen message, and an empty text when there is no
// whole-screen flow.
void ShareManager::ShareMediaDefaultMessage(Texture2D* texture, int64_t ID) {
    ShareMediaCustomMessage(mainScreenshot ? mainScreenshot->toShare : std::string(), texture, ID);
}

void ShareManager::ShareMediaCustomMessage(const std::string& text, Texture2D* texture, int64_t ID) {
    // No callback is passed, so the texture is not destroyed here and stays with the caller.
    SocialShareState::ShareMedia(text, texture, nullptr, nullptr);
    // Sent as soon as the sheet has been requested, so it counts the intent to share, not a
    // completed share.
    Brackenfold::CentrilizedManager::FirebaseManager::SendEvents("ShareIntent", {{"UIToShare", ID}});
}

void ShareManager::Deserialize(platform::SceneReader& reader) {
    reader.ReadRef("rectArea", rectArea);
    reader.ReadRef("mainScreenshot", mainScreenshot);
    reader.ReadRef("secondCameraOskan", secondCameraOskan);
    reader.ReadRef("secondCamera", secondCamera);
}

// ---- SocialShareActions ----

void SocialShareActions::Awake() {
    if (!instance) instance = this;
}

void SocialShareActions::OnDestroy() {
    if (instance.Get() == this) instance = nullptr;
}

void SocialShareActions::TryShareMedia(const std::string& caption, const std::string& message, Texture2D* texture) {
    // Stored before sharing so that the version without arguments can repeat the same message and
    // picture.
    captionHolder = caption;
    messageHolder = message;
    textureHolder = texture;
    SocialShareState::ShareMedia(message, texture, nullptr, nullptr);
}

// Shares what the last TryShareMedia stored; before any such call that is an empty message without
// a picture.
void SocialShareActions::ShareMedia() { SocialShareState::ShareMedia(messageHolder, textureHolder.Get(), nullptr, nullptr); }

void SocialShareActions::OskanScreenCallBack(Texture2D*) {
    for (auto& g : DisableShareObjects)
        if (g) g->SetActive(true);
    for (auto& g : ShareObjects)
        if (g) g->SetActive(false);
}

void SocialShareActions::Deserialize(platform::SceneReader& reader) {
    reader.ReadRef("oskanShareArea", oskanShareArea);
    reader.ReadRefs("ShareObjects", ShareObjects);
    reader.ReadRefs("DisableShareObjects", DisableShareObjects);
}

// ---- the sample ----

void ScreenTakerExample::Show(Texture2D* picture, const char* line) {
    Log::Info(line);
    // A failed capture is still logged, but the material keeps its previous texture.
    if (picture && exampleMaterial) exampleMaterial->SetTexture("_MainTex", picture);
}

void ScreenTakerExample::Update() {
    ScreenTaker* taker = ScreenTaker::instance.Get();
    if (!taker) return;
    Ref<ScreenTakerExample> self(this);
    // The two keys are tested separately, so pressing both in one frame starts both captures.
    if (platform::Input::GetKeyDown(platform::KeyCode::Space))
        taker->CaptureRect(area.Get(), [self](Texture2D* picture) { if (self) self->Show(picture, "Rect taken"); }, TextureFormat::RGB24);
    if (platform::Input::GetKeyDown(platform::KeyCode::P))
        taker->CaptureScreen([self](Texture2D* picture) { if (self) self->Show(picture, "screen taken"); }, TextureFormat::RGB24);
}

void ScreenTakerExample::Deserialize(platform::SceneReader& reader) {
    reader.ReadRef("area", area);
    reader.ReadAsset("exampleMaterial", exampleMaterial);
}

// The registered names are the "type" values scene data uses. SocialShareState is left out because
// it is not a component and has only static members.
NH_REGISTER_COMPONENT(ScreenTaker);
NH_REGISTER_COMPONENT(FlashEffect);
NH_REGISTER_COMPONENT(OskanTakeScreenshotAndShare);
NH_REGISTER_COMPONENT(ShareManager);
NH_REGISTER_COMPONENT(SocialShareActions);
NH_REGISTER_COMPONENT(ScreenTakerExample);
// The unary plus turns the lambda, which captures nothing, into a plain function pointer. Methods
// are registered under text names, so renaming one in the class does not change the name it is
// looked up by.
NH_STATIC_INIT(+[] {
    using platform::ComponentRegistry;
    ComponentRegistry::RegisterMethod("ShareManager", "TakeFullScreenshoot", &ShareManager::TakeFullScreenshoot);
    ComponentRegistry::RegisterMethod("ShareManager", "TakeRectAreaScreenshoot", &ShareManager::TakeRectAreaScreenshoot);
    ComponentRegistry::RegisterMethod("ShareManager", "TakeSecondCameraScreenshoot", &ShareManager::TakeSecondCameraScreenshoot);
    ComponentRegistry::RegisterMethod("OskanTakeScreenshotAndShare", "TakeScreenshot", &OskanTakeScreenshotAndShare::TakeScreenshot);
    ComponentRegistry::RegisterMethod("OskanTakeScreenshotAndShare", "TakeRectScreenshot", &OskanTakeScreenshotAndShare::TakeRectScreenshot);
    ComponentRegistry::RegisterMethod("SocialShareActions", "ShareMedia", static_cast<void (SocialShareActions::*)()>(&SocialShareActions::ShareMedia));
});
