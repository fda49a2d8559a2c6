#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Component.h"

namespace testsupport {

// Writes every lifecycle call into a shared journal as "<label>.<Callback>", and runs
// an optional reaction right after, to test what callbacks may do.
class Recorder : public platform::Component {
public:
    Recorder(std::vector<std::string>& journal, std::string label)
        : _journal(&journal), _label(std::move(label)) {}

    std::function<void(const std::string& callback)> react;

protected:
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override { Note("Update"); }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }

private:
    void Note(const std::string& callback) {
        _journal->push_back(_label + "." + callback);
        if (react)
            react(callback);
    }

    std::vector<std::string>* _journal;
    std::string _label;
};

}  // namespace testsupport
