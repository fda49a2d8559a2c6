/*
 * Gives the match object one portrait builder per character and the randomizer that uses them.
 * Nothing is drawn here: a builder runs when it is called with a parent, and then stacks the
 * character's pictures and adds the animator.
 */
#include "app/scenes/CharacterPortraits.h"

#include <array>
#include <cctype>
#include <string>
#include <string_view>

#include "app/scenes/ArtImage.h"
#include "app/scenes/SceneUi.h"
#include "app/scenes/TableLayout.h"
#include "platform/core/GameObject.h"
#include "platform/core/Resources.h"
#include "platform/ui/UiObject.h"
#include "table/characters/BotCharacterAnimator.h"
#include "table/characters/BotCharacterPortraitRandomizer.h"
#include "table/characters/OpponentsTemplateRefs.h"

namespace {

// `name` goes into the names of the object and its sprite; `file` is the picture's name without
// folder or ".svg".
struct PortraitPart {
    std::string_view name;
    std::string_view file;
};

// Bottom to top. Every character has each of these but the glasses.
constexpr std::array<PortraitPart, 6> kParts{{
    {"Body", "body"},
    {"HeadIdle", "head-idle"},
    {"HeadHappy", "head-happy"},
    {"HeadSad", "head-sad"},
    {"EyelidLeft", "eyelid-left"},
    {"EyelidRight", "eyelid-right"},
}};
// Worn by the characters whose folder has the picture.
constexpr PortraitPart kGlasses{"Glasses", "glasses"};

// "Ann" gives "characters/ann/". The cast to unsigned char is needed because std::tolower is
// undefined for negative values.
std::string Folder(std::string_view character) {
    std::string folder = "characters/";
    for (const char letter : character)
        folder += static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    return folder + "/";
}

std::string File(std::string_view character, const PortraitPart& part) {
    return Folder(character) + std::string(part.file) + ".svg";
}

// The sprite's name includes the character, so that two characters' bodies do not share one sprite
// name.
void AddPart(platform::GameObject& portrait, std::string_view character, const PortraitPart& part) {
    AddArtImage(portrait, std::string(part.name),
                "Character " + std::string(character) + " " + std::string(part.name),
                File(character, part), TableLayout::kPortraitSize);
}

platform::GameObject& BuildPortrait(platform::GameObject& parent, OpponentPortrait who) {
    const std::string_view character = OpponentPortraitName(who);
    platform::GameObject& portrait =
        platform::CreateUiObject(parent, "Portrait " + std::string(character));
    SceneUi::Stretch(portrait);
    // Children are added in the array's order, which is the drawing order. The glasses follow, on
    // top of the eyelids.
    for (const PortraitPart& part : kParts)
        AddPart(portrait, character, part);
    // Looks for the file first, so no sprite is requested for a character without glasses.
    if (platform::Resources::Find(File(character, kGlasses)))
        AddPart(portrait, character, kGlasses);
    portrait.AddComponent<BotCharacterAnimator>().SetCharacterName(std::string(character));
    return portrait;
}

}  // namespace

BotCharacterPortraitRandomizer& AddCharacterPortraits(platform::GameObject& object) {
    OpponentsTemplateRefs::Templates templates;
    for (const OpponentPortrait who : kOpponentPortraits) {
        // The enum's value is the index, so each value in kOpponentPortraits must fit the
        // templates' size. `who` is captured by value because the builder outlives the loop.
        templates[static_cast<std::size_t>(who)] =
            [who](platform::GameObject& parent) -> platform::GameObject& {
            return BuildPortrait(parent, who);
        };
    }
    object.AddComponent<OpponentsTemplateRefs>().SetTemplates(std::move(templates));
    return object.AddComponent<BotCharacterPortraitRandomizer>();
}
