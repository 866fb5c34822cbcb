/*
 * Joins a tool panel to the window through Dear ImGui when the debug tools are compiled in, and
 * otherwise yields null. Attach must come first, since it creates the ImGui context that event
 * handling and drawing use. Events go to the toolkit before the panel's own shortcuts are looked
 * at, and each drawn frame wraps the panel's description between the toolkit's begin and render
 * calls.
 */
#include "engine/host/tool_overlay.h"

#ifdef PELLBROOK_DEBUG_TOOLS

#include <SDL.h>
#include <imgui.h>
#include <imgui_impl_opengl3.h>
#include <imgui_impl_sdl.h>

namespace Engine {
namespace {

/// The corner that a tap toggles the panel from, in window points.
constexpr int CornerPoints = 32;
/// The toolkit's widgets are made for a desktop's mouse; a finger needs them larger.
constexpr float WidgetScale = 1.5f;
constexpr const char* ShaderVersion = "#version 300 es";

class ToolOverlay : public WindowOverlay {
public:
    explicit ToolOverlay(std::unique_ptr<ToolPanel> panel) : _panel(std::move(panel)) {}

    ~ToolOverlay() override {
        // The context is null until Attach, and then there is nothing to shut down. The backends
        // keep their data in the context, so they go before it.
        if (_context != nullptr) {
            ImGui_ImplOpenGL3_Shutdown();
            ImGui_ImplSDL2_Shutdown();
            ImGui::DestroyContext(_context);
        }
    }

    ToolOverlay(const ToolOverlay&) = delete;
    ToolOverlay& operator=(const ToolOverlay&) = delete;

    void Attach(SDL_Window* window, void* glContext) override {
        _context = ImGui::CreateContext();
        // With no file name ImGui neither loads nor saves window layouts.
        ImGui::GetIO().IniFilename = nullptr;
        ImGui::GetIO().FontGlobalScale = WidgetScale;
        ImGui::GetStyle().ScaleAllSizes(WidgetScale);
        ImGui_ImplSDL2_InitForOpenGL(window, glContext);
        ImGui_ImplOpenGL3_Init(ShaderVersion);
    }

    bool HandleEvent(const SDL_Event& event) override {
        ImGui_ImplSDL2_ProcessEvent(&event);
        // Auto-repeat is skipped, or holding F1 would make the panel flicker.
        if (event.type == SDL_KEYDOWN && event.key.repeat == 0 && !ImGui::GetIO().WantTextInput) {
            handleKey(event.key.keysym.sym);
        }
        // Comes before the capture test, so the corner toggles the panel even where a widget lies
        // under it.
        if (event.type == SDL_MOUSEBUTTONDOWN && event.button.x < CornerPoints && event.button.y < CornerPoints) {
            _panel->Toggle();
            return true;
        }
        return ImGui::GetIO().WantCaptureMouse;
    }

    void Draw() override {
        // Both backends must begin their frame before ImGui does, and widgets may be described
        // only between NewFrame and Render.
        ImGui_ImplOpenGL3_NewFrame();
        ImGui_ImplSDL2_NewFrame();
        ImGui::NewFrame();
        _panel->Describe();
        ImGui::Render();
        ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
    }

private:
    void handleKey(SDL_Keycode key) {
        if (key == SDLK_F1) {
            _panel->Toggle();
        } else if (key >= SDLK_a && key <= SDLK_z) {
            // SDL's key codes for letters equal their ASCII codes, so the cast yields 'a' to 'z'.
            _panel->LetterPressed(static_cast<char>(key));
        }
    }

    std::unique_ptr<ToolPanel> _panel;
    ImGuiContext* _context = nullptr;
};

} // namespace

std::unique_ptr<WindowOverlay> MakeToolOverlay(std::unique_ptr<ToolPanel> panel) {
    return std::make_unique<ToolOverlay>(std::move(panel));
}

} // namespace Engine

#else

std::unique_ptr<Engine::WindowOverlay> Engine::MakeToolOverlay(std::unique_ptr<ToolPanel> /*panel*/) {
    return nullptr;
}

#endif
