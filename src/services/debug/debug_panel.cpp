#include "services/debug/debug_panel.h"

#ifdef PELLBROOK_DEBUG_TOOLS

#include "services/debug/debug_keys.h"
#include "services/debug/debug_options.h"
#include "services/suite/vexley_core.h"
#include "services/suite/vexley_debugger.h"

#include <SDL.h>
#include <imgui.h>
#include <imgui_impl_opengl3.h>
#include <imgui_impl_sdl.h>

namespace Pellbrook {
namespace {

constexpr int CornerPoints = 32;
constexpr float WidgetScale = 1.5f;
constexpr ImGuiWindowFlags WindowFlags = ImGuiWindowFlags_AlwaysAutoResize | ImGuiWindowFlags_NoCollapse;

void action(const char* name, void (*run)()) {
    if (ImGui::Button(name)) {
        run();
    }
}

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
        const IVexleySdk& module = *sdk;
        ImGui::Text("%s: %s", ReadableTypeName(typeid(module)).c_str(), module.IsInitialized() ? "ready" : "not ready");
    }
}

void window(const char* title, bool* isOpen, void (*showContent)()) {
    if (ImGui::Begin(title, isOpen, WindowFlags)) {
        Guarded(showContent);
    }
    ImGui::End();
}

class DebugPanel : public WindowOverlay {
public:
    ~DebugPanel() override {
        if (_context) {
            ImGui_ImplOpenGL3_Shutdown();
            ImGui_ImplSDL2_Shutdown();
            ImGui::DestroyContext(_context);
        }
    }

    void Attach(SDL_Window* window, void* glContext) override {
        _context = ImGui::CreateContext();
        ImGui::GetIO().IniFilename = nullptr;
        ImGui::GetIO().FontGlobalScale = WidgetScale;
        ImGui::GetStyle().ScaleAllSizes(WidgetScale);
        ImGui_ImplSDL2_InitForOpenGL(window, glContext);
        ImGui_ImplOpenGL3_Init("#version 300 es");
    }

    bool HandleEvent(const SDL_Event& event) override {
        ImGui_ImplSDL2_ProcessEvent(&event);
        if (event.type == SDL_KEYDOWN && event.key.repeat == 0 && !ImGui::GetIO().WantTextInput) {
            handleKey(event.key.keysym.sym);
        }
        if (event.type == SDL_MOUSEBUTTONDOWN && event.button.x < CornerPoints && event.button.y < CornerPoints) {
            _isOpen = !_isOpen;
            return true;
        }
        return ImGui::GetIO().WantCaptureMouse;
    }

    void Draw() override {
        ImGui_ImplOpenGL3_NewFrame();
        ImGui_ImplSDL2_NewFrame();
        ImGui::NewFrame();
        if (_isOpen) {
            window("Debug options", &_isOpen, showOptions);
        }
        if (VexleyDebugger::IsShowing()) {
            window("Vexley debugger", nullptr, showSdkModules);
        }
        ImGui::Render();
        ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
    }

private:
    void handleKey(SDL_Keycode key) {
        if (key == SDLK_F1) {
            _isOpen = !_isOpen;
        } else if (key >= SDLK_a && key <= SDLK_z) {
            Service<DebugKeys>().LetterPressed.Emit(static_cast<char>(key));
        }
    }

    ImGuiContext* _context = nullptr;
    bool _isOpen = false;
};

} // namespace

std::unique_ptr<WindowOverlay> MakeDebugPanel() {
    return std::make_unique<DebugPanel>();
}

} // namespace Pellbrook

#else

std::unique_ptr<Engine::WindowOverlay> Pellbrook::MakeDebugPanel() {
    return nullptr;
}

#endif
