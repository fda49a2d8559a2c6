/*
 * Hands the name tables to the audio package, one registration call per entry.
 */
#include "services/SoundNames.h"

#include <string>

#include "platform/audio/AudioPackage.h"

void SoundNames::RegisterWithAudioPackage() {
    for (const std::string_view group : ALL_GROUPS)
        platform::AudioPackage::RegisterGroup(std::string(group));
    for (const std::string_view playlist : ALL_PLAYLISTS)
        platform::AudioPackage::RegisterPlaylist(std::string(playlist), {std::string(playlist)});
    // The controller's name sits in neither table, hence this separate call.
    platform::AudioPackage::CreatePlaylistController(std::string(PLAYLIST_CONTROLLER_PERSISTENT));
}
