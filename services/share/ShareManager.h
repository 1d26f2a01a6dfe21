#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "platform/render2d/Vector.h"
#include "platform/render2d/Texture2D.h"

namespace platform {
class Camera;
class CanvasGroup;
class GameObject;
class Image;
class Material;
class RectTransform;
class RenderTexture;
}  // namespace platform

namespace platform::device {
enum class ShareResultKind;
}

// Takes pictures of the screen at the end of a frame, when the frame is fully drawn. The completion owns
// the picture.
class ScreenTaker : public platform::Behaviour {
public:
    using ShotComplete = std::function<void(platform::Texture2D*)>;
    static inline platform::Ref<ScreenTaker> instance;

    void CaptureScreen(ShotComplete onShotComplete, platform::TextureFormat format);
    // A UI area placed through the main camera (`camera` is not used).
    void CaptureRect(platform::RectTransform* screenArea, ShotComplete onShotComplete, platform::TextureFormat format,
                     platform::Camera* camera = nullptr);
    // A UI area placed through `camera`; without one the area's world corners are screen positions.
    void CaptureRectPerspective(platform::RectTransform* screenArea, ShotComplete onShotComplete, platform::TextureFormat format,
                                platform::Camera* camera);
    // A screen rectangle by its lower-left and upper-right corners in pixels (`camera` is not used).
    void CaptureRect(platform::Vector2 screenMin, platform::Vector2 screenMax, ShotComplete onShotComplete,
                     platform::TextureFormat format, platform::Camera* camera = nullptr);

    // The pixel size a corner difference gives (rounded half to even).
    static int PixelSize(float difference);

    void Awake() override;
    void OnDestroy() override;

private:
    platform::Routine RectCapture(platform::Vector2 screenMin, platform::Vector2 screenMax, ShotComplete onShotComplete,
                                  platform::TextureFormat format);
    std::string Trace(const char* step) const;
};

// The screen's flash after a picture: an image shown for two frames.
class FlashEffect : public platform::Behaviour {
public:
    static inline platform::Ref<FlashEffect> instance;
    platform::Ref<platform::Image> spriteIMG;

    void MakeFlash();
    // Shows the flash and ends when it is hidden again; a caller waits for it.
    platform::Routine MakeFlashCo();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void Deserialize(platform::SceneReader& reader) override;

private:
    platform::Routine Hide();
};

// The platform share sheet: a message with the picture as "Image.png".
class SocialShareState {
public:
    static constexpr const char* SOCIAL_SHARE_ENABLED_KEY = "SOCIAL_SHARE_ENABLED";
    static inline platform::Ref<platform::CanvasGroup> canvasToDisable;

    // Opens the sheet; when it reports, hides `toDisable` (when set) and calls back with the result kind.
    static void ShareMedia(const std::string& message, platform::Texture2D* texture, platform::CanvasGroup* toDisable,
                           std::function<void(platform::device::ShareResultKind)> resultCallback);
    static bool socialShareEnabled();
    static void SetSocialShareEnabled(bool value);
    static void ResetStatics();

private:
    static inline std::optional<bool> _socialShareEnabled;
};

// One way of taking a picture and sharing it: the whole screen, a screen area or a second camera's view.
// While the picture is taken some objects hide, others show and some canvases turn transparent; they come
// back after the flash.
class OskanTakeScreenshotAndShare : public platform::Behaviour {
public:
    std::vector<platform::Ref<platform::GameObject>> goToHide;
    std::vector<platform::Ref<platform::GameObject>> goToShow;
    std::vector<platform::Ref<platform::CanvasGroup>> canvasToHide;
    platform::Ref<platform::RectTransform> screeenShotArea;
    std::string toShare;
    std::vector<std::string> messagesScreen;
    std::vector<std::string> messagesDiary;
    platform::Ref<platform::CanvasGroup> toDisableAtEnd;
    platform::Ref<platform::Camera> screenshotCamera;
    platform::Ref<platform::Camera> mainCamera;
    platform::Ref<platform::RenderTexture> renderTexture;

    void TakeScreenshot();
    void TakeRectScreenshot();
    void TakeSecondCameraScreenShot();
    // A random screen message, a blank and the default share text.
    std::string Message() const;

    void Start() override;
    void Deserialize(platform::SceneReader& reader) override;

private:
    bool Prepare();
    void Restore();
    void ImageTaken(platform::Texture2D* picture);
    platform::Routine ShareAfterFlash(platform::Ref<platform::Texture2D> picture);
    platform::Routine SecondCameraShot(int width, int height);
    bool _toShareSet = false;
};

// Entry point of the share feature (held by the locator): the three pictures and sharing a picture.
class ShareManager : public platform::Behaviour {
public:
    platform::Ref<OskanTakeScreenshotAndShare> rectArea;
    platform::Ref<OskanTakeScreenshotAndShare> mainScreenshot;
    platform::Ref<OskanTakeScreenshotAndShare> secondCameraOskan;
    platform::Ref<platform::Camera> secondCamera;

    void TakeFullScreenshoot();
    void TakeRectAreaScreenshoot();
    void TakeSecondCameraScreenshoot();
    void ShareMediaDefaultMessage(platform::Texture2D* texture, int64_t ID);
    void ShareMediaCustomMessage(const std::string& text, platform::Texture2D* texture, int64_t ID);

    void Deserialize(platform::SceneReader& reader) override;
};

// Keeps a message and a picture to share them again later.
class SocialShareActions : public platform::Behaviour {
public:
    static inline platform::Ref<SocialShareActions> instance;
    platform::Ref<platform::RectTransform> oskanShareArea;
    std::vector<platform::Ref<platform::GameObject>> ShareObjects;
    std::vector<platform::Ref<platform::GameObject>> DisableShareObjects;
    std::string captionHolder;
    std::string messageHolder;
    platform::Ref<platform::Texture2D> textureHolder;

    void TryShareMedia(const std::string& caption, const std::string& message, platform::Texture2D* texture);
    void ShareMedia();
    void OskanScreenCallBack(platform::Texture2D* picture);

    void Awake() override;
    void OnDestroy() override;
    void Deserialize(platform::SceneReader& reader) override;
};

// A sample: the space key takes its area, the P key the whole screen; the picture becomes its material's
// main texture.
class ScreenTakerExample : public platform::Behaviour {
public:
    platform::Ref<platform::RectTransform> area;
    platform::Ref<platform::Material> exampleMaterial;

    void Update() override;
    void Deserialize(platform::SceneReader& reader) override;

private:
    void Show(platform::Texture2D* picture, const char* line);
};
