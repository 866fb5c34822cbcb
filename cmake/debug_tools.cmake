# What only debug builds link: Dear ImGui for the options panel.
pkg_check_modules(IMGUI REQUIRED IMPORTED_TARGET imgui)

# The packaged library's own backends are made for desktop OpenGL, so their sources are compiled again for OpenGL ES.
find_path(IMGUI_BACKEND_SOURCES imgui_impl_opengl3.cpp
    PATHS ${IMGUI_PREFIX}/share/doc/libimgui-dev/examples/backends REQUIRED)
find_path(IMGUI_BACKEND_HEADERS imgui_impl_opengl3.h PATH_SUFFIXES imgui/backends REQUIRED)

add_library(imgui-backends OBJECT
    ${IMGUI_BACKEND_SOURCES}/imgui_impl_opengl3.cpp ${IMGUI_BACKEND_SOURCES}/imgui_impl_sdl.cpp)
target_compile_definitions(imgui-backends PRIVATE IMGUI_IMPL_OPENGL_ES3)
target_compile_options(imgui-backends PRIVATE -w)
target_include_directories(imgui-backends SYSTEM PUBLIC ${IMGUI_BACKEND_HEADERS})
target_link_libraries(imgui-backends PUBLIC PkgConfig::IMGUI PkgConfig::SDL2 PkgConfig::GLES)

# The engine's host runs the toolkit over the window; the panel of the debug options only lays out its widgets.
target_link_libraries(engine PRIVATE imgui-backends)
target_link_libraries(services PRIVATE PkgConfig::IMGUI)
