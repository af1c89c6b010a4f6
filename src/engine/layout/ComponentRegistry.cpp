/*
 * Maps the names used in layouts to functions that create components.
 * LayoutInstance::AddComponents calls Make for each name on an element and turns a null result
 * into a load error.
 */
#include "engine/layout/ComponentRegistry.h"

#include "engine/physics/Collider.h"
#include "engine/video/Film.h"
#include "engine/widgets/Backdrop.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/EmptyNote.h"
#include "engine/widgets/Grid.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/InputField.h"
#include "engine/widgets/List.h"
#include "engine/widgets/Motion.h"
#include "engine/widgets/Particles.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/Toggle.h"
#include "engine/widgets/ToggleGroup.h"

ComponentRegistry::ComponentRegistry() {
    // REGISTER expands to a call on something named `registry`, so the constructor needs this
    // alias.
    ComponentRegistry& registry = *this;
    REGISTER(Backdrop);
    REGISTER(Button);
    REGISTER(Collider);
    REGISTER(EmptyNote);
    REGISTER(Film);
    REGISTER(Grid);
    REGISTER(Image);
    REGISTER(InputField);
    REGISTER(List);
    REGISTER(Motion);
    REGISTER(Particles);
    REGISTER(Text);
    REGISTER(Toggle);
    REGISTER(ToggleGroup);
    // Not REGISTER, which would use the class name: layouts say "Scroll".
    Add<ScrollView>("Scroll");
}

std::unique_ptr<Component> ComponentRegistry::Make(std::string_view name) const {
    const auto found = makers_.find(name);
    return found == makers_.end() ? nullptr : found->second();
}
