#pragma once

namespace rw {
class Scene;
}

namespace rw::ui {

// "WidgetGallery": one screen with every widget, both languages, the tweens, the printer,
// the animator, a light and the overlay, for looking at the UI layer on its own.
void RegisterWidgetGallery();
void BuildWidgetGallery(Scene& scene);

} // namespace rw::ui
