#pragma once
#include "platform/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiBuilder.h"

#include <string>

namespace rw {

// A window that hides what lies under it: the skin's window is slightly see-through, so an
// opaque backing goes behind its frame. Add the contents to the returned node.
inline GameObject* MakeSolidWindow(GameObject* parent, const std::string& name, const ui::Place& place) {
    GameObject* node = ui::MakeNode(parent, name, place);
    ui::MakeImage(node, name + "Backing", ui::Place{{0, 0}, {-16, -16}, ui::Anchor::Stretch},
                  ui::Skin::Current().white, Color::Rgba8(14, 22, 44));
    ui::MakePanel(node, name + "Frame", ui::Place{{0, 0}, {0, 0}, ui::Anchor::Stretch}, ui::Look::Window);
    return node;
}

} // namespace rw
