/*
 * Replaces the banner on screen with one for the given campaign. Build removes the old banner,
 * picks a layout, lets it create the objects, and then either plays the layout's own clip or fills
 * the parts from downloaded files. One video player is shared by successive banners, so it is
 * detached from the old banner's image before that banner is destroyed.
 */
#include "xpromo/xPromoCampaignBuilder.h"

#include "platform/core/GameObject.h"
#include "platform/core/Resources.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/video/VideoDecoder.h"
#include "platform/video/VideoPlayer.h"
#include "platform/video/VideoScreen.h"
#include "services/UtilityLogging.h"
#include "xpromo/xPromoColor.h"
#include "xpromo/xPromoDownloadManager.h"

namespace {

// Decodes a stored PNG or JPEG (FFmpeg reads both as a one-picture video) into the
// sprite the image shows. Without a screen (no window) only the sprite's name is set.
void ShowPicture(platform::Image& image, const std::string& fileName,
                 const xPromoDownloadManager& files) {
    // A picture that is not in storage leaves the image as the layout made it.
    const auto path = xPromoDownloadManager::FilePath(fileName);
    if (!path || !files.ExistsInStorage(fileName))
        return;
    const std::string sprite = xPromoCampaignBuilder::SpriteName(fileName);
    if (platform::VideoScreen* screen = platform::VideoScreen::Installed()) {
        std::string error;
        platform::VideoFrame frame;
        const auto decoder = platform::VideoDecoder::Open(*path, error);
        // The frame goes to the screen under the sprite's name before the image is given that
        // name. On failure the image keeps its old sprite; `error` is still empty if the file
        // opened but gave no frame, hence the fallback text.
        if (!decoder || !decoder->Next(frame) || !screen->Show(sprite, frame)) {
            Utility::DebugWarning("[xPromo] Cannot show the picture " + fileName + ": " +
                                  (error.empty() ? std::string("not a picture") : error));
            return;
        }
    }
    image.SetSprite(sprite);
}

void SetShown(platform::Image* image, bool shown) {
    if (image != nullptr)
        image->gameObject().SetActive(shown);
}

}  // namespace

// `_setup` is declared first and so initialised first; the two references must read from it, as
// `setup` has been moved from by then.
xPromoCampaignBuilder::xPromoCampaignBuilder(Setup setup)
    : _setup(std::move(setup)), _root(_setup.root), _videoPlayer(_setup.videoPlayer) {}

std::string xPromoCampaignBuilder::SpriteName(const std::string& fileName) {
    // The prefix sets downloaded pictures apart from other sprite names: "logo.png" becomes
    // "xpromo/logo.png".
    return "xpromo/" + fileName;
}

void xPromoCampaignBuilder::DestroyCurrent() {
    // Comes first so that the player lets go of the banner's image while the banner still exists.
    StopVideo();
    if (xPromoCampaign* banner = _current.Get()) {
        banner->Hide();
        platform::Destroy(banner->gameObject());
    }
    _current = nullptr;
}

xPromoCampaign* xPromoCampaignBuilder::Build(const xPromoCampaignData& campaign,
                                             const xPromoDownloadManager& files) {
    // Done before any check, so a null result also means that no banner is left.
    DestroyCurrent();
    platform::GameObject* root = _root.Get();
    if (root == nullptr)
        return nullptr;
    const Layout* layout = &_setup.basicLayout;
    if (campaign.IsEmbedded()) {
        const auto found = _setup.embeddedLayouts.find(campaign.embeddedPrefab);
        // An embedded campaign whose layout is unknown gets no banner; it does not fall back on
        // the basic layout.
        layout = found != _setup.embeddedLayouts.end() ? &found->second : nullptr;
    }
    // An empty std::function would throw when called, so it counts as no layout.
    if (layout == nullptr || !*layout)
        return nullptr;
    xPromoCampaign& banner = (*layout)(*root);
    _current = &banner;
    if (campaign.IsEmbedded()) {
        std::string clip = banner.videoClipName;
        // A clip name without a dot gets an extension: "intro" becomes "intro.mp4", while
        // "intro.webm" stays as it is.
        if (!clip.empty() && clip.find('.') == std::string::npos)
            clip += ".mp4";
        const auto path = clip.empty() ? std::nullopt : platform::Resources::Find(clip);
        if (path)
            PlayVideo(path->string(), banner);
        else
            StopVideo();
    } else {
        FillBasic(banner, campaign, files);
    }
    return &banner;
}

void xPromoCampaignBuilder::FillBasic(xPromoCampaign& banner, const xPromoCampaignData& campaign,
                                      const xPromoDownloadManager& files) {
    if (platform::Image* shot = banner.gameScreenshot())
        ShowPicture(*shot, campaign.gameScreenshot, files);
    if (platform::Image* logo = banner.gameLogo())
        ShowPicture(*logo, campaign.gameLogo, files);
    // The background and the button's picture show only when the campaign has them.
    SetShown(banner.backgroundImage(), !campaign.backgroundImage.empty());
    if (platform::Image* background = banner.backgroundImage(); !campaign.backgroundImage.empty())
        ShowPicture(*background, campaign.backgroundImage, files);
    SetShown(banner.buttonImage(), !campaign.buttonImage.empty());
    if (platform::Image* button = banner.buttonImage(); !campaign.buttonImage.empty())
        ShowPicture(*button, campaign.buttonImage, files);

    if (platform::Text* text = banner.buttonText()) {
        // A colour that cannot be parsed leaves the layout's own.
        if (const auto color = ParseCampaignColor(campaign.buttonTextColor))
            text->SetColor(*color);
        std::string label;
        // The loop does not stop at a match, so the last item with the id wins; with no match the
        // label is empty.
        for (const xPromoLocalizationItemData& item : _setup.localization) {
            if (item.id == campaign.buttonText)
                label = item.TextFor(_setup.languageIsoCode);
        }
        text->SetText(label);
    }

    const auto videoPath = xPromoDownloadManager::FilePath(campaign.video);
    // A video not yet downloaded is treated like no video: its image is hidden and the player
    // stopped.
    if (!campaign.video.empty() && videoPath && files.ExistsInStorage(campaign.video)) {
        SetShown(banner.video(), true);
        PlayVideo(*videoPath, banner);
    } else {
        SetShown(banner.video(), false);
        StopVideo();
    }
}

void xPromoCampaignBuilder::PlayVideo(const std::string& path, xPromoCampaign& banner) {
    platform::VideoPlayer* player = _videoPlayer.Get();
    if (player == nullptr)
        return;
    // The player is enabled again here because StopVideo disables it, and it has its target and
    // file before it starts.
    player->SetEnabled(true);
    player->SetTargetImage(banner.video());
    player->SetUrl(path);
    player->Play();
}

void xPromoCampaignBuilder::StopVideo() {
    platform::VideoPlayer* player = _videoPlayer.Get();
    if (player == nullptr)
        return;
    if (player->isPlaying())
        player->Stop();
    player->SetTargetImage(nullptr);
    player->SetEnabled(false);
}
