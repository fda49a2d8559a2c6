#pragma once

#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/ObjectRef.h"
#include "services/ExitDestination.h"
#include "services/IModalPassedData.h"
#include "services/Modal.h"
#include "services/UtilityLogging.h"
#include "services/eModals.h"

class ITimerFreezes;

// The stack of open modal dialogs. The top one is drawn above its siblings; popping
// hides the top and, where the operation says so, refreshes the new top. Names not
// among the scene's modals are ignored.
class ModalManager : public platform::Component {
public:
    static inline Utility::ConditionalDebug DEBUG_MODAL_MANAGER{false, "ModalManager"};
    static constexpr float kDefaultTransitionTime = 0.2f;

    // Set by the scene before the manager wakes.
    std::vector<platform::ObjectRef<Modal>> maModals;
    // Seconds each show or hide takes.
    float mTransitionTime = kDefaultTransitionTime;
    // Called when a pop leaves the stack empty.
    std::function<void()> OnRemovingLastModal;

    // The registered manager, or null (callers check).
    static ModalManager* Instance();

    // The clock the dialogs freeze while shown; null for none. A controller that is a
    // scene object is forgotten when it is destroyed.
    void SetMatchTimeController(ITimerFreezes* controller);
    ITimerFreezes* matchTimeController() const;

    // A modal on the stack already is not pushed again.
    void PushModal(eModals name, std::unique_ptr<IModalPassedData> data = nullptr);
    void PopModal();
    // Refreshes only the top left after the last pop.
    void PopModals(int count);
    void PopAllModals();
    // Pops down to the first modal of that name and refreshes it (pops all when none).
    void PopModalUntil(eModals name);
    void ReplaceTopModal(eModals name, std::unique_ptr<IModalPassedData> data = nullptr);
    void ExitModal(ExitDestination destination, eModals destinationModal = eModals::eNONE);

    bool anyModals() const { return !_activeModals.empty(); }
    bool noModals() const { return _activeModals.empty(); }
    // Null when none is open.
    Modal* topModal() const;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void PopTop(bool refreshNewTop);

    std::map<eModals, platform::ObjectRef<Modal>> _nameToModalMap;
    // Top last.
    std::vector<platform::ObjectRef<Modal>> _activeModals;
    ITimerFreezes* _matchTimeController = nullptr;
    // Set when the controller is a scene object.
    platform::ObjectRef<const platform::Object> _matchTimeControllerLife;
};
