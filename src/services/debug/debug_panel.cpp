/*
 * Draws the development tools with ImGui: a window of debug options and a list of the registered
 * SDK modules. The interface is described anew each frame, so values are read from `DebugOptions`
 * every time and written back only in a frame where the user changes them. The panel also passes
 * typed letters on to `DebugKeys`. Without PELLBROOK_DEBUG_TOOLS only a factory that returns null
 * remains.
 */
#include "services/debug/debug_panel.h"

#ifdef PELLBROOK_DEBUG_TOOLS

#include "engine/host/tool_overlay.h"
#include "services/debug/debug_keys.h"
#include "services/debug/debug_options.h"
#include "services/suite/vexley_core.h"
#include "services/suite/vexley_debugger.h"

#include <imgui.h>

namespace Pellbrook {
namespace {

constexpr ImGuiWindowFlags WindowFlags = ImGuiWindowFlags_AlwaysAutoResize | ImGuiWindowFlags_NoCollapse;

void action(const char* name, void (*run)()) {
    if (ImGui::Button(name)) {
        run();
    }
}

// `value` is a local copy for ImGui to edit. The setter may adjust what it is given, and the next
// frame shows what the getter then returns: a day typed as 0 comes back as 1.
void property(const char* name, int value, void (*set)(int)) {
    if (ImGui::InputInt(name, &value)) {
        set(value);
    }
}

void property(const char* name, bool value, void (*set)(bool)) {
    if (ImGui::Checkbox(name, &value)) {
        set(value);
    }
}

bool category(const char* name) {
    // ImGui does not display what follows "##" but counts it in the widget's id. Without it the
    // header "Day" and the input field "Day" in the same window would share one id.
    return ImGui::CollapsingHeader(fmt::format("{}##category", name).c_str(), ImGuiTreeNodeFlags_DefaultOpen);
}

void showOptions() {
    action("VexleyDebugger", DebugOptions::VexleyDebugger);
    if (float scale = DebugOptions::TimeScale();
        ImGui::SliderFloat("TimeScale", &scale, DebugOptions::SlowestTimeScale, DebugOptions::FastestTimeScale)) {
        DebugOptions::SetTimeScale(scale);
    }
    if (category("General")) {
        action("Reload", DebugOptions::Reload);
        action("Restart", DebugOptions::Restart);
        action("ResetSaveData", DebugOptions::ResetSaveData);
        action("GiveMoney", DebugOptions::GiveMoney);
        action("ResetInstallDay", DebugOptions::ResetInstallDay);
        action("GiveBackInstallDay", DebugOptions::GiveBackInstallDay);
    }
    if (category("Day")) {
        property("Day", DebugOptions::Day(), DebugOptions::SetDay);
    }
    if (category("AB")) {
        property("GameData", DebugOptions::GameData(), DebugOptions::SetGameData);
        property("Roadmap", DebugOptions::Roadmap(), DebugOptions::SetRoadmap);
        property("TitleImage", DebugOptions::TitleImage(), DebugOptions::SetTitleImage);
    }
}

void showSdkModules() {
    for (const auto& sdk : VexleyCore::GetContext().RegisteredSdks) {
        // `typeid` on a reference to a polymorphic type yields the object's real class, so each
        // line names the concrete module.
        const IVexleySdk& module = *sdk;
        ImGui::Text("%s: %s", ReadableTypeName(typeid(module)).c_str(), module.IsInitialized() ? "ready" : "not ready");
    }
}

void window(const char* title, bool* isOpen, void (*showContent)()) {
    if (ImGui::Begin(title, isOpen, WindowFlags)) {
        Guarded(showContent);
    }
    // ImGui requires `End` after every `Begin`, even when `Begin` returns false because no content
    // needs drawing.
    ImGui::End();
}

class DebugPanel : public ToolPanel {
public:
    void Describe() override {
        if (_isOpen) {
            // The window's close button clears the same flag that `Toggle` flips.
            window("Debug options", &_isOpen, showOptions);
        }
        if (VexleyDebugger::IsShowing()) {
            // A null flag gives this window no close button; whether it shows is up to
            // `VexleyDebugger`.
            window("Vexley debugger", nullptr, showSdkModules);
        }
    }

    void Toggle() override { _isOpen = !_isOpen; }

    void LetterPressed(char letter) override { Service<DebugKeys>().LetterPressed.Emit(letter); }

private:
    bool _isOpen = false;
};

} // namespace

std::unique_ptr<WindowOverlay> MakeDebugPanel() {
    return MakeToolOverlay(std::make_unique<DebugPanel>());
}

} // namespace Pellbrook

#else

// Keeps the function defined in builds without the tools, so callers need no conditional code but
// must accept null.
std::unique_ptr<Engine::WindowOverlay> Pellbrook::MakeDebugPanel() {
    return nullptr;
}

#endif
