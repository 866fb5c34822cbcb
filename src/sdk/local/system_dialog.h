#pragma once

#include "engine/base/error.h"
#include "engine/scene/object_template.h"

namespace Pellbrook::Sdk {

/// What a local SDK lays over the game. The game runs on beneath it, but sees no finger, and no scene load removes it.
class SystemDialog : public Engine::Component {
public:
    /// An instance of the template under `key`, whose root must carry a `Dialog`.
    template <class Dialog>
    static Engine::Ref<Dialog> Open(const std::string& key) {
        const Engine::ObjectRef root = Engine::Instantiate(key);
        const Engine::Ref<Dialog> dialog = root->Get<Dialog>();
        if (!dialog) {
            root->Destroy();
            Engine::Raise("The template \"{}\" does not hold its dialog", key);
        }
        return dialog;
    }

protected:
    void OnCreate() override;

    /// It takes no further click, and goes at the end of the frame.
    void Close();
};

} // namespace Pellbrook::Sdk
