#pragma once

namespace platform {
class Scene;
}

// The scene "Menu - Pause And Abort", loaded with the match: a root with the
// PauseAndAbortMerger pointing at
// - the pause screen (PauseConnector): "Paused", the settings (SettingsControls), "Resume"
//   and "Quit";
// - the abort dialog (AbortController): "Quit the match?", what leaving now scores (the
//   score, the time bonus and their total), "Stay" and "Quit".
// Both start hidden; the match's pause controller takes them over and opens them. Each
// has a canvas of its own, drawn above the table. Without presentation (the simulator)
// there is no pause screen and the dialog is its logic alone.
class PauseAndAbortScene {
public:
    static void Build(platform::Scene& scene, bool withPresentation);
    // Registers the builder under the scene's name.
    static void Register(bool withPresentation);
};
