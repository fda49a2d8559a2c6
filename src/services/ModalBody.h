#pragma once

#include <memory>

#include "platform/core/Component.h"
#include "services/IModalPassedData.h"

// A dialog's own content, beside its Modal on the same object. The Modal calls it as the
// dialog shows and hides; a dialog derives from it and overrides what it needs.
class ModalBody : public platform::Component {
public:
    // Each time the dialog shows, or comes back on top of the stack.
    virtual void RefreshOnEachEntry() {}
    // When hiding starts.
    virtual void RequestDeactivate() {}
    // When the dialog has faded out, before its object is switched off.
    virtual void ActuallyDeactivate() {}

    // The data when it is a T, else null.
    template <class T>
    T* GetPassedInData() const {
        return dynamic_cast<T*>(_dataPassedIn.get());
    }
    void SetPassedInData(std::unique_ptr<IModalPassedData> data) {
        _dataPassedIn = std::move(data);
    }
    void ClearPassedInData() { _dataPassedIn.reset(); }

private:
    std::unique_ptr<IModalPassedData> _dataPassedIn;
};
