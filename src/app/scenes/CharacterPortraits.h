#pragma once

namespace platform {
class GameObject;
}

class BotCharacterPortraitRandomizer;

// The ten characters' portrait templates (OpponentsTemplateRefs) and the randomizer
// that hands them to the bot seats, on `object`. Each portrait is a stack of pictures
// from assets/characters/<name>/, one per named part, drawn over the whole portrait.
BotCharacterPortraitRandomizer& AddCharacterPortraits(platform::GameObject& object);
