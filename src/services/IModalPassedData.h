#pragma once

// Base of what a caller hands a modal dialog when it opens it; each dialog downcasts to
// its own kind (ModalBody::GetPassedInData).
class IModalPassedData {
public:
    virtual ~IModalPassedData() = default;
};
