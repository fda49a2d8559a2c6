#pragma once

#include <memory>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Vector3.h"
#include "services/IModalPassedData.h"
#include "services/eModals.h"
#include "services/eRequestState.h"

namespace platform {
class CanvasGroup;
}

class ModalBody;

// One stacked dialog, shown and hidden by ModalManager. Showing fades its canvas group in
// and scales it from introScale to its scene scale; hiding fades it out towards
// outroScale. While fully shown it is interactive and holds the match clock under its
// freeze name; once faded out its body's ActuallyDeactivate runs, its object switches
// off and the freeze is released. Input is blocked for each transition.
class Modal : public platform::Component {
public:
    // The id of the back-key responder that swallows the key while a dialog has control.
    static constexpr const char* kAndroidBlockIdx = "ModalBodyAndroidIdx";

    // Set by the scene.
    std::string myModalNameAsString = "eINVALID";
    platform::Vector3 introScale{1.1f, 1.1f, 1.0f};
    platform::Vector3 outroScale{1.1f, 1.1f, 1.0f};

    // Parsed from myModalNameAsString (stray spaces removed) until it names a modal;
    // eINVALID for an unknown name.
    eModals myModalName();
    // For a scene that names the modal directly.
    void SetModalName(eModals name) { _myModalName = name; }

    eRequestState currentRequestState() const { return _currentRequestState; }
    // "Modal_FreezeName_" + the modal's id; empty until the modal has woken.
    const std::string& freezeName() const { return _freezeName; }

    void RequestActivate(std::unique_ptr<IModalPassedData> data);
    void RequestDeactivate();
    // Back on top of the stack: the body refreshes.
    void RefreshForOnTopAgain();
    // Pushes (or pops) a back-key responder that swallows the key.
    void TakeBackControl();
    void RelinquishBackControl();

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    // Tweens opacity and scale over the manager's transition time and blocks input as
    // long; not interactive meanwhile.
    void TransitionTo(float alpha, platform::Vector3 scale);
    ModalBody* Body() const;

    static inline int nextModalIncrementalID = 0;

    platform::CanvasGroup* _group = nullptr;
    eModals _myModalName = eModals::eINVALID;
    eRequestState _currentRequestState = eRequestState::eDeactivate;
    bool _actuallyDeactivatePending = false;
    float _myFullAlphaTarget = 1.0f;
    platform::Vector3 _referenceScale = platform::Vector3::One();
    int _modalIncrementalID = 0;
    std::string _freezeName;
};
