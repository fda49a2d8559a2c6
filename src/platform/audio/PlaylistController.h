#pragma once

#include <string>
#include <string_view>
#include <utility>

namespace platform {

// A named music player (the game has one, "PlaylistController Persistent"), created by
// AudioPackage::CreatePlaylistController and owned by the package.
class PlaylistController {
public:
    explicit PlaylistController(std::string name) : _name(std::move(name)) {}
    PlaylistController(const PlaylistController&) = delete;
    PlaylistController& operator=(const PlaylistController&) = delete;

    const std::string& name() const { return _name; }

    // Starts the package's playlist of that name from its first clip, replacing what
    // played. An unknown name logs a warning and leaves the controller as it was.
    // Returns whether the playlist started.
    bool StartPlaylist(std::string_view playlistName);
    void StopPlaylist();

    bool IsPlaying() const { return _playing; }
    // The playlist playing, or the one last played once stopped; empty before any start.
    const std::string& PlaylistName() const { return _playlistName; }

private:
    friend class AudioPackage;
    // AudioPackage::StopEverything has already silenced the backend.
    void MarkStopped() { _playing = false; }

    std::string _name;
    std::string _playlistName;
    bool _playing = false;
};

}  // namespace platform
