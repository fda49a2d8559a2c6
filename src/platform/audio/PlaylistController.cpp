/*
 * Resolves playlist names through AudioPackage, forwards start and stop to the current backend,
 * and sets the playing flag from those requests rather than by asking the backend.
 */
#include "platform/audio/PlaylistController.h"

#include "platform/audio/AudioPackage.h"
#include "platform/core/Log.h"

namespace platform {

bool PlaylistController::StartPlaylist(std::string_view playlistName) {
    const Playlist* playlist = AudioPackage::FindPlaylist(playlistName);
    // Checked before any change, so a failed start leaves the current playlist running.
    if (playlist == nullptr) {
        Log::Warning("AudioPackage :: " + _name + " has no playlist named '" +
                     std::string(playlistName) + "' to start");
        return false;
    }
    AudioPackage::Backend().StartPlaylist(_name, *playlist);
    _playlistName = playlist->name;
    _playing = true;
    return true;
}

void PlaylistController::StopPlaylist() {
    AudioPackage::Backend().StopPlaylist(_name);
    _playing = false;
}

}  // namespace platform
